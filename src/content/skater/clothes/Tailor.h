// A sculptor that also cuts cloth on a Form and sews things on it. It notes the place of every vertex, so that what
// another garment covers can be left out.
#pragma once

#include <functional>
#include <vector>

#include "content/skater/Sculptor.h"
#include "content/skater/clothes/Form.h"

namespace velmora {

// The slots of every garment.
namespace cloth {
inline constexpr int kDyed = 0;
inline constexpr int kLogo = 1;
inline constexpr int kTrim = 2;  // keeps the colours it is drawn in
}  // namespace cloth

struct Stitch {
    Place place;
    float lift = 0;  // off the cloth
    float shade = 1;
    Vec3 offset = {};
};

class Tailor : public Sculptor {
public:
    using Marks = std::vector<float>;  // columns or rows
    using Path = std::vector<Vec2>;    // of (column, row)
    using Pattern = std::function<Stitch(float column, float row)>;
    // Whether a panel is lit as part of the cloth it lies on, or by its own shape.
    enum class Relief { Flat, Raised };

    Tailor(bool woman, bool far);

    bool IsWoman() const { return woman_; }
    bool IsLeft() const { return OnThisSide(Bone::ArmR) != Bone::ArmR; }
    // Lets the form out. It starts as the skin.
    void Cut(const Fit& fit) { form_ = Form(woman_, fit); }
    Spot At(Place place) const { return form_.At(place); }
    using Sculptor::At;

    // The net's own lines between two marks, and the marks themselves. Fewer in the far form.
    Marks Columns(Zone zone, float from, float to) const;
    Marks Rows(Zone zone, float from, float to) const;

    void Panel(const Marks& columns, const Marks& rows, const Pattern& pattern, Relief relief = Relief::Flat);
    // The cloth between two corners.
    void Piece(Zone zone, Vec2 from, Vec2 to, float lift = 0, float shade = 1);
    // Right round, between two rows.
    void Band(Zone zone, float fromRow, float toRow, float lift = 0, float shade = 1);
    // The part of a piece where no `cut` is negative: for edges that curve across the net.
    using Cuts = std::vector<std::function<float(Vec3 onSkin)>>;
    void Shaped(Zone zone, Vec2 from, Vec2 to, const Cuts& cuts, float lift = 0, float shade = 1);
    // Turns an edge under and in to the skin, which gives it thickness and closes the view up a sleeve.
    void Facing(Zone zone, const Path& edge, Vec2 inwards);
    void Hem(Zone zone, float row, float inwards);

    // ---- What is sewn on; the far form has none of it but ribbons ----

    void Ribbon(Zone zone, const Path& path, float width, float lift = 0.002f, float shade = 1);
    void Seam(Zone zone, const Path& path, float lift = 0.0016f);
    // A wrinkle, which fades out at both ends.
    void Crease(Zone zone, Vec2 from, Vec2 to);
    // Stands `depth` off the cloth.
    void Pocket(Zone zone, Vec2 from, Vec2 to, float depth, float shade = 0.97f);
    void Button(Place place, float radius, Color ink, float lift = 0.005f);

    // The shapes that `draw` adds move with that place, and are hidden with it.
    void Pinned(Place place, const Drawing& draw);
    // The shapes that `draw` adds keep the pen's weights, and are hidden with that place.
    void Noted(Place place, const Drawing& draw);
    // One for each vertex so far.
    const std::vector<Place>& Places();

private:
    SkinWeights weightsOnThisSide(Place place) const;
    Path alongNet(Zone zone, const Path& path) const;
    void strip(Zone zone, const Path& path, const Marks& across,
               const std::function<Stitch(Place place, Vec3 sideways, float across, float along)>& stitch);

    bool woman_;
    Form skin_;
    Form form_;
    std::vector<Place> places_;
};

}  // namespace velmora
