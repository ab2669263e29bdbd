// Collars and hoods.
#include "content/skater/clothes/Tops.h"

namespace velmora {
namespace {

using namespace torso;

// A point of a collar's cross-section, off the neckline: away from the neck, and up.
Stitch offNeckline(const Tailor& t, float column, float out, float up, float shade = 1) {
    const Place place{Zone::Torso, column, NecklineAt(column)};
    // Dropping the height makes the direction level, so `out` does not also raise the point.
    const Vec3 away = Normalized(Horizontal(t.At(place).position - Info(Bone::Neck).joint));
    return {place, 0, shade, away * out + kUp * up};
}

// Sweeps a cross-section of `points` round the neck, from the column `gap`.
void roundNeck(Tailor& t, float gap, int points, const std::function<Stitch(float column, int point)>& section) {
    // The marks are the indices 0 to `points - 1`, so a step turns straight back into a point of
    // the section.
    Tailor::Marks steps;
    for (int i = 0; i < points; ++i) steps.push_back(static_cast<float>(i));
    Tailor::Marks columns = t.Columns(Zone::Torso, gap, kSpine);
    // Leaves the collar with fewer and wider facets. Only columns of exactly 5 or 7 are dropped.
    std::erase_if(columns, [](float column) { return column == 5 || column == 7; });
    t.Panel(
        columns, steps, [&](float column, float step) { return section(column, static_cast<int>(step)); },
        Tailor::Relief::Raised);
}

void sewStandingCollar(Tailor& t, float gap, float height, float thickness, float shade) {
    roundNeck(t, gap, 4, [&](float column, int point) {
        // Lower at the throat: at the gap it is 75% of the height, so 0.045 becomes 0.034, and
        // three columns on it is the full height.
        const float top = height * Lerp(0.75f, 1.f, (column - gap) / 3);
        // From the foot outside, up and over the rim, to the inside of the neckline. Both feet go
        // slightly below or behind the neckline so that no slit shows, and the inside is the
        // darkest.
        const Stitch section[]{offNeckline(t, column, thickness * 1.6f, -0.004f, shade * 0.9f),
                               offNeckline(t, column, thickness, top * 0.8f, shade),
                               offNeckline(t, column, thickness * 0.2f, top, shade),
                               offNeckline(t, column, -0.004f, 0, shade * 0.55f)};
        return section[point];
    });
}

// It rises behind the neck, folds, and comes down to two points.
void sewShirtCollar(Tailor& t, float gap, bool isUnder) {
    gap = std::max(gap, 0.25f);
    const float lift = isUnder ? 0.004f : 0.009f;
    // The line where the collar's outer edge lies on the chest. `tip` is 1 at the gap and 0 from
    // 3.5 columns on. With a gap of 0.25, the front edge moves out to column 1.25 and down to row
    // 9.65, while column 3.75 stays put at 11.15. When the gap is 1 or more the points lean
    // towards the opening instead.
    const auto fall = [&](float column) {
        const float tip = Clamp01(1 - (column - gap) / 3.5f);
        return Place{Zone::Torso, column + (gap < 1 ? 1 : -0.2f) * tip, Lerp(column > 8 ? 10.8f : 11.15f, 9.65f, tip)};
    };
    roundNeck(t, gap, 4, [&](float column, int point) {
        const float top = Lerp(0.008f, 0.026f, (column - gap) / 4);
        // The fold is the second point, raised most behind the neck; the first lies on the shirt
        // and the last two go down inside.
        const Stitch section[]{{fall(column), lift},
                               offNeckline(t, column, lift, top),
                               offNeckline(t, column, 0, top),
                               offNeckline(t, column, -0.003f, 0, 0.6f)};
        return section[point];
    });
    // The shadow under its edge.
    t.Near([&] {
        t.Panel(t.Columns(Zone::Torso, gap, kSpine), {0, 1}, [&](float column, float foot) {
            // A strip that starts at the collar's edge and ends 0.1 of a row lower, sinking almost
            // to the cloth, so that it reads as a soft shadow.
            Place place = fall(column);
            place.row -= 0.1f * foot;
            return Stitch{place, Lerp(lift, 0.001f, foot), 0.62f};
        });
    });
}

// ---- Hoods ----

// A level slice of a raised hood.
struct HoodSlice {
    // An oval made of two halves: `front` and `back` are its depths before and behind the middle.
    float y, halfWidth, front, back;
    float opening;  // degrees to each side of the face

    Vec3 At(float bearing) const {
        const Vec3 way = Bearing(bearing);
        return {way.x * halfWidth, y, way.z * (way.z > 0 ? front : back)};
    }
};

// clang-format off
constexpr HoodSlice kHood[]{
    {1.450f, 0.122f, 0.082f, 0.118f,  0},
    {1.512f, 0.090f, 0.088f, 0.104f, 16},
    {1.560f, 0.102f, 0.108f, 0.120f, 46},
    {1.625f, 0.117f, 0.116f, 0.146f, 58},
    {1.690f, 0.116f, 0.128f, 0.164f, 53},
    {1.745f, 0.100f, 0.136f, 0.156f, 36},
    {1.785f, 0.070f, 0.124f, 0.118f,  0},
    {1.806f, 0.036f, 0.070f, 0.066f,  0},
    {1.812f, 0,      0,      0,       0},
};
// clang-format on
constexpr int kHoodRows = static_cast<int>(std::size(kHood)) - 1, kBrowRow = 6;

void sewRaisedHood(Tailor& t, bool isOpen) {
    // Up to 1.46 the hood follows the chest and from 1.57 the head, with a blend between, so it
    // turns with the head without tearing off the shoulders.
    t.skin = [](Vec3 point) { return Weights(Bone::Chest, Bone::Head, SmoothStep(1.46f, 1.57f, point.y)); };
    const int columns = t.Cells(16);
    const auto point = [&](int column, int row) {
        const HoodSlice& slice = kHood[row];
        // With the zip open, the two lowest slices part by 32 degrees to each side instead of 0
        // and 16.
        const float opening = isOpen && row < 2 ? 32 : slice.opening;
        // Goes round by the back, from one edge of the face to the other: at row 3 from 58 to 302
        // degrees. Where the opening is 0, both ends meet in front.
        return slice.At(Lerp(opening, 360 - opening, static_cast<float>(column) / static_cast<float>(columns)));
    };
    t.Retouch(
        [&] { t.Grid(columns, kHoodRows, [&](int column, int row) {
                  return GridPoint{point(column, row), {}};
              }); },
        [](Vertex& vertex) {
            const Vec3 at = vertex.position;
            // Darkens a seam down the middle and a fold where the hood meets the neck.
            const float seam = Bump(at.x, 0.01f), fold = Bump(at.y - 1.51f, 0.04f);
            vertex.color = kWhite.Shaded(1 - 0.1f * seam - 0.14f * fold);
        });

    t.Near([&] {
        t.color = kWhite.Shaded(0.9f);
        std::vector<Vec4> rim;
        for (int row = 0; row <= kBrowRow; ++row) rim.emplace_back(point(0, row), 0.009f);
        // Starts one row below the brow, where both edges are the same point, so that the rim does
        // not hold it twice.
        for (int row = kBrowRow - 1; row >= 0; --row) rim.emplace_back(point(columns, row), 0.009f);
        t.Sweep(5, 24, [&](float along) { return Through(std::span<const Vec4>(rim), along); });
    });
}

// Pulls a point of the hair or the hat inside the hood, unless it shows in the opening.
Vec3 tuckIntoHood(Vec3 point) {
    // The share of the hood's width and depth that hair and hats may fill.
    constexpr float kRoom = 0.86f;
    const float bearing = Degrees(std::atan2(-point.x, point.z));
    // Brings tall hair or a hat down to just above the brow slice, where the hood still has some
    // width to divide by.
    point.y = std::clamp(point.y, 1.51f, kHood[kBrowRow].y + 0.005f);
    // The slices either side, by index: a point that is no number still finds two.
    const auto found = std::ranges::find_if(kHood, [&](const HoodSlice& slice) { return slice.y > point.y; });
    // The slices are sorted by height, so the first one above the point and the one before it
    // enclose it. At 1.6 these are 1.56 and 1.625, with `part` about 0.62.
    const std::ptrdiff_t upper = std::clamp<std::ptrdiff_t>(found - std::begin(kHood), 1, std::ssize(kHood) - 1);
    const HoodSlice& below = kHood[upper - 1];
    const HoodSlice& above = kHood[upper];
    const float part = (point.y - below.y) / (above.y - below.y);
    // Stops 4 degrees short of the edge, so that nothing pokes through the rim. At a height of 1.6
    // the opening is about 53 degrees, and points within about 49 are left alone.
    if (std::abs(bearing) < Lerp(below.opening, above.opening, part) - 4) return point;

    const float width = Lerp(below.halfWidth, above.halfWidth, part);
    const float depth = point.z > 0 ? Lerp(below.front, above.front, part) : Lerp(below.back, above.back, part);
    // The length is 1 on the hood's surface, so a point there is divided by 1 / 0.86 and ends at
    // 86% of the way out. The floor of 1 leaves points that are already inside where they are.
    const float out = std::max(1.f, Length(Vec2(point.x / width, point.z / depth)) / kRoom);
    return {point.x / out, point.y, point.z / out};
}

// A fat roll round the neck, which sags between the shoulder blades.
void sewLoweredHood(Tailor& t, float gap) {
    roundNeck(t, gap, 6, [&](float column, int point) {
        // `full` swells the roll from the throat to column 5, and `sag` takes over from 7.5
        // towards the spine. The lower edge goes from about row 10.9 in front to 10.45 at the side
        // and 7.6 behind.
        const float full = SmoothStep(gap - 1, 5, column), sag = SmoothStep(7.5f, 11.8f, column);
        const float foot = Lerp(Lerp(10.9f, 10.45f, full), 7.6f, sag);
        // Runs from the lower edge, sunk into the cloth and dark, out over the roll and back down
        // inside the neck.
        const Stitch section[]{{{Zone::Torso, column, foot}, -0.012f, 0.66f},
                               {{Zone::Torso, column, foot + 0.1f + 0.3f * sag}, 0.012f * full + 0.02f * sag, 0.92f},
                               {{Zone::Torso, column, Lerp(foot, 11.4f, 0.55f)}, 0.028f * full + 0.028f * sag},
                               offNeckline(t, column, 0.018f * full + 0.04f * sag, 0.034f * full),
                               offNeckline(t, column, 0.002f + 0.022f * sag, 0.032f * full, 0.9f),
                               offNeckline(t, column, -0.012f, -0.008f, 0.5f)};
        return section[point];
    });
}

}  // namespace

// The crew neck takes no notice of the gap and is left out at a distance. An inner garment's
// collar is kept thinner, so that it fits beneath an outer one. Any other neck gets no collar.
void SewCollar(Tailor& t, Neck neck, float gap, bool isUnder) {
    if (neck == Neck::Shirt) sewShirtCollar(t, gap, isUnder);
    if (neck == Neck::Stand) sewStandingCollar(t, gap, 0.045f, 0.009f, 0.95f);
    if (neck == Neck::Rib) sewStandingCollar(t, std::max(gap, 0.5f), 0.022f, 0.006f, 0.82f);
    if (neck == Neck::Crew) t.Near([&] { sewStandingCollar(t, 0, 0.007f, isUnder ? 0.004f : 0.008f, 0.88f); });
}

// The hoodie has two types: hood down and up. The zip hoodie has four: closed and open, then both with the hood up.
Coverage SewHood(Tailor& t, const WearRequest& request) {
    const bool isZipped = request.key == "out";
    // For the zip hoodie, types 0 and 1 are down and 2 and 3 up, and the odd ones are open.
    const bool isRaised = isZipped ? request.type >= 2 : request.type == 1;
    const bool isOpen = isZipped && (request.type == 1 || request.type == 3);

    // Each size adds 0.005 at the chest: 0.019, 0.024 and 0.029.
    t.Cut({.chest = 0.024f + 0.005f * SizeStep(request), .hips = 0.02f, .neck = kOverNeckEase + 0.004f, .drape = 0.8f});
    t.BothSides([&] {
        if (!isRaised) sewLoweredHood(t, isOpen ? 2.4f : 0);
        t.Near([&] {
            const float column = isOpen ? 1.9f : 0.7f;
            t.Ink(cloth::kTrim, Color::Hex(0xf1eadb));
            // The drawstrings, moved outwards when the zip is open. The left one hangs lower, so
            // that they do not look mirrored.
            t.Ribbon(Zone::Torso, {{column + 0.6f, 11}, {column, 9}, {column - 0.05f, t.IsLeft() ? 7.2f : 7.6f}},
                     0.007f, 0.004f);
        });
    });
    if (!isRaised) return {Tier::Over};
    // Sewn whole rather than by halves, so it stays out of BothSides. It comes last because it
    // replaces `t.skin`.
    sewRaisedHood(t, isOpen);
    return {Tier::Over, {}, tuckIntoHood};
}

}  // namespace velmora
