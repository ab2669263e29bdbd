// Skate shoes, and the bare foot inside them. All are lofted over one last.
#include "content/skater/clothes/Clothes.h"

namespace velmora {
namespace {

// Each value is one bit, so a shoe can carry several of them in `features`; a new one needs the
// next free bit.
enum Feature : unsigned {
    kLaces = 1 << 0,
    kToeCap = 1 << 1,    // of rubber
    kToePanel = 1 << 2,  // of suede
    kSideBand = 1 << 3,
    kVents = 1 << 4,
    kStrap = 1 << 5,
    kPullTab = 1 << 6,
    kGussets = 1 << 7,
};

// Two of the numbers also switch shapes: a collar above 0.12 makes Last draw a high-top, and a
// sole of 0 makes it draw a bare foot.
struct Shoe {
    float collar;  // its height
    float sole;    // likewise
    float bulk;    // 1 is an ordinary width
    float padding;
    Color rubber;
    unsigned features;
};

constexpr Color kChalk = Color::Hex(0xf4f1ea), kGum = Color::Hex(0xc08a4c), kTar = Color::Hex(0x26262a);

// clang-format off
constexpr Shoe kShoes[]{
    {0.098f, 0.030f, 1.00f, 0.007f, kChalk, kLaces | kToePanel | kSideBand},     // low suede
    {0.088f, 0.028f, 0.94f, 0.004f, kChalk, kGussets},                        // slip-on
    {0.165f, 0.030f, 0.95f, 0.004f, kChalk, kLaces | kToeCap | kPullTab},  // canvas high-top
    {0.108f, 0.036f, 1.15f, 0.012f, kGum,   kLaces | kToePanel | kVents},  // puffy cupsole
    {0.148f, 0.034f, 1.07f, 0.010f, kChalk, kLaces | kSideBand | kStrap | kToePanel},  // padded mid
    {0.092f, 0.024f, 0.96f, 0.005f, kGum,   kLaces | kToeCap},                // thin trainer
};
// The sole of 0 is what slims the last: Outline takes 0.014 instead of 0.004 off the half length,
// Upper narrows the opening from 0.037 to 0.028, and the toe gets no spring.
constexpr Shoe kBareFoot{0.10f, 0, 0.8f, 0, kWhite, 0};
// clang-format on

// A place on a shoe is a bearing in degrees from the toe, and a rise from 0 at the sole to 1 at the collar.
class Last {
public:
    explicit Last(const Shoe& shoe) : shoe_(shoe) {}

    // The edge of the sole.
    Vec3 Outline(float bearing, float y, float swell = 0) const {
        // Points gather at the toe and the heel, where the outline turns.
        const Vec3 way = Bearing(bearing - 5 * std::sin(Radians(2 * bearing)));
        // A power below 1 swells a circle towards a rectangle. `std::pow` gets the magnitude and
        // the sign is put back after, since a negative base with a fractional power gives NaN.
        const auto squared = [](float v, float power) { return std::copysign(std::pow(std::abs(v), power), v); };
        const float along = squared(way.z, 0.8f);
        const float half = (figure::kToeAhead + figure::kHeelBehind) / 2 - (shoe_.sole > 0 ? 0.004f : 0.014f);
        const float width = (0.043f + 0.011f * Bump(along - 0.4f, 0.55f)) * shoe_.bulk + swell;
        // Only heights above 0 are sprung, so the edge on the ground stays flat while the wall
        // above it lifts by up to 0.006 at the toe.
        const float toeSpring = y > 0 ? 0.006f * SmoothStep(0.6f, 1, along) : 0;
        return {kAnkleX + squared(way.x, 0.68f) * width - 0.006f * SmoothStep(0.3f, 1, along), y + toeSpring,
                figure::kToeAhead - 0.14f + along * (half + swell)};
    }

    Vec3 Upper(float bearing, float rise) const {
        const Vec3 way = Bearing(bearing);
        const float toe = SmoothStep(-0.35f, 0.95f, way.z);
        const bool isHigh = shoe_.collar > 0.12f;
        const float opening = shoe_.sole > 0 ? 0.037f : 0.028f;
        const Vec3 collar(kAnkleX + way.x * opening, 0, way.z * (opening + (isHigh ? 0.005f : 0.012f)));
        // The collar dips at the ankle sides. The low suede, with its collar of 0.098, stands at
        // 0.106 in front, 0.090 at the sides and 0.098 at the heel; a high-top is taller behind
        // than in front.
        const float top = shoe_.collar + 0.012f * way.z * way.z + (isHigh ? -0.004f : 0.004f) * way.z - 0.008f;

        // The heel rises as a wall; the toe rounds over into the instep.
        const float box = 0.036f * shoe_.bulk;
        const float instep = isHigh ? 0.082f : (top - shoe_.sole) * 0.8f;
        // How far the point has moved from the sole's edge (0) to the collar's ring (1). Heel and
        // toe have profiles of their own, blended by `toe`. Both must end at 1, and both heights
        // below at top - sole, or the collar would not close at one level.
        const float inward = Lerp(Through({0.f, -0.03f, 0.1f, 0.4f, 0.8f, 1.f}, rise),
                                  Through({0.f, 0.035f, 0.2f, 0.5f, isHigh ? 0.88f : 0.8f, 1.f}, rise), toe);
        const float height =
            Lerp((top - shoe_.sole) * rise,
                 Through({0.f, box * 0.58f, box * 0.92f, box * 1.2f, instep, top - shoe_.sole}, rise), toe);
        const Vec3 foot = Outline(bearing, shoe_.sole, -0.002f);
        Vec3 point = foot + (collar - foot) * inward;
        // Fades the toe spring out as the upper rises: it is whole at the sole, where the upper
        // must meet the lifted edge, and gone at the collar.
        point.y = foot.y + height - (foot.y - shoe_.sole) * rise;
        return point;
    }

    // Takes the slope from neighbours 2 degrees and 0.03 of rise to either side, and moves the
    // point along the normal they give. Swapping the operands of the cross product would push
    // overlays into the shoe.
    Vec3 Over(Vec2 place, float lift) const {
        const Vec3 round = Upper(place.x + 2, place.y) - Upper(place.x - 2, place.y);
        const Vec3 up = Upper(place.x, place.y + 0.03f) - Upper(place.x, place.y - 0.03f);
        return Upper(place.x, place.y) + glm::normalize(Cross(up, round)) * lift;
    }

private:
    // The joint is the right foot's, so the last describes a right shoe, and the left one comes
    // from mirroring.
    static constexpr float kAnkleX = Info(Bone::FootR).joint.x;
    Shoe shoe_;
};

constexpr int kRound = 16;

// What stands above the ankle bends with the leg inside it.
void followAnkle(Tailor& t) {
    // The bones are looked up here and captured by value, so this has to run again for each side.
    // The shin gains weight only where a point is both high and near the ankle: with z at or below
    // 0.05 it has half at y = 0.1175, while the toes stay wholly with the foot.
    t.skin = [shin = t.OnThisSide(Bone::ShinR), foot = t.OnThisSide(Bone::FootR)](Vec3 point) {
        return Weights(foot, shin, SmoothStep(0.085f, 0.15f, point.y) * SmoothStep(0.1f, 0.05f, point.z));
    };
}

void sculptUpper(Tailor& t, const Last& last) {
    // Five rows match the five spans between the six knots in Last::Upper, so a change to one
    // calls for a change to the other.
    t.Retouch([&] { t.Wrap(kRound, 5, [&](float bearing, float v) { return last.Upper(bearing, v); }); },
              [](Vertex& vertex) { vertex.color = vertex.color.Shaded(Lerp(1.f, 0.86f, vertex.uv.y * 5 - 4)); });
}

void sculptSole(Tailor& t, const Last& last, const Shoe& shoe) {
    // Both corners are (height, swell), so a wall can lean as it rises.
    const auto wall = [&](Vec2 from, Vec2 to) {
        t.Wrap(kRound, 1, [&](float bearing, float v) {
            const Vec2 at = Lerp(from, to, v);
            return last.Outline(bearing, at.x, at.y);
        });
    };
    t.Ink(cloth::kTrim, shoe.rubber);
    if (t.IsFar()) {
        wall({0, 0.003f}, {shoe.sole, 0});
    } else {
        wall({0, 0.002f}, {shoe.sole * 0.66f, 0.004f});
        // The lip ends 0.002 above the sole with a swell of -0.003, just inside the upper's own
        // -0.002, which leaves no gap between them.
        wall({shoe.sole * 0.8f, 0.004f}, {shoe.sole + 0.002f, -0.003f});
        t.Ink(cloth::kTrim, shoe.rubber == kChalk ? kTar : kChalk);
        // The stripe fills the space that the two walls leave. On a sole of 0.030 it runs from
        // 0.0198 to 0.024, in whichever of tar and chalk contrasts with the rubber.
        wall({shoe.sole * 0.66f, 0.004f}, {shoe.sole * 0.8f, 0.004f});
    }
}

void sculptTread(Tailor& t, const Last& last) {
    const int count = t.Cells(kRound, 4);
    std::vector<Vec3> corners;
    // Stops before 180 degrees, which is the same corner as -180. With a count of 16 the corners
    // lie 22.5 degrees apart.
    for (int i = 0; i < count; ++i) {
        corners.push_back(last.Outline(360 * static_cast<float>(i) / static_cast<float>(count) - 180, 0, 0.002f));
    }
    t.Polygon(corners);
}

void sewOverlays(Tailor& t, const Last& last, const Shoe& shoe) {
    const auto has = [&](Feature feature) { return (shoe.features & feature) != 0; };

    const auto overlay = [&](Vec2 from, Vec2 to, int columns, int rows, float lift) {
        t.Sheet(columns, rows, [&](float u, float v) {
            return last.Over({Lerp(from.x, to.x, u), Lerp(from.y, to.y, v)}, lift);
        });
    };
    const auto eitherSide = [&](Vec2 from, Vec2 to, int rows) {
        overlay(from, to, 1, rows, 0.002f);
        // Bearings are negated and also swapped, so they still increase from the first corner to
        // the second and both sheets face outwards. A piece from 38 to 56 gets a twin from -56 to
        // -38.
        overlay({-to.x, from.y}, {-from.x, to.y}, 1, rows, 0.002f);
    };

    t.Ink(cloth::kDyed, kWhite.Shaded(0.78f));
    // The heel piece goes on whatever the features are. Bearings past 180 carry on round the heel,
    // so no seam has to be handled there.
    overlay({135, 0}, {225, 0.6f}, 4, 3, 0.0015f);
    if (has(kToePanel)) overlay({-67.5f, 0}, {67.5f, 0.4f}, 6, 2, 0.0015f);
    t.Ink(cloth::kDyed, kWhite.Shaded(0.62f));
    t.Wrap(kRound, 2, [&](float bearing, float v) {
        const Vec3 rim = last.Upper(bearing, 1), out = Bearing(bearing);
        const Vec3 roll = out * shoe.padding * 0.7f + kUp * shoe.padding * 0.3f;
        // The padded rim is a roll through three points: on the upper at 0.84, out over the
        // collar, then down inside the opening. A padding of 0.012 pushes the middle one 0.0084
        // out and 0.0036 up.
        return Through({last.Over({bearing, 0.84f}, 0), rim + roll, rim - out * 0.012f + kUp * 0.004f}, v);
    });

    t.Ink(cloth::kTrim, kChalk);
    if (has(kToeCap)) overlay({-45, 0}, {45, 0.4f}, 4, 2, 0.002f);
    if (has(kSideBand)) {
        // The side pieces span 90 to 135 degrees on either side, and the heel piece joins them
        // from 135 to 225. Its lift of 0.003 clears the heel overlay, which lies at 0.0015.
        for (const float side : {-1.f, 1.f})
            overlay({side * 112.5f - 22.5f, 0.24f}, {side * 112.5f + 22.5f, 0.4f}, 2, 1, 0.0025f);
        overlay({135, 0.24f}, {225, 0.4f}, 4, 1, 0.003f);
    }
    if (has(kVents)) {
        for (const float bearing : {76.f, 90.f, 104.f, 118.f}) eitherSide({bearing, 0.26f}, {bearing + 6, 0.42f}, 1);
    }
    if (has(kPullTab)) {
        t.Pillow(last.Over({180, 0.93f}, 0.003f), {0.008f, 0.024f, 0.004f}, 0.5f, 5);
    }
    if (has(kStrap)) overlay({-112.5f, 0.82f}, {112.5f, 0.92f}, 10, 1, 0.008f);
    if (has(kGussets)) eitherSide({38, 0.66f}, {56, 0.84f}, 2);
    // What follows belongs to laced shoes alone, so any other feature has to be sewn above this
    // line.
    if (!has(kLaces)) return;

    // The tongue stands proud of the collar, and the laces cross it.
    t.Ink(cloth::kDyed, kWhite.Shaded(0.7f));
    t.Cloth(2, 4, [&](float u, float v) {
        const float across = 2 * u - 1;
        // Only the last row, where v is exactly 1, is raised into a tip. With a padding of 0.007
        // that adds 0.016 in the middle and 0.010 at the corners.
        const Vec3 tip = kUp * (v == 1 ? 0.009f + shoe.padding - 0.006f * across * across : 0);
        return last.Over({across * Lerp(13.f, 36.f, v * v), Lerp(0.5f, 1.f, v * 1.2f)}, 0.002f + shoe.padding * v * v) +
               tip;
    });
    t.Ink(cloth::kTrim, kChalk);
    // Gives five laces, at rises 0.54, 0.62, 0.70, 0.78 and 0.86, each reaching wider than the one
    // below.
    for (float rise = 0.54f; rise < 0.9f; rise += 0.08f) {
        const float reach = Lerp(15.f, 36.f, (rise - 0.5f) * 2.2f);
        t.Sheet(2, 1, [&](float u, float v) {
            // Two columns put a vertex at exactly u = 0.5, and that one is lifted further so the
            // lace passes over the padded tongue.
            return last.Over({(2 * u - 1) * reach, rise + (shoe.collar > 0.12f ? 0.024f : 0.034f) * v},
                             u == 0.5f ? 0.006f + shoe.padding * 0.5f : 0.005f);
        });
    }
}

}  // namespace

// There is no BothSides and no ink here: the foot goes on the side the pen is on, in the colour
// the caller has set.
void SewBareFoot(Tailor& t) {
    const Last last(kBareFoot);
    followAnkle(t);
    sculptUpper(t, last);
    sculptTread(t, last);
}

Coverage SewShoes(Tailor& t, const WearRequest& request) {
    // A copy, because the width may change below. The item indexes the table unchecked and must be
    // from 0 to 5.
    Shoe shoe = kShoes[request.item];
    if (request.woman) shoe.bulk *= 0.92f;
    const Last last(shoe);
    // followAnkle belongs inside this block because it fixes the bones of the current side.
    t.BothSides([&] {
        followAnkle(t);
        sculptUpper(t, last);
        sculptSole(t, last, shoe);
        // sculptSole leaves the pen in the stripe's or the wall's colour, so the tread needs an
        // ink of its own.
        t.Ink(cloth::kTrim, kGum.Shaded(0.8f));
        sculptTread(t, last);
        t.Near([&] { sewOverlays(t, last, shoe); });
    });
    return {Tier::Socks, [](Place place) { return place.zone == Zone::Foot; }};
}

}  // namespace velmora
