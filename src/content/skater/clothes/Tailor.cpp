/*
 * Turns flat patterns, laid out in columns and rows of a net, into cloth meshes lying on a body
 * form. Columns and Rows choose the net lines, a pattern gives a Stitch for each crossing, and
 * Panel looks the stitches up on the form, draws the grid and sets its shading and bone weights;
 * pieces, edges, ribbons and pockets all end there. The list of places runs parallel to the
 * draft's vertices, so whatever adds vertices must keep the two in step. The form is the bare skin
 * until Cut lets it out, so a garment has to be cut before it is sewn.
 */
#include "content/skater/clothes/Tailor.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

using Marks = Tailor::Marks;

// The lines that the far form keeps, by zone. They still meet at the armhole and the hips.
const Marks kFarColumns[]{{2, 4, 6, 8, 10}, {2, 4, 6, 8, 10}, {2, 4, 6, 8, 10, 12, 13}};
// Indexed by the value of Zone, as the columns are, so both tables must follow the order of that
// enum.
const Marks kFarRows[]{{1, 4, 7, 8, 10, 12}, {2, 5, 6, 10, 12}, {2, 4, 5, 8}};

Marks marksBetween(float from, float to, const Marks* kept) {
    constexpr float kApart = 0.02f;
    Marks marks{from};
    // Whole lines closer than 0.02 to either end are skipped, as they would make sliver cells.
    // From 2.5 to 5 this gives 2.5, 3, 4, 5; from 0.99 the line at 1 is left out. The ends
    // themselves stay, even in the far form.
    for (float mark = std::floor(from + kApart) + 1; mark < to - kApart; ++mark) {
        if (!kept || std::ranges::count(*kept, mark) > 0) marks.push_back(mark);
    }
    marks.push_back(to);
    return marks;
}

Marks counted(std::size_t count) {
    Marks marks(count);
    std::iota(marks.begin(), marks.end(), 0.f);
    return marks;
}

// What is left of a convex outline where `keeps` is not negative.
Tailor::Path clipped(const Tailor::Path& outline, const std::function<float(Vec2)>& keeps) {
    Tailor::Path kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float here = keeps(from), there = keeps(to);
        if (here >= 0) kept.push_back(from);
        // The edge crosses where the linearly blended value is 0: with 0.03 here and -0.01 there,
        // three quarters of the way along. The signs differ, so the divisor is not 0.
        if ((here >= 0) != (there >= 0)) kept.push_back(Lerp(from, to, here / (here - there)));
    }
    return kept;
}

float roundOf(Zone zone) {
    // Arms and legs go right round, but the torso stops at the spine, because only half of it is
    // cut and the other half is mirrored.
    return zone == Zone::Leg ? leg::kRound : zone == Zone::Arm ? arm::kRound : torso::kSpine;
}

}  // namespace

Tailor::Tailor(bool woman, bool far) : Sculptor(Bone::Chest, far), woman_(woman), skin_(woman, {}), form_(skin_) {}

Marks Tailor::Columns(Zone zone, float from, float to) const {
    return marksBetween(from, to, IsFar() ? &kFarColumns[static_cast<int>(zone)] : nullptr);
}

Marks Tailor::Rows(Zone zone, float from, float to) const {
    return marksBetween(from, to, IsFar() ? &kFarRows[static_cast<int>(zone)] : nullptr);
}

void Tailor::Panel(const Marks& columns, const Marks& rows, const Pattern& pattern, Relief relief) {
    const int width = static_cast<int>(columns.size()), height = static_cast<int>(rows.size());
    std::vector<Spot> spots;
    // Pads the list for vertices drawn by other means, so that `first` is also the index of the
    // first vertex Grid will add.
    Places();
    const std::size_t first = places_.size();
    for (const float row : rows) {
        for (const float column : columns) {
            const Stitch stitch = pattern(column, row);
            Spot& spot = spots.emplace_back(At(stitch.place));
            // The lift follows the form's normal, while the offset is added as it is. Ribbons get
            // their width from the offset.
            spot.position += spot.normal * stitch.lift + stitch.offset;
            spot.shade *= stitch.shade;
            places_.push_back(stitch.place);
        }
    }

    // A pattern may run either way round, so see which way the sheet would face.
    float facing = 0;
    // Sums the cross product of each cell's diagonals against the form's normal. Cells squeezed to
    // nothing add 0, and a few folded ones are outvoted by the rest.
    for (int i = 0; i + width + 1 < std::ssize(spots); ++i) {
        // The last column has no cell to its right; i + 1 would already be in the next row.
        if (i % width == width - 1) continue;
        const Vec3 rising = spots[i + width + 1].position - spots[i].position;
        facing += Dot(Cross(rising, spots[i + 1].position - spots[i + width].position), spots[i].normal);
    }

    Mesh& mesh = Draft();
    // The slot may not exist in the mesh yet, in which case its indices will start at 0.
    const std::size_t firstIndex = slot < std::ssize(mesh.slots) ? mesh.slots[slot].size() : 0;
    const Vec2 unmirror(IsLeft() ? 1 : -1, 1);
    Grid(width - 1, height - 1, [&](int column, int row) {
        const Spot& spot = spots[row * width + column];
        return GridPoint{spot.position, spot.uv * unmirror};
    });
    if (facing < 0 && slot < std::ssize(mesh.slots)) {
        // Reversing the run of indices turns every triangle in it round. It starts at
        // `firstIndex`, so shapes drawn earlier keep their facing.
        std::reverse(mesh.slots[slot].begin() + static_cast<std::ptrdiff_t>(firstIndex), mesh.slots[slot].end());
    }

    for (std::size_t i = 0; i < spots.size(); ++i) {
        Vertex& vertex = mesh.vertices[first + i];
        if (facing < 0) vertex.normal = -vertex.normal;
        // Flat panels borrow the form's normal, so trim is lit like the cloth beneath it. A raised
        // panel falls back on it only where the grid has no normal, as at a collapsed cell.
        if (relief == Relief::Flat || vertex.normal == kZero) vertex.normal = Mat3(placement) * spots[i].normal;
        vertex.color = color.Shaded(std::min(spots[i].shade, 1.f));
        mesh.skin[first + i] = weightsOnThisSide(places_[first + i]);
    }
}

void Tailor::Piece(Zone zone, Vec2 from, Vec2 to, float lift, float shade) {
    if (zone == Zone::Torso && from.x < torso::kSide && to.x > torso::kSide) {
        Piece(zone, from, {torso::kSide, to.y}, lift, shade);
        // The back half starts at the next float after the side, so no column of it is the side
        // itself. The first half ends exactly on the side and fails the test above, which ends the
        // recursion.
        from.x = std::nextafter(torso::kSide, torso::kSpine);
    }
    Panel(Columns(zone, from.x, to.x), Rows(zone, from.y, to.y), [&](float column, float row) {
        return Stitch{{zone, column, row}, lift, shade};
    });
}

void Tailor::Band(Zone zone, float fromRow, float toRow, float lift, float shade) {
    Piece(zone, {0, fromRow}, {roundOf(zone), toRow}, lift, shade);
}

void Tailor::Shaped(Zone zone, Vec2 from, Vec2 to, const Cuts& cuts, float lift, float shade) {
    const auto sew = [&](Path outline) {
        for (const auto& cut : cuts) {
            // The cuts are measured on the skin, not on the let-out form, so an edge stays at the
            // same spot on the body whatever the fit.
            outline = clipped(outline, [&](Vec2 at) { return cut(skin_.At({zone, at.x, at.y}).position); });
        }
        // A fan, two triangles at a time.
        for (std::size_t i = 1; i + 1 < outline.size(); i += 2) {
            // Each quad holds points 0, i, i + 1 and i + 2. Five points give 0-1-2-3 and then
            // 0-3-4-4, where the clamp folds the second quad into a triangle. An outline clipped
            // away entirely never enters the loop.
            const Vec2 corners[2][2]{{outline[0], outline[i]},
                                     {outline[std::min(i + 2, outline.size() - 1)], outline[i + 1]}};
            Panel({0, 1}, {0, 1}, [&](float column, float row) {
                const Vec2 at = corners[row > 0][column > 0];
                return Stitch{{zone, at.x, at.y}, lift, shade};
            });
        }
    };
    const Marks columns = Columns(zone, from.x, to.x), rows = Rows(zone, from.y, to.y);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const Vec2 low(columns[column - 1], rows[row - 1]), high(columns[column], rows[row]);
            // Clipping needs convex outlines, so each cell is handed over as two triangles.
            sew({low, {low.x, high.y}, high});
            sew({low, high, {high.x, low.y}});
        }
    }
}

void Tailor::Facing(Zone zone, const Path& edge, Vec2 inwards) {
    if (IsFar()) return;
    Panel(counted(edge.size()), {0, 1}, [&](float index, float under) {
        const Vec2 at = edge[static_cast<std::size_t>(index)] + inwards * under;
        const Place place{zone, at.x, at.y};
        if (under == 0) return Stitch{place, 0.001f, 0.72f};
        // The offset cancels the form's ease, so the inner edge lands on the skin and, with the
        // negative lift, 0.002 beneath it.
        return Stitch{place, -0.002f, 0.4f, skin_.At(place).position - At(place).position};
    });
}

void Tailor::Hem(Zone zone, float row, float inwards) {
    Facing(zone, alongNet(zone, {{0, row}, {roundOf(zone), row}}), {0, inwards});
}

void Tailor::Ribbon(Zone zone, const Path& path, float width, float lift, float shade) {
    strip(zone, alongNet(zone, path), {-0.5f, 0.5f}, [&](Place place, Vec3 sideways, float across, float) {
        return Stitch{place, lift, shade, sideways * across * width};
    });
}

void Tailor::Seam(Zone zone, const Path& path, float lift) {
    if (!IsFar()) Ribbon(zone, path, 0.0032f, lift, 0.8f);
}

void Tailor::Crease(Zone zone, Vec2 from, Vec2 to) {
    if (IsFar()) return;
    // The middle is passed as a point of its own. With the two ends alone the strength would be 0
    // throughout, as it is a sine that peaks halfway.
    const Path path = alongNet(zone, {from, (from + to) / 2.f, to});
    strip(zone, path, {-1, 0, 1}, [&](Place place, Vec3 sideways, float across, float along) {
        const float strength = std::sin(kPi * along);
        // One flank is 0.005 wide and the other 0.013, so the wrinkle is steep on one side and
        // soft on the other.
        const float width = (across < 0 ? 0.005f : 0.013f) * strength;
        return Stitch{place, 0.0028f, across == 0 ? 1 - 0.15f * strength : 1, sideways * across * width};
    });
}

void Tailor::Pocket(Zone zone, Vec2 from, Vec2 to, float depth, float shade) {
    if (IsFar()) return;
    Piece(zone, from, to, depth, shade);
    // The first corner is repeated to close the outline, so the wall goes round all four sides.
    const Path outline = alongNet(zone, {from, {to.x, from.y}, to, {from.x, to.y}, from});
    const Vec2 middle = (from + to) / 2.f;
    Panel(counted(outline.size()), {0, 1}, [&](float index, float foot) {
        const Vec2 at = outline[static_cast<std::size_t>(index)];
        const Place place{zone, at.x, at.y};
        const Vec3 away = Normalized(At(place).position - At({zone, middle.x, middle.y}).position);
        // The wall drops from the pocket's depth to 0.0008 off the cloth and spreads 0.004 away
        // from the middle, darkening on the way.
        return Stitch{place, Lerp(depth, 0.0008f, foot), shade * Lerp(0.84f, 0.68f, foot), away * foot * 0.004f};
    });
}

void Tailor::Button(Place place, float radius, Color ink, float lift) {
    if (IsFar()) return;
    const Spot spot = At(place);
    Pinned(place, [&] {
        Ink(cloth::kTrim, ink);
        At(spot.position + spot.normal * lift, FromTo(kUp, spot.normal), [&] {
            Lathe(std::array<Vec2, 2>{{{radius, 0}, {0, radius * 0.3f}}}, 6);
        });
    });
}

void Tailor::Pinned(Place place, const Drawing& draw) {
    Noted(place, [&] {
        // One set of weights serves all the vertices, so a button moves rigidly and does not
        // stretch with the cloth.
        skin = [weights = weightsOnThisSide(place)](Vec3) { return weights; };
        draw();
    });
}

void Tailor::Noted(Place place, const Drawing& draw) {
    // Must come before drawing: it gives earlier vertices their own entries, so the resize below
    // marks only the new ones. Panels sewn by `draw` have already noted their places and keep
    // them.
    Places();
    Within(Mat4(1), draw);
    places_.resize(Draft().vertices.size(), place);
}

const std::vector<Place>& Tailor::Places() {
    places_.resize(Draft().vertices.size());
    return places_;
}

SkinWeights Tailor::weightsOnThisSide(Place place) const {
    SkinWeights weights = WeightsAt(place);
    for (std::uint8_t& index : weights.bones) {
        const auto bone = static_cast<Bone>(index);
        // A place may lean on the opposite thigh too. When sewing the left side that thigh is the
        // right one, so ThighL is swapped by hand.
        index = static_cast<std::uint8_t>(bone == Bone::ThighL && IsLeft() ? Bone::ThighR : OnThisSide(bone));
    }
    return weights;
}

// Adds a point wherever the path crosses a line of the net, so that it does not cut through the cloth between them.
Tailor::Path Tailor::alongNet(Zone zone, const Path& path) const {
    Path points{path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i];
        const Vec2 low = glm::min(from, to), high = glm::max(from, to);
        Marks steps{1};
        for (const int axis : {0, 1}) {
            const Marks lines = axis == 0 ? Columns(zone, low.x, high.x) : Rows(zone, low.y, high.y);
            // The two end marks are skipped, leaving true crossings. If the path does not move
            // along this axis there are no inner lines, so the division by 0 is never reached.
            for (std::size_t j = 1; j + 1 < lines.size(); ++j)
                steps.push_back((lines[j] - from[axis]) / (to - from)[axis]);
        }
        std::ranges::sort(steps);
        for (const float step : steps) {
            // Drops points within 0.05 of the one before, the end included. From (0, 0.5) to (2,
            // 1.5) column 1 and row 1 are both crossed at (1, 1), which is kept once.
            if (const Vec2 point = Lerp(from, to, step); Distance(point, points.back()) > 0.05f)
                points.push_back(point);
        }
    }
    return points;
}

void Tailor::strip(Zone zone, const Path& path, const Marks& across,
                   const std::function<Stitch(Place, Vec3, float, float)>& stitch) {
    // The path needs at least two points, as `along` is divided by this index.
    const std::size_t last = path.size() - 1;
    const auto placeAt = [&](std::size_t i) { return Place{zone, path[i].x, path[i].y}; };
    Panel(across, counted(path.size()), [&](float side, float index) {
        const auto i = static_cast<std::size_t>(index);
        // The heading runs from the previous point to the next, which mitres the corners; at the
        // ends the point itself stands in for the missing neighbour.
        const Vec3 heading = At(placeAt(std::min(i + 1, last))).position - At(placeAt(i > 0 ? i - 1 : 0)).position;
        return stitch(placeAt(i), Normalized(Cross(heading, At(placeAt(i)).normal)), side,
                      index / static_cast<float>(last));
    });
}

}  // namespace velmora
