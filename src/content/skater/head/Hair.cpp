// Hair is a close cap with fans of tapering locks laid over it, and perhaps something tied on: a tail, a bun, a braid.
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/skater/head/Head.h"
#include "content/skater/head/Skull.h"

namespace velmora {
namespace {

using namespace skull;

// Places are (bearing, drop) and lengths are millimetres.
struct Fan {
    // At least 2, since the locks are spaced by dividing by count - 1.
    int count;
    // Locks are spread evenly between first and last, and bearings are not wrapped: 118 to 242
    // goes round the back, while -30 to 30 goes across the brow.
    Vec2 firstRoot, lastRoot;
    Vec2 firstTip, lastTip;
    float width;
    float belly;        // how far the middle of a lock stands off the cap
    // Above 30 the lock becomes a spike, which rises straight to its tip and ignores the belly.
    float flick = 0;    // and its tip
    float sway = 0;     // degrees to the side, half way along
    bool rope = false;  // round and even, where a lock is flat and pointed
};

enum class Tie { Tail, Bun, Braid, Puff };

struct Knot {
    Tie tie;
    // The middle means a bearing of exactly 180, which Cut compares for.
    Vec2 place;  // one that is off the middle has a twin
    float size;
};

struct Style {
    float volume;      // of the cap
    // Applies beyond bearing 60 on either side; in front of that the hairline stays.
    float length = 0;  // the drop that it hangs to, over the ears; 0 is cut round them
    std::vector<Fan> fans = {};
    std::vector<Knot> knots = {};
    float curls = 0;  // their radius
    bool shaved = false;
};

// clang-format off
const Style& styleOf(bool woman, int style) {
    constexpr Fan kNape      { 7, {118, 72}, {242, 72},  {126, 142}, {234, 142}, 44, 4, 7};
    constexpr Fan kCrown     { 9, { 70,  6}, {290,  6},  { 68,  88}, {292,  88}, 54, 8, 5, 5};
    constexpr Fan kShortCrown{ 9, { 60,  4}, {300,  4},  { 62,  72}, {298,  72}, 46, 4, 2};
    constexpr Fan kSwept     { 5, { 35, 14}, { 50, 34},  {-64, 94}, { 14,  72}, 46, 11, 3, -10};
    constexpr Fan kParting   { 2, { 50, 18}, { 45, 40},  { 76,  92}, { 58,  86}, 38, 7, 2};
    constexpr Fan kBangs     { 6, {-30, 10}, { 30, 10},  {-46,  80}, { 46,  80}, 36, 8, 3};
    constexpr Fan kCurtainR  { 3, {  0,  8}, {  3, 52},  { 76, 106}, { 50,  96}, 40, 11, 5, 10};
    constexpr Fan kCurtainL  { 3, {  0,  8}, { -3, 52},  {-76, 106}, {-50,  96}, 40, 11, 5, -10};
    constexpr Fan kWisps     { 2, {-48, 52}, { 48, 52},  {-62, 130}, { 62, 130}, 22, 5, 2};
    constexpr Fan kPulledUp  { 9, {75, 98}, {285, 98},  {130, 28}, {230, 28}, 52, 3, 0};
    constexpr Fan kPulledBack{ 8, {-72, 90}, { 72, 90},  {200,  66}, {160,  66}, 46, 5, 0};
    constexpr Fan kCombedBack{ 5, {-38, 60}, { 38, 60},  {205,  40}, {155,  40}, 42, 6, 0};

    // Being static, the table is built on the first call and then kept, so the reference handed
    // out stays good for the Barber that holds it. Neither index is checked: style must lie in 0
    // to 11.
    static const Style kStyles[2][12]{{
        {.volume = 3},  // clipped
        {5, 0, {kShortCrown, {7, {-30, 8}, {30, 8}, {-46, 68}, {46, 68}, 30, 5, 3}}},  // crop
        {6, 0, {kNape, kShortCrown, {5, {42, 58}, {120, 36}, {-58, 70}, {-120, 66}, 46, 15, 2}, kParting}},  // parted
        {8, 0, {kNape, {8, {84, 42}, {276, 42}, {80, 102}, {280, 102}, 48, 7, 15, -6}, kCrown, kSwept, kParting,
                {4, {120, 8}, {250, 8}, {115, 52}, {255, 52}, 38, 12, 19, 8}}},  // tousled
        {6, 0, {kNape, kShortCrown, {12, {-165, 66}, {165, 66}, {-168, 52}, {168, 52}, 36, 14, 33},
                {8, {-158, 40}, {158, 40}, {-162, 31}, {162, 31}, 38, 22, 42},
                {4, {-135, 16}, {135, 16}, {-140, 12}, {140, 12}, 38, 24, 44}}},  // spikes
        {11, 150, {{11, {70, 60}, {290, 60}, {68, 168}, {292, 168}, 48, 5, 15, 7}, kCrown, kCurtainR, kCurtainL}},  // surf
        {5, 0, {kNape, kPulledBack, {6, {-32, 60}, {32, 60}, {250, 30}, {110, 30}, 40, 24, 6},
                {5, {-26, 50}, {26, 50}, {-26, 58}, {26, 58}, 40, 20, 44}}},  // quiff
        {2, 0, {{4, {0, 60}, {0, 10}, {0, 48}, {0, 0}, 36, 36, 68, 0, true},
                {5, {180, 6}, {180, 104}, {180, 20}, {180, 112}, 36, 34, 62, 0, true}}, {}, 0, true},  // crest
        {7, 0, {kNape, kCrown, kCurtainR, kCurtainL}},  // curtains
        {3, 0, {kCombedBack}, {{Tie::Bun, {180, 38}, 29}}, 0, true},  // topknot
        {11, 135, {{14, {62, 30}, {298, 30}, {62, 160}, {298, 160}, 19, 9, 10, 5, true},
                  {11, {-165, 3}, {165, 3}, {-160, 72}, {160, 72}, 19, 17, 17, 9, true}}},  // locs
        {.volume = 24, .curls = 26},  // afro
    }, {
        {6, 0, {kNape, kCrown, kSwept, {2, {-70, 50}, {70, 50}, {-72, 122}, {72, 122}, 26, 5, 3}}},  // pixie
        {11, 152, {{13, {64, 8}, {296, 8}, {58, 166}, {302, 166}, 50, 10, -6}, kBangs}},  // bob
        {11, 175, {{7, {125, 10}, {235, 10}, {135, 232}, {225, 232}, 54, 8, 20},
                  {3, {64, 12}, {110, 12}, {64, 196}, {112, 196}, 48, 7, 2},
                  {3, {-64, 12}, {-110, 12}, {-64, 196}, {-112, 196}, 48, 7, 2}, kCurtainR, kCurtainL}},  // long
        {6, 0, {{8, {72, 100}, {288, 100}, {165, 58}, {195, 58}, 50, 4}, kCombedBack, kSwept, kParting, kWisps}, {{Tie::Tail, {180, 62}, 210}}},  // ponytail
        {6, 0, {kShortCrown, kBangs, kWisps}, {{Tie::Tail, {122, 60}, 180}}},  // bunches
        {11, 165, {{12, {68, 50}, {292, 50}, {70, 200}, {290, 200}, 50, 13, 24, 15}, kCrown, kSwept, kParting}},  // waves
        {5, 0, {kPulledUp, kCombedBack, kWisps}, {{Tie::Bun, {180, 26}, 42}}},  // bun
        {5, 0, {kShortCrown, kCurtainR, kCurtainL}, {{Tie::Bun, {125, 44}, 33}}},  // two buns
        {6, 0, {kCrown, kSwept, kParting}, {{Tie::Braid, {128, 116}, 170}}},  // braids
        {2, 0, {{8, {38, 54}, {150, 50}, {-52, 128}, {-165, 135}, 52, 17, 8}}, {}, 0, true},  // undercut
        {11, 150, {{20, {58, 10}, {302, 10}, {62, 200}, {298, 200}, 15, 7, 12, 0, true}, kCombedBack}},  // box braids
        {5, 0, {kPulledUp, kCombedBack}, {{Tie::Puff, {118, 48}, 47}}},  // puffs
    }};
    return kStyles[woman][style];
}

// From the brow round to the nape.
constexpr Vec2 kHairline[]{{0, 59}, {22, 59}, {44, 63}, {58, 78}, {70, 106}, {80, 106}, {91, 90}, {106, 96}, {124, 126},
                           {142, 135}, {161, 139}, {180, 140}};
// clang-format on

constexpr float kMillimetre = 0.001f;
constexpr Color kHairBand = Color::Hex(0xf0506e);

// The scalp laid flat about the crown, where a straight line is a natural way to comb.
Vec2 flatten(Vec2 place) {
    // Turns bearing and drop into a point on a plane, with the brow towards positive y: (90, 50)
    // becomes (50, 0). Barber::overFlat undoes this.
    return Vec2(std::sin(Radians(place.x)), std::cos(Radians(place.x))) * place.y;
}

// Locks are lit mostly as the head beneath them is, so that they read as one head of hair; their edges and roots are
// darker.
void shadeLock(Vertex& vertex) {
    // Above the widest height this points away from the middle of the head at that height; below
    // it the height cancels out and it points level, as suits hair that hangs.
    const Vec3 outward = Normalized(vertex.position - kUp * std::min(vertex.position.y, kWidest));
    // Matches the corners numbered in lock(): of the four columns the second is the ridge.
    const bool isRidge = RoundToInt(vertex.uv.x * 3) == 1;
    vertex.normal = Normalized(outward + vertex.normal * 0.6f);
    vertex.color = vertex.color.Shaded(Lerp(1.f, 0.88f, vertex.uv.y) * (isRidge ? 1 : 0.86f));
}

class Barber {
public:
    Barber(Sculptor& s, const Style& style, bool underHat) : s_(s), style_(style), underHat_(underHat) {}

    void Cut() {
        // What hangs below the jaw stays with the shoulders.
        s_.skin = [](Vec3 at) { return Weights(Bone::Head, Bone::Chest, 0.7f * SmoothStep(1.57f, 1.44f, at.y)); };
        cap();
        for (const Fan& each : style_.fans) fan(each);
        if (style_.curls > 0) s_.Near([&] { underHat_ ? curlsBelowHat() : curls(); });
        for (const Knot& each : style_.knots) {
            if (each.place.x == 180)
                knot(each);
            else
                s_.BothSides([&] { knot(each); });
        }
    }

private:
    // A hat presses the hair flat, and lets it spring out again below the rim.
    Vec3 over(Vec2 place, float lift) const {
        // Under the hat hair keeps at most 8 mm of lift. Below the rim the limit grows again: 30
        // mm lower it is 8 + 0.7 * 24, nearly 25 mm.
        if (underHat_) lift = std::min(lift, 8 + 0.7f * std::max(0.f, place.y - HatLine(place.x) - 6));
        return Over(place.x, place.y, lift * kMillimetre, style_.length > 0 ? 0.9f : 0);
    }
    Vec3 overFlat(Vec2 flat, float lift) const {
        return over({Degrees(std::atan2(flat.x, flat.y)), Length(flat)}, lift);
    }
    bool isHidden(Vec2 place) const { return underHat_ && place.y < HatLine(place.x) + 2; }

    static Vec2 hairline(float u) {
        // u runs from the back round one side to the brow at 0.5 and on to the back again. The
        // table holds one half, so the distance from 0.5 picks the place in it and the bearing's
        // sign comes from u.
        const Vec2 edge = Through(std::span<const Vec2>(kHairline), std::abs(2 * u - 1));
        return {u < 0.5f ? -edge.x : edge.x, edge.y};
    }

    // Moves a place on bare skin up to the hairline.
    static Vec2 onScalp(Vec2 place) {
        // Bearings past 180 fold back onto the table's half: 242 becomes 118.
        const float round = std::abs(std::remainder(place.x, 360.f));
        // The search needs kHairline sorted by bearing. It cannot run off the end, since round is
        // at most 180 and the last entry is 180.
        const auto next = std::ranges::lower_bound(kHairline, round, {}, [](Vec2 edge) { return edge.x; });
        // Taking the smaller drop of the two neighbours keeps a root within the hair: bearing 50
        // lies between 63 and 78 and gets 63.
        const float limit = next == kHairline ? next->y : std::min(next->y, next[-1].y);
        return {place.x, std::min(place.y, limit)};
    }

    void cap() {
        const auto shape = [&](float u, float v) {
            Vec2 edge = hairline(u);
            const bool hangs = style_.length > 0 && std::abs(edge.x) > 60;
            if (hangs) edge.y = style_.length;
            // The free edge lies 2 mm off the skin so that the cap seems to grow from it, but
            // hanging hair keeps its full lift there. From afar 7 mm more stands in for the locks
            // that fan() leaves out.
            const float lift = v > 0 || hangs ? std::max(style_.volume, 4.5f) + (s_.IsFar() ? 7.f : 0.f) : 2;
            return over({edge.x, edge.y * (1 - v * (0.6f + 0.4f * v))}, lift);
        };
        const int columns = s_.IsFar() ? 11 : 22, rows = s_.IsFar() ? 4 : 7;
        // The cap is darkened where locks will cover it, which gives depth between them, and more
        // so where the sides are shaved.
        const float shade = style_.fans.empty() || s_.IsFar() ? 0.92f : style_.shaved ? 0.6f : 0.76f;
        s_.color = kWhite.Shaded(shade);
        s_.Retouch([&] { s_.Surface(columns, rows, shape); }, [](Vertex& vertex) { vertex.uv.x *= 9; });
        s_.color = kWhite.Shaded(0.5f);
        // The lining of hanging hair: 1 - u turns the surface to face inwards, and v * 0.55 stops
        // it part of the way up, out of sight.
        if (style_.length > 0) s_.Surface(columns, 2, [&](float u, float v) { return shape(1 - u, v * 0.55f); });
    }

    void fan(const Fan& fan) {
        // From afar a fan is drawn if it changes the outline: spikes with a flick of 33 are, while
        // a crown with a belly of 8 is left to the cap.
        const bool showsFromAfar = std::max(fan.belly, fan.flick) > 16 || fan.firstTip.y > 180;
        if (s_.IsFar() && !showsFromAfar) return;
        for (int i = 0; i < fan.count; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(fan.count - 1);
            // The seed moves on before the test for hidden locks, so a hat does not change the
            // variation of those that still show. Adding a fan changes the variation of the fans
            // after it.
            const float chance = CellNoise(i, fan.count, ++seed_);
            const Vec2 root = onScalp(Lerp(fan.firstRoot, fan.lastRoot, along));
            const Vec2 tip = Lerp(fan.firstTip, fan.lastTip, along) * Vec2(1, 0.95f + 0.1f * chance);
            // A lock with one end in sight is kept, and over() flattens the part under the hat.
            if (isHidden(root) && isHidden(tip)) continue;
            s_.color = kWhite.Shaded(0.9f + 0.1f * CellNoise(i, 1, seed_));
            lock(fan, flatten(root), flatten(tip), 0.8f + 0.4f * chance);
        }
    }

    void lock(const Fan& fan, Vec2 root, Vec2 tip, float spring) {
        // Root and tip must differ, or there is no direction to normalise.
        const Vec2 heading = Normalized(tip - root), aside(heading.y, -heading.x);
        const bool isLong = Distance(root, tip) > 110, isSpike = fan.flick > 30;
        const auto spine = [&](float t) {
            // A short lock bows once to the side and comes back at its tip. A long one runs
            // through two and a half half-waves, so its tip ends at the full sway.
            return Lerp(root, tip, t) + aside * fan.sway * std::sin(kPi * t * (isLong ? 2.5f : 1));
        };
        const auto lift = [&](float t) {
            const float rise = isSpike
                                   ? t * fan.flick
                                   : fan.belly * std::pow(std::abs(std::sin(kPi * t)), 0.7f) + fan.flick * t * t * t;
            // The root starts below the cap, which hides its open end: with a volume of 6 the lift
            // at t = 0 is about 1.6 - 2. By t = 0.2 the volume counts in full.
            return style_.volume * SmoothStep(-0.1f, 0.2f, t) - 2 + rise * spring;
        };
        const int steps = isSpike ? 3 : isLong ? 7 : 5;

        if (fan.rope || isSpike) {
            if (underHat_ && isSpike) return;
            s_.Sweep(5, steps, [&](float t) {
                const Vec2 flat = spine(t);
                // A spike thins to a point; a rope keeps its width until the last ring, which
                // nearly closes it.
                const float girth = isSpike ? 1.15f * (1 - t * t) : t < 1 ? 1 : 0.3f;
                // Subtracting 8 from the drop keeps the rope thin for a little way past the rim,
                // so that it does not poke through the hat.
                const bool isPressed = isHidden({Degrees(std::atan2(flat.x, flat.y)), Length(flat) - 8});
                return Vec4(overFlat(flat, lift(t)), (isPressed ? 3 : fan.width / 2 * girth) * kMillimetre);
            });
            return;
        }

        // Three faces: two that meet in a ridge, and the underside.
        const auto shape = [&](float u, float t) {
            // The fourth column wraps round to corner 0 and closes the three faces, so the surface
            // below must have exactly 3 columns.
            const int corner = RoundToInt(u * 3) % 3;
            const float girth = Through({0.45f, 0.9f, 1.f, 0.92f, 0.62f, 0.f}, t);
            const Vec2 flat = spine(t);
            // Measures how many real millimetres one flat millimetre spans sideways here, from two
            // points 2 mm apart. Dividing by it keeps a lock's width true wherever the plane is
            // stretched or squeezed on the head; the floor of 0.5 stops it from growing without
            // limit.
            const float stretch = Distance(overFlat(flat + aside, 0), overFlat(flat - aside, 0)) / 2 / kMillimetre;
            const float across = static_cast<float>(corner - 1) * girth * fan.width / 2 / std::max(stretch, 0.5f);
            // The ridge stands up by 0.13 of the width and 1 mm more: 7.5 mm for a lock of 50.
            return overFlat(flat - aside * across, lift(t) + (corner == 1 ? girth * fan.width * 0.13f + 1 : 0));
        };
        s_.Retouch([&] { s_.Surface(3, s_.Cells(steps, 3), shape); }, shadeLock);
    }

    // Spread evenly, as the seeds of a sunflower are.
    void curls() {
        constexpr int kCount = 72;
        for (int i = 0; i < kCount; ++i) {
            // Successive curls turn by 0.381966 of a circle, about 137.5 degrees, so they do not
            // line up in spokes. The square root below spaces them evenly by area and not by drop.
            const float turn = std::fmod(static_cast<float>(i) * 0.381966f, 1.f);
            const Vec2 place(360 * turn - 180, 126 * std::sqrt((static_cast<float>(i) + 0.5f) / kCount));
            // Leaves the face and ears free: the limit is 48 mm at the brow, 78 at the side and
            // 126 at the nape.
            const float limit = Through({48.f, 54.f, 78.f, 112.f, 126.f}, std::abs(place.x) / 180);
            if (place.y > limit) continue;
            s_.color = kWhite.Shaded(0.86f + 0.14f * CellNoise(i, 0));
            const float radius = style_.curls * (0.95f + 0.2f * CellNoise(i, 1));
            // Centres sit 8 mm below the cap's surface, so the balls break through it as bumps and
            // do not float above it.
            s_.Ball(over(place, style_.volume - 8), Vec3(radius * kMillimetre), 7);
        }
    }

    void curlsBelowHat() {
        for (const float below : {14.f, 30.f}) {
            // The lower row is shorter: nine curls from bearing 114 to 246, then seven from 130 to
            // 229.
            for (float bearing = 100 + below; bearing < 261 - below; bearing += 16.5f) {
                s_.color = kWhite.Shaded(0.86f + 0.14f * CellNoise(RoundToInt(bearing), 0));
                s_.Ball(Over(bearing, HatLine(bearing) + below, 0.012f), Vec3(style_.curls * 0.75f * kMillimetre), 7);
            }
        }
    }

    void knot(Knot knot) {
        // The knot is a copy, so these changes do not reach the shared style table. A bun at (125,
        // 44) moves to (132, 127) and shrinks from 33 to about 25.
        if (underHat_) {  // tied lower and smaller, to come out beneath the rim
            knot.place = {std::max(knot.place.x, 132.f), std::max(knot.place.y, 127.f)};
            knot.size *= 0.75f;
        }
        const Vec3 base = Over(knot.place.x, knot.place.y, 0);
        const Vec3 out = Normalized(Over(knot.place.x, knot.place.y, 1) - base);
        const float size = knot.size * kMillimetre;
        // Chosen afresh for each knot, because band() leaves the ink on kTrim. For the same reason
        // the band comes last in the shapes that have one.
        s_.Ink(kTinted);
        switch (knot.tie) {
            case Tie::Tail: tail(base, out, size); break;
            case Tie::Bun: bun(base, out, size); break;
            case Tie::Braid: braid(base, out, size); break;
            case Tie::Puff: puff(base + out * size * 0.75f, size); break;
        }
    }

    void band(Vec3 at, Vec3 axis, float radius) {
        s_.Near([&] {
            s_.Ink(kTrim, kHairBand);
            s_.At(at, FromTo(kUp, axis), [&] { s_.Ball(kZero, {radius, 0.008f, radius}, 8); });
        });
    }

    void tail(Vec3 base, Vec3 out, float length) {
        // The knot must not sit right at the crown, where out has no horizontal part to normalise.
        const Vec3 level = Normalized(Horizontal(out)), aside = Cross(level, kUp);
        const Vec3 top = base + out * (underHat_ ? 0.03f : 0.048f);
        // The middle strand comes first, so from afar the loop can stop after it.
        for (const float side : {0.f, -1.f, 1.f}) {
            if (side != 0 && s_.IsFar()) break;
            // The outer strands are shorter and unequal, so the end looks ragged: of 210 mm they
            // keep about 166 and 187.
            const float fall = length * (1 - 0.16f * std::abs(side) + 0.05f * side), girth = side == 0 ? 1 : 0.75f;
            const auto at = [&](float away, float down, float spread, float radius) {
                return Vec4(top + level * away + kDown * fall * down + aside * side * spread, radius * girth);
            };
            s_.color = kWhite.Shaded(side == 0 ? 1 : 0.9f);
            s_.Sweep(6, 8,
                     {Vec4(base, 0.012f), at(0, 0, 0.007f, 0.018f), at(0.026f, 0.25f, 0.017f, 0.026f),
                      at(0.018f, 0.65f, 0.014f, 0.019f), at(0.032f, 1, 0.024f, 0)});
        }
        band(base + out * 0.016f, out, 0.021f);
    }

    void bun(Vec3 base, Vec3 out, float radius) {
        s_.At(base + out * radius * 0.8f, FromTo(kUp, out), [&] {
            s_.Wrap(15, 7, [&](float bearing, float v) {
                // Five ridges run round the bun, and the turn of 110 * v winds them into a spiral.
                // The 5 must stay whole, or the ridges would not meet at the seam.
                const float coil = 1 + 0.08f * std::cos(Radians(bearing * 5));
                return (Bearing(bearing + 110 * v) * std::sin(kPi * v) * coil + kDown * std::cos(kPi * v) * 0.85f) *
                       radius;
            });
        });
        band(base + out * 0.009f, out, radius * 0.85f);
    }

    void braid(Vec3 base, Vec3 out, float length) {
        constexpr int kPlaits = 7;
        const auto spine = [&](float t) {
            return Through({base, base + out * 0.022f + kDown * length * 0.45f, base + out * 0.06f + kDown * length},
                           t);
        };
        if (s_.IsFar()) return s_.Capsule(spine(0), spine(1), 0.02f, 0.012f);
        for (int i = 0; i < kPlaits; ++i) {
            const float t = static_cast<float>(i) / kPlaits, side = i % 2 == 0 ? 1 : -1;
            // Plaits lean and shift to alternate sides, which reads as weaving, and shrink from
            // 1.1 to 0.8 on the way down.
            s_.At(spine(t) + kRight * side * 0.004f, Euler(0, 0, side * 28),
                  [&] { s_.Ball(kZero, Vec3(0.017f, 0.025f, 0.018f) * (1.1f - 0.35f * t), 6); });
        }
        // The tuft begins inside the band drawn at the same point, which hides the join with the
        // last plait.
        const Vec3 end = spine(0.96f);
        s_.Sweep(6, 3, {Vec4(end, 0.006f), Vec4(end + kDown * 0.02f, 0.013f), Vec4(end + kDown * 0.05f, 0)});
        band(end, kUp, 0.012f);
    }

    void puff(Vec3 center, float radius) {
        s_.Wrap(18, 11, [&](float bearing, float v) {
            const Vec3 way = Bearing(bearing) * std::sin(kPi * v) + kDown * std::cos(kPi * v);
            // The bumps depend on the direction in space and not on bearing and v, so they match
            // at the seam and at both poles.
            const float curl = std::sin(way.x * 9) * std::sin(way.y * 9 + 1) * std::sin(way.z * 9 + 2);
            return center + way * radius * (1 + 0.13f * curl);
        });
    }

    Sculptor& s_;
    // Held by reference, so the style has to outlive the Barber.
    const Style& style_;
    bool underHat_;
    std::uint32_t seed_ = 0;
};

}  // namespace

void SculptHair(Sculptor& s, bool woman, int style, bool underHat) {
    Barber(s, styleOf(woman, style), underHat).Cut();
}

Image PaintHairStrands() {
    // The noise is fine across and coarse along, which makes streaks, and the white base keeps the
    // picture to brightness alone.
    return ShadeImage(64, 32, [](Vec2 uv) { return kWhite.Shaded(0.8f + 0.2f * FractalNoise(uv, {14, 1}, 2)); });
}

}  // namespace velmora
