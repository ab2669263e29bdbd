/*
 * Turns drawing calls into a skinned mesh; sheets, wraps, pillows and sweeps come down to Surface
 * calls over a grid of u and v. The current bone, colour, slot and side are state that later
 * shapes pick up, so they have to be set before drawing. Finish comes last, adding the rig's bones
 * and building the mesh.
 */
#include "content/skater/Sculptor.h"

namespace velmora {

Sculptor::Sculptor(Bone bone, bool far) : far_(far) {
    On(bone);
}

void Sculptor::On(Bone bone) {
    // The side is settled now, not when vertices are made, so inside BothSides the drawing itself
    // has to call On for the left half to get left bones.
    skin = [weights = Weights(OnThisSide(bone))](Vec3) { return weights; };
}

Bone Sculptor::OnThisSide(Bone bone) const {
    const auto twin = [bone](Bone right, Bone left) {
        // Keeps the place within the limb: ArmR is 11 - 10 + 5 = 6, which is ArmL.
        return static_cast<Bone>(static_cast<int>(bone) - static_cast<int>(right) + static_cast<int>(left));
    };
    if (left_ && bone >= Bone::CollarR && bone <= Bone::FingersR) return twin(Bone::CollarR, Bone::CollarL);
    if (left_ && bone >= Bone::ThighR && bone <= Bone::FootR) return twin(Bone::ThighR, Bone::ThighL);
    return bone;
}

void Sculptor::Ink(int inkSlot, Color ink) {
    slot = inkSlot;
    color = ink;
}

void Sculptor::BothSides(const Drawing& draw) {
    Within(Mat4(1), draw);
    left_ = true;
    Within(Compose(kZero, kNoRotation, {-1, 1, 1}), draw);
    left_ = false;
}

void Sculptor::Near(const Drawing& draw) {
    if (!far_) Within(Mat4(1), draw);
}

void Sculptor::Retouch(const Drawing& draw, const std::function<void(Vertex&)>& touch) {
    // An index, since drawing may move the vertices to new storage.
    const std::size_t first = Draft().vertices.size();
    draw();
    for (Vertex& vertex : std::span(Draft().vertices).subspan(first)) touch(vertex);
}

void Sculptor::Portrait(Rect window, float depth, Rect region, const Drawing& draw) {
    Retouch(draw, [&](Vertex& vertex) {
        // Runs from the window's max down, since the +x side is on the left when the figure is
        // seen from the front.
        Vec2 uv = (window.max - Vec2(vertex.position)) / window.Size();
        // Points behind `depth` go to the nearer side edge rather than repeat the front.
        if (vertex.position.z < depth) uv.x = vertex.uv.x < 0.5f ? 0 : 1;
        vertex.uv = region.min + glm::clamp(uv, 0.02f, 0.98f) * region.Size();
    });
}

void Sculptor::Sheet(int columns, int rows, const Shape& point) {
    Surface(Cells(columns, std::min(columns, 2)), Cells(rows), point);
}

void Sculptor::Cloth(int columns, int rows, const Shape& point) {
    Sheet(columns, rows, point);
    Within(Mat4(1), [&] {
        color = color.Shaded(0.75f);
        Sheet(columns, rows, [&](float u, float v) { return point(1 - u, v); });
    });
}

void Sculptor::Wrap(int columns, int rows, const Shape& point) {
    Surface(Cells(columns, 4), Cells(rows, std::min(rows, 2)),
            [&](float u, float v) { return point(360 * u - 180, v); });
}

void Sculptor::Ball(Vec3 center, Vec3 radii, int segments) {
    Pillow(center, radii, 1, segments);
}

void Sculptor::Pillow(Vec3 center, Vec3 radii, float roundness, int segments) {
    const float power = 2 / roundness;
    const auto raised = [](Vec3 v, float by) { return glm::sign(v) * glm::pow(glm::abs(v), Vec3(by)); };
    const Mat3 turn = glm::transpose(glm::inverse(Mat3(placement)));
    const int columns = roundness < 1 && far_ ? 8 : Cells(segments, 5);

    std::vector<Vec3> normals;
    Surface(columns, std::max(3, columns * 2 / 3 - far_), [&](float u, float v) {
        Vec3 unit = Bearing(360 * u - 180) * std::sin(kPi * v) + kDown * std::cos(kPi * v);
        // Rounding clears the tiny remainders of sine and cosine, which a small exponent would
        // blow up: 1e-7 to the power 0.2 is 0.04.
        unit = raised(glm::round(unit * 1e4f) / 1e4f, roundness);
        normals.push_back(glm::normalize(turn * (raised(unit, power - 1) / radii)));
        return center + unit * radii;
    });
    // The true normals keep the flats flat.
    auto vertex = Draft().vertices.end() - std::ssize(normals);
    // Counts on Surface having asked for one point per vertex, in the order stored.
    for (const Vec3& normal : normals) (vertex++)->normal = normal;
}

void Sculptor::Sweep(int sides, int steps, const std::function<Vec4(float)>& path) {
    constexpr float kNudge = 0.01f;
    Quat frame = kNoRotation;  // carried along the path, so that the bar does not twist
    Vec4 here;
    Surface(Cells(sides, 3 + (sides > 6)), Cells(steps, std::min(steps, 2)), [&](float u, float t) {
        // A new ring starts at u = 0, so its centre and frame are worked out once and shared by
        // its other points.
        if (u == 0) {
            here = path(t);
            const Vec3 heading(path(Clamp01(t + kNudge)) - path(Clamp01(t - kNudge)));
            frame = FromTo(frame * kUp, glm::normalize(heading)) * frame;
        }
        return Vec3(here) + frame * Bearing(360 * u - 180) * std::max(here.w, 0.f);
    });
}

void Sculptor::Sweep(int sides, int steps, std::initializer_list<Vec4> through) {
    Sweep(sides, steps, [&](float t) { return Through(through, t); });
}

void Sculptor::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = Distance(from, to);
    std::vector<Vec2> profile{{0, -fromRadius}, {fromRadius, 0}, {toRadius, length}, {0, length + toRadius}};
    // The added points, at 0.7 of the radius, lie at about 45 degrees and round off the ends.
    if (!far_ && sides > 6) {
        profile.insert(profile.end() - 1, {toRadius * 0.7f, length + toRadius * 0.7f});
        profile.insert(profile.begin() + 1, {fromRadius * 0.7f, -fromRadius * 0.7f});
    }
    // `from` and `to` must differ, as this divides by their distance.
    At(from, FromTo(kUp, (to - from) / length), [&] { Lathe(profile, Cells(sides, 3 + (sides > 6))); });
}

MeshPtr Sculptor::Finish() {
    Draft().bones = RigMeshBones();
    return Build();
}

}  // namespace velmora
