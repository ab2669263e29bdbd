// A mesh builder for rigid and rounded things on the rig: heads and what they wear, the creatures, the board. One
// description draws both the near form and the light one for the distance.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "content/kit/MeshBuilder.h"
#include "content/skater/Rig.h"

namespace velmora {

// The smooth curve through `points`, at t in 0..1.
template <class T>
T Through(std::span<const T> points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(last);
    const int i = std::min(static_cast<int>(along), last - 1);
    const float f = along - static_cast<float>(i);
    const T b = points[i], c = points[i + 1];
    const T a = i > 0 ? points[i - 1] : b * 2.f - c;
    const T d = i + 1 < last ? points[i + 2] : c * 2.f - b;
    return b + ((c - a) + ((a * 2.f - b * 5.f + c * 4.f - d) + ((b - c) * 3.f + d - a) * f) * f) * (f / 2);
}
template <class T>
T Through(std::initializer_list<T> points, float t) {
    return Through(std::span(points.begin(), points.size()), t);
}

// Level, `degrees` round from the front towards the right of someone who faces the figure.
inline Vec3 Bearing(float degrees) {
    return {-std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))};
}

// 1 at 0, and fading out about `width` to either side.
inline float Bump(float offset, float width) {
    return std::exp(-offset * offset / (width * width));
}

class Sculptor : public MeshBuilder {
public:
    using Shape = std::function<Vec3(float u, float v)>;
    using Drawing = std::function<void()>;

    Sculptor(Bone bone, bool far);

    bool IsFar() const { return far_; }
    // A number of cells, thinned out for the distance.
    int Cells(int near, int least = 1) const { return far_ ? std::max(least, near / 2) : near; }

    // ---- The pen ----

    // Inside BothSides, a bone of the right side stands for its twin on the left as well.
    void On(Bone bone);
    Bone OnThisSide(Bone bone) const;
    void Ink(int inkSlot, Color ink = kWhite);

    void BothSides(const Drawing& draw);
    void At(Vec3 position, Quat rotation, const Drawing& draw) { Within(Compose(position, rotation), draw); }
    // For what can't be made out from afar.
    void Near(const Drawing& draw);
    // Hands each vertex that `draw` adds to `touch`.
    void Retouch(const Drawing& draw, const std::function<void(Vertex&)>& touch);
    // Lays the `region` of the texture flat on the front of a Wrap or a Ball, filling `window` (in x and y). All that
    // lies behind z = `depth` takes the region's side edges.
    void Portrait(Rect window, float depth, Rect region, const Drawing& draw);

    // ---- Shapes; the numbers of cells are those of the near form ----

    void Sheet(int columns, int rows, const Shape& point);
    // A sheet with a shaded back.
    void Cloth(int columns, int rows, const Shape& point);
    // A sheet right round, through point(bearing in degrees, v), with its seam behind.
    void Wrap(int columns, int rows, const Shape& point);
    void Ball(Vec3 center, Vec3 radii, int segments = 10);
    // Between a ball (`roundness` 1) and a box (0).
    void Pillow(Vec3 center, Vec3 radii, float roundness, int segments = 12);
    // Round and open-ended, through path(t) = (x, y, z, radius).
    void Sweep(int sides, int steps, const std::function<Vec4(float t)>& path);
    void Sweep(int sides, int steps, std::initializer_list<Vec4> through);
    // A tapering bar with domed ends.
    void Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);

    MeshPtr Finish();

private:
    bool far_;
    bool left_ = false;
};

}  // namespace velmora
