/*
 * Models the rides and the things that stand among them from simple solids, ramps and turned
 * profiles, then makes their finishes and a curving ledge to grind. Parts that hang or turn, such
 * as the wheel's rim, the cabins, the ship and the globe, are built round their own centre or
 * pivot at the origin. The fixed parts beside them are built up from the ground to the heights of
 * those pivots, so the two only fit once the former are placed at those heights. Dimensions shared
 * between parts come from named constants, and small helpers for rings, ramps and decks keep the
 * faces turned the right way. The ledge puts its look, its solid shape and its grind lines into
 * one draft, all taken from the same points.
 */
#include "content/amusement/RideModels.h"

#include <array>
#include <cmath>

#include "content/amusement/Paint.h"
#include "content/jibs/JibModel.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/park/Finishes.h"

namespace velmora {
namespace {

using paint::kBlue, paint::kGold, paint::kOrange, paint::kRed, paint::kTeal, paint::kWhiteish;
constexpr Color kPink = Color::Hex(0xff6fb1);
constexpr Color kPurple = Color::Hex(0x8b5be8);
constexpr Color kGreen = Color::Hex(0x3fbf55);
constexpr Color kSteel = Color::Hex(0xd9dde2);
constexpr Color kTan = Color::Hex(0xe2c39a);
constexpr Color kInk = Color::Hex(0x1e2128);
// Picked by index, wrapping after the eighth.
constexpr std::array kBright{kRed, kGold, kBlue, kTeal, kPink, kPurple, kOrange, kGreen};

// Angles here are in whole turns, from +z and clockwise seen from above: 0 gives +z and 0.25 gives
// +x.
Vec3 round(float turns) {
    return {std::sin(2 * kPi * turns), 0, std::cos(2 * kPi * turns)};
}

// The last point repeats the first, so that a tube along the path closes. The axes are used at the
// length they have, so two of different lengths make an oval.
std::vector<Vec3> circle(Vec3 center, float radius, int segments, Vec3 axisA = kRight, Vec3 axisB = kForward) {
    std::vector<Vec3> path;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        path.push_back(center + (axisA * std::cos(a) + axisB * std::sin(a)) * radius);
    }
    return path;
}

// A flat ring of sectors lying face up, alternating colours: a floor's stripes or a pad's swirl.
void sectors(MeshBuilder& mesh, Vec3 center, float inner, float outer, int count, std::span<const Color> colors) {
    // Each piece has straight edges, so more of them make a rounder ring. The count should be a
    // multiple of the number of colours, or two neighbours of one colour meet where the ring
    // closes.
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(count);
        const float b = static_cast<float>(i + 1) / static_cast<float>(count);
        mesh.color = colors[static_cast<std::size_t>(i) % colors.size()];
        mesh.Polygon({center + round(a) * inner, center + round(a) * outer, center + round(b) * outer,
                      center + round(b) * inner});
    }
}

// A ramp that rises along +z from `from` to `to` (its near and far middle points), `width` wide, face up, and its
// sides.
void slope(MeshBuilder& mesh, Vec3 from, Vec3 to, float width, Color top, Color side) {
    // The sideways direction follows from the ramp's own, so the ramp can run along any level
    // direction, and the order of the corners faces the top up in each case. `from` and `to` must
    // differ in plan, not only in height.
    const Vec3 across = Normalized(Cross(kUp, to - from)) * (width / 2);
    mesh.color = top;
    mesh.Polygon({from - across, to - across, to + across, from + across});
    mesh.color = side;
    for (const float s : {-1.f, 1.f}) {
        const Vec3 a = from + across * s, b = to + across * s;
        // The sides reach down to y = 0 whatever the height of the ramp. The high end gets no
        // wall; each ramp here has a deck set against it.
        const Vec3 bottomA(a.x, 0, a.z), bottomB(b.x, 0, b.z);
        if (s > 0) {
            mesh.Polygon({bottomA, a, b, bottomB});
        } else {
            mesh.Polygon({bottomB, b, a, bottomA});
        }
    }
}

// The top of a flat deck, and its sides down to the ground.
void deck(MeshBuilder& mesh, Vec3 center, Vec2 size, float height, Color top, Color side) {
    mesh.color = top;
    // `center` is the middle of the deck's foot, so half the height is added to stand the box on
    // it.
    mesh.Box(center + kUp * (height / 2), {size.x, height, size.y});
    (void)side;
}

}  // namespace

// ---- The carousel ----

MeshPtr CarouselBase() {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0xe9d9b8);
    // The edge slopes over 1.5 m from the ground up to the floor, so that it can be ridden up from
    // any side; from there the profile runs level to the centre.
    const Vec2 rim[] = {{kCarouselRadius + 1.6f, 0}, {kCarouselRadius + 0.1f, kCarouselFloor}, {0, kCarouselFloor}};
    mesh.Lathe(rim, 48);
    return mesh.Build();
}

MeshPtr CarouselTurning() {
    MeshBuilder mesh;
    const std::array floor{kWhiteish, Color::Hex(0x6fc6e8)};
    // 1.2 cm over the base's floor, so that the two do not flicker through each other. It starts
    // at 1.3 m, just clear of the column's faces at 1.2 m.
    sectors(mesh, kUp * (kCarouselFloor + 0.012f), 1.3f, kCarouselRadius, 24, floor);

    constexpr int kHorses = 10;
    for (int i = 0; i < kHorses; ++i) {
        const float turns = static_cast<float>(i) / kHorses;
        const Vec3 foot = round(turns) * 6.4f + kUp * kCarouselFloor;
        // Neighbouring horses are held at two heights on their poles, as if caught at different
        // points of the ride.
        const float lift = i % 2 ? 1.5f : 1.1f;
        mesh.color = kGold;
        mesh.Cylinder(foot, foot + kUp * 5.f, 0.06f, 6);
        // The quarter turn added to the horse's own angle sets it along the circle instead of
        // facing outwards: the first, at +z, looks towards +x. The horses therefore face clockwise
        // seen from above.
        const Mat4 at = Compose(foot + kUp * lift, Yaw(360 * turns + 90));
        mesh.Within(at, [&] {
            // Coats repeat every three horses and saddles every eight, so the ten do not fall into
            // one plain pattern.
            mesh.color = i % 3 == 0 ? kWhiteish : i % 3 == 1 ? Color::Hex(0x2a2d33) : Color::Hex(0xc98a4b);
            mesh.Ellipsoid({0, 0, 0}, {0.34f, 0.36f, 0.8f}, 10);
            mesh.Ellipsoid({0, 0.45f, 0.62f}, {0.16f, 0.42f, 0.18f}, 8);
            mesh.Ellipsoid({0, 0.82f, 0.82f}, {0.15f, 0.16f, 0.32f}, 8);
            for (const float x : {-0.18f, 0.18f})
                for (const float z : {-0.5f, 0.5f}) mesh.Cylinder({x, -0.1f, z}, {x, -0.75f, z + 0.15f}, 0.07f, 5);
            mesh.color = kBright[static_cast<std::size_t>(i) % kBright.size()];
            mesh.Box({0, 0.34f, -0.05f}, {0.5f, 0.08f, 0.5f});  // the saddle
            mesh.color = Color::Hex(0x4a3526);
            mesh.Ellipsoid({0, 0.7f, 0.45f}, {0.06f, 0.36f, 0.12f}, 6);  // the mane
        });
    }

    constexpr int kPanels = 16;
    constexpr float kEave = 5.4f, kPeak = 7.8f, kOut = kCarouselRadius + 0.6f;
    for (int i = 0; i < kPanels; ++i) {
        const float a = static_cast<float>(i) / kPanels, b = static_cast<float>(i + 1) / kPanels;
        mesh.color = i % 2 ? kWhiteish : kRed;
        mesh.Polygon({round(a) * kOut + kUp * kEave, kUp * kPeak, round(b) * kOut + kUp * kEave});
        // Each panel is laid twice, in both orders, so that the roof is also there for a rider
        // looking up.
        mesh.Polygon({round(b) * kOut + kUp * kEave, kUp * kPeak, round(a) * kOut + kUp * kEave});
        mesh.color = i % 2 ? kGold : kBlue;
        const Vec3 middle = round((a + b) / 2) * kOut + kUp * (kEave - 0.35f);
        mesh.Ellipsoid(middle, {0.9f, 0.45f, 0.9f}, 8);  // the scallops under the eave
    }
    mesh.color = kGold;
    mesh.Tube(circle(kUp * kEave, kOut, 48), 0.1f, 6);
    mesh.Cylinder(kUp * kPeak, kUp * (kPeak + 1.2f), 0.08f, 6);
    mesh.Ellipsoid(kUp * (kPeak + 1.3f), Vec3(0.28f), 10);
    mesh.color = kRed;
    // The flag on the peak is a single triangle, again laid once for each side.
    mesh.Polygon({kUp * (kPeak + 1.1f), kUp * (kPeak + 0.7f) + kRight * 0.9f, kUp * (kPeak + 0.7f)});
    mesh.Polygon({kUp * (kPeak + 0.7f), kUp * (kPeak + 0.7f) + kRight * 0.9f, kUp * (kPeak + 1.1f)});
    return mesh.Build();
}

MeshPtr CarouselColumn() {
    MeshBuilder mesh;
    constexpr int kFaces = 12;
    for (int i = 0; i < kFaces; ++i) {
        const float a = static_cast<float>(i) / kFaces, b = static_cast<float>(i + 1) / kFaces;
        mesh.color = i % 2 ? Color::Hex(0xd9ecf4) : Color::Hex(0xf7d6e6);
        // The corners run so that the faces look outwards. The column has no top, but it ends at
        // 5.5 m, above the 5.4 m eave and up inside the cone of the roof.
        mesh.Polygon({round(b) * 1.2f, round(b) * 1.2f + kUp * 5.5f, round(a) * 1.2f + kUp * 5.5f, round(a) * 1.2f});
    }
    mesh.color = kGold;
    mesh.Tube(circle(kUp * 0.4f, 1.25f, 24), 0.09f, 6);
    mesh.Tube(circle(kUp * 5.3f, 1.25f, 24), 0.09f, 6);
    return mesh.Build();
}

// ---- The big wheel ----

// The legs stand wide of the cabins, so that a camera behind a skater in the bottom cabin looks past them.
MeshPtr WheelStand() {
    // The legs lean inwards in both directions: from 6.5 m out at the feet to 5 m at the axle
    // along x, and from 9 m to the middle along z.
    constexpr float kTop = 5, kFoot = 6.5f, kSpread = 9;  // m out along x at the axle and at the feet; along z
    MeshBuilder mesh;
    for (const float s : {-1.f, 1.f}) {
        const Vec3 top(s * kTop, kWheelAxle, 0);
        mesh.color = kWhiteish;
        for (const float z : {-kSpread, kSpread}) mesh.Cylinder({s * kFoot, 0, z}, top, 0.42f, 10);
        // How far out the leaning legs are at a height of 5 m, where the brace joins them. With an
        // axle 20 m up this would be 6.5 - 1.5 * 5 / 20 = 6.125 m.
        const float brace = kFoot + (kTop - kFoot) * 5 / kWheelAxle;
        // The 0.69 is the share of the spread left at 5 m, which is 1 - 5 / kWheelAxle. It is a
        // fixed number that fits an axle about 16 m up, so it has to be changed by hand along with
        // the axle's height, while the x above follows by itself.
        mesh.Cylinder({s * brace, 5, -kSpread * 0.69f}, {s * brace, 5, kSpread * 0.69f}, 0.22f, 8);
        mesh.color = Color::Hex(0xb9bcc2);
        for (const float z : {-kSpread, kSpread}) mesh.Cylinder({s * kFoot, 0, z}, {s * kFoot, 0.4f, z}, 0.9f, 12);
    }
    mesh.color = kRed;
    // The axle runs half a metre past the tops of the legs on both sides.
    mesh.Cylinder({-kTop - 0.5f, kWheelAxle, 0}, {kTop + 0.5f, kWheelAxle, 0}, 0.5f, 14);
    return mesh.Build();
}

MeshPtr WheelRim() {
    MeshBuilder mesh;
    // Two spokes to a cabin, so that every second spoke ends where a cabin's pin crosses the rim.
    constexpr int kSpokes = kWheelGondolas * 2;
    constexpr float kRims = kGondolaWidth / 2 + 0.2f;  // the cabins hang between the two rims
    for (const float x : {-kRims, kRims}) {
        mesh.color = kWhiteish;
        // Up and forward as axes stand the circle on edge, so the wheel turns about the x axis
        // through the origin.
        mesh.Tube(circle({x, 0, 0}, kWheelRadius, 96, kUp, kForward), 0.16f, 8);
        mesh.color = kPink;
        mesh.Tube(circle({x, 0, 0}, kWheelRadius * 0.55f, 64, kUp, kForward), 0.1f, 6);
        for (int i = 0; i < kSpokes; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kSpokes;
            const Vec3 out = kUp * std::cos(a) + kForward * std::sin(a);
            mesh.color = kWhiteish;
            // Spokes start at 0.3 of the way out along the hub and spread to their rim, so the two
            // sets lean apart.
            mesh.Cylinder({x * 0.3f, 0, 0}, Vec3(x, 0, 0) + out * kWheelRadius, 0.07f, 5);
            // A bulb at the end of every spoke.
            mesh.color = kBright[static_cast<std::size_t>(i) % kBright.size()];
            mesh.Ellipsoid(Vec3(x * 1.08f, 0, 0) + out * (kWheelRadius + 0.1f), Vec3(0.22f), 6);
        }
    }
    mesh.color = kWhiteish;
    for (int i = 0; i < kWheelGondolas; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kWheelGondolas;
        const Vec3 out = (kUp * std::cos(a) + kForward * std::sin(a)) * kWheelRadius;
        // The pins that the cabins hang from. The first is at the top and the others follow
        // towards +z in equal steps; cabins have to be placed at these same angles to meet them.
        mesh.Cylinder(out + kLeft * (kRims + 0.1f), out + kRight * (kRims + 0.1f), 0.09f, 6);
    }
    mesh.color = kGold;
    mesh.Cylinder({-kRims - 0.2f, 0, 0}, {kRims + 0.2f, 0, 0}, 1.1f, 16);
    return mesh.Build();
}

// A cabin with a roof, a floor and glass to ±z, open to ±x to walk, or ride, in.
MeshPtr GondolaShell() {
    MeshBuilder mesh;
    // The origin is the pin the cabin hangs from, so every height is measured up from the floor,
    // kGondolaDrop below it. Turned about its origin, the cabin swings like a pendulum.
    constexpr float kFloor = -kGondolaDrop;
    mesh.color = kWhite;
    constexpr float kHalf = kGondolaWidth / 2;
    mesh.RoundedBox({0, kFloor + 2.25f, 0}, {kGondolaWidth + 0.1f, 0.3f, 2.7f}, 0.12f);  // the roof
    mesh.Ellipsoid({0, kFloor + 2.45f, 0}, {1.1f, 0.35f, 1.2f}, 10);
    for (const float z : {-1.25f, 1.25f}) mesh.Box({0, kFloor + 0.6f, z}, {kGondolaWidth, 0.9f, 0.12f});  // the walls
    for (const float x : {-kHalf + 0.05f, kHalf - 0.05f})
        for (const float z : {-1.25f, 1.25f}) mesh.Box({x, kFloor + 1.1f, z}, {0.12f, 2.1f, 0.12f});
    mesh.color = kSteel;
    // The hanger joins the roof to the pin, which needs a kGondolaDrop of more than 2.4 m.
    mesh.Cylinder({0, kFloor + 2.4f, 0}, {0, 0, 0}, 0.08f, 6);
    return mesh.Build();
}

MeshPtr GondolaFloor() {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x5b6270);
    // Sunk by half its thickness, so that its upper face is exactly at the level the shell is
    // measured from.
    mesh.Box({0, -kGondolaDrop - 0.1f, 0}, {kGondolaWidth, 0.2f, 2.5f});
    return mesh.Build();
}

MeshPtr WheelDecks() {
    MeshBuilder mesh;
    for (const float s : {-1.f, 1.f}) {
        // Decks reach from 1.9 m to 5.8 m out on each side, and the ramp's high end is at that
        // same 5.8 m. A change to the deck's middle or width has to move the ramp too.
        deck(mesh, {s * 3.85f, 0, 0}, {3.9f, kWheelDeckLength}, kWheelDeck, Color::Hex(0xd9ccb2), kSteel);
        slope(mesh, {s * 11.8f, 0, 0}, {s * 5.8f, kWheelDeck, 0}, kWheelDeckLength, Color::Hex(0xc9b89a),
              Color::Hex(0xb9a98c));
    }
    return mesh.Build();
}

// ---- The rocking ship ----

MeshPtr ShipFrame() {
    MeshBuilder mesh;
    // Two A-frames, one on each side, whose legs meet at the pivot. They stand at 3.1 m so that
    // the ship's arms, at 2.35 m, swing past inside them.
    for (const float x : {-3.1f, 3.1f}) {
        mesh.color = kBlue;
        mesh.Cylinder({x, 0, -6.5f}, {x, kShipPivot, 0}, 0.32f, 10);
        mesh.Cylinder({x, 0, 6.5f}, {x, kShipPivot, 0}, 0.32f, 10);
        mesh.color = Color::Hex(0xb9bcc2);
        mesh.Cylinder({x, 0, -6.5f}, {x, 0.35f, -6.5f}, 0.8f, 12);
        mesh.Cylinder({x, 0, 6.5f}, {x, 0.35f, 6.5f}, 0.8f, 12);
    }
    mesh.color = kGold;
    mesh.Cylinder({-3.5f, kShipPivot, 0}, {3.5f, kShipPivot, 0}, 0.35f, 12);
    return mesh.Build();
}

MeshPtr ShipHull() {
    MeshBuilder mesh;
    // The origin is the pivot, so the deck and all the hull lie at negative heights, and turning
    // the mesh about x rocks the ship.
    constexpr float kDeck = -kShipDeckDrop;
    const float half = kShipLength / 2;
    // The hull's lower half: narrow at the bow and stern, banded in colours.
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Surface(20, 10, [&](float u, float v) {
        const float z = (u * 2 - 1) * half;
        // The plan is an ellipse with 5 cm added, so the ends do not close to nothing: 2.25 m to a
        // side amidships and 0.05 m at the tips. The floor of zero keeps a rounding error at the
        // tips from reaching the square root as a negative number.
        const float width = 2.2f * std::sqrt(std::max(1 - (z / half) * (z / half), 0.f)) + 0.05f;
        const float a = kPi * v;  // from the right gunwale, under the keel, to the left
        // The keel is shallower towards the ends: 1.6 m below the gunwale amidships and about 0.66
        // m at the tips.
        return Vec3(width * std::cos(a), kDeck + 0.25f - 1.6f * std::sin(a) * (0.4f + 0.6f * width / 2.25f), z);
    });
    // Only the vertices added since `first` are coloured, by their depth under the gunwale. It has
    // to be done before the other parts are added, or they would be painted over as well.
    for (Vertex& vertex : std::span(mesh.Draft().vertices).subspan(first)) {
        const float depth = kDeck + 0.25f - vertex.position.y;
        vertex.color = depth < 0.3f ? kGold : depth < 0.8f ? Color::Hex(0x8a4a2c) : Color::Hex(0x6b3320);
    }
    // The two arms, outside the boarding gap.
    mesh.color = kSteel;
    for (const float x : {-2.35f, 2.35f})
        for (const float z : {-2.2f, 2.2f}) mesh.Cylinder({x, 0, 0}, {x, kDeck + 0.3f, z}, 0.16f, 8);
    // Rails along the gunwale, open in the middle for boarding.
    mesh.color = kGold;
    for (const float x : {-2.05f, 2.05f}) {
        // Two rails to a side: one from near the stern to z = -2, the other from z = 2 to near the
        // bow. That leaves 4 m open in the middle.
        for (const float from : {-half + 0.8f, 2.f}) {
            const float to = from + (half - 2.8f);
            const float fz = from, tz = std::min(to, half - 0.8f);
            mesh.Cylinder({x * 0.96f, kDeck + 0.9f, fz}, {x * 0.96f, kDeck + 0.9f, tz}, 0.06f, 6);
            // The extra centimetre keeps a last post that rounding in the repeated additions would
            // otherwise push just past the end.
            for (float z = fz; z <= tz + 0.01f; z += 1.2f) mesh.Cylinder({x, kDeck, z}, {x, kDeck + 0.9f, z}, 0.05f, 5);
        }
    }
    // A dragon at the bow and a banner at the stern.
    mesh.color = kGreen;
    mesh.Tube(
        std::array{Vec3(0, kDeck, half - 0.2f), Vec3(0, kDeck + 1.3f, half + 0.6f), Vec3(0, kDeck + 2.4f, half + 0.5f)},
        0.35f, 10);
    mesh.Ellipsoid({0, kDeck + 2.6f, half + 0.75f}, {0.45f, 0.42f, 0.7f}, 10);
    mesh.color = kGold;
    for (const float x : {-0.2f, 0.2f}) mesh.Ellipsoid({x, kDeck + 2.85f, half + 1.05f}, Vec3(0.09f), 6);
    mesh.color = kRed;
    mesh.Tube(std::array{Vec3(0, kDeck, -half + 0.3f), Vec3(0, kDeck + 3.2f, -half + 0.3f)}, 0.07f, 6);
    // The banner is laid in both orders, because it swings past people on either side.
    mesh.Polygon({{0, kDeck + 3.2f, -half + 0.3f}, {0, kDeck + 2.3f, -half - 1.2f}, {0, kDeck + 2.f, -half + 0.3f}});
    mesh.Polygon({{0, kDeck + 2.f, -half + 0.3f}, {0, kDeck + 2.3f, -half - 1.2f}, {0, kDeck + 3.2f, -half + 0.3f}});
    return mesh.Build();
}

MeshPtr ShipDeck() {
    MeshBuilder mesh;
    constexpr int kPoints = 24;
    const float half = kShipLength / 2;
    std::vector<Vec3> outline;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kPoints;
        const float z = std::cos(a) * half;
        // The same width as in ShipHull, at the same height as its gunwale, so that the deck
        // closes the hull. A change to one formula needs the same change in the other.
        const float width = 2.2f * std::sqrt(std::max(1 - (z / half) * (z / half), 0.f)) + 0.05f;
        // The factor draws the outline to a point at bow and stern, where the sine is 0 and its
        // sign means nothing. It reaches full width once the sine passes a third: the first point
        // from the tip, at 15 degrees, gets 0.78 of its width, and the next gets all of it.
        outline.push_back({width * (std::sin(a) >= 0 ? 1.f : -1.f) * std::min(1.f, std::abs(std::sin(a)) * 3),
                           -kShipDeckDrop + 0.25f, z});
    }
    mesh.color = Color::Hex(0xc4935c);
    mesh.Polygon(outline);
    return mesh.Build();
}

MeshPtr ShipBoardingDeck() {
    MeshBuilder mesh;
    // The ship's own deck is at kShipPivot - kShipDeckDrop + 0.25 when it hangs at rest, so this
    // is 5 cm lower.
    const float height = kShipPivot - kShipDeckDrop + 0.2f;
    for (const float s : {-1.f, 1.f}) {
        // The inner edge leaves 15 cm to the hull, which is 2.25 m wide to a side at its broadest.
        const float inner = 2.4f, outer = 6.5f;
        const Vec3 middle(s * (inner + outer) / 2, 0, 0);
        constexpr float kWidth = 5;  // wide enough to line up on
        deck(mesh, middle, {outer - inner, kWidth}, height, Color::Hex(0xc4935c), kBlue);
        // The ramp drops from the deck's outer edge to the ground over 10 m.
        const Vec3 top(s * outer, height, 0), foot(s * (outer + 10), 0, 0);
        slope(mesh, foot, top, kWidth, Color::Hex(0xd9ccb2), Color::Hex(0x2f74d8));
    }
    return mesh.Build();
}

// ---- The globe ----

MeshPtr Globe() {
    MeshBuilder mesh;
    // Centred on the origin, so the globe turns about its own middle; the stand is built for one
    // whose centre is kGlobeCentre above the ground.
    mesh.Ellipsoid(kZero, Vec3(kGlobeRadius), 40);
    return mesh.Build();
}

MeshPtr GlobeStand() {
    MeshBuilder mesh;
    mesh.color = kGold;
    const float bottom = kGlobeCentre - kGlobeRadius;
    // The top flares out to a cup that ends 0.3 m above the globe's lowest point, so the globe
    // sits in it. The profile keeps rising only while that lowest point is more than 1.3 m up.
    const Vec2 stand[] = {{2.6f, 0}, {2.6f, 0.4f}, {1.2f, 0.7f}, {0.7f, bottom - 0.6f}, {1.6f, bottom + 0.3f}};
    mesh.Lathe(stand, 20);
    return mesh.Build();
}

MeshPtr GlobeRamp() {
    MeshBuilder mesh;
    constexpr float kWidth = 8;  // wide enough to line up on at speed
    // The origin is on the ground below the lip: the ramp climbs along +z to end at z = 0, and the
    // deck carries on level for 3 m.
    slope(mesh, {0, 0, -kGlobeRampLength}, {0, kGlobeRampRise, 0}, kWidth, Color::Hex(0x69b7dd), Color::Hex(0x2f74d8));
    deck(mesh, {0, 0, 1.5f}, {kWidth, 3}, kGlobeRampRise, Color::Hex(0x69b7dd), kBlue);
    return mesh.Build();
}

// ---- The hill ----

MeshPtr Hill() {
    MeshBuilder mesh;
    const float half = kHillTop / 2;
    // Both slopes climb towards the middle and end at the edges of the flat top, so the hill can
    // be ridden over along x from either side.
    for (const float s : {-1.f, 1.f})
        slope(mesh, {s * (half + kHillRun), 0, 0}, {s * half, kHillRise, 0}, kHillWidth, Color::Hex(0x8fd16a),
              Color::Hex(0x4f9a3a));
    deck(mesh, kZero, {kHillTop, kHillWidth}, kHillRise, Color::Hex(0x8fd16a), kGreen);
    return mesh.Build();
}

// ---- The tornado ----

MeshPtr TornadoFunnel() {
    MeshBuilder mesh;
    // Two shells, one inside the other and both open at the ends, give the funnel some depth when
    // drawn in a see-through finish. The inner one stays narrower at every height they share.
    const Vec2 funnel[] = {{1.1f, 0}, {1.6f, 2}, {2.4f, 6}, {3.6f, 10}, {5.2f, 14}, {6.8f, 17}};
    mesh.Lathe(funnel, 28);
    const Vec2 inner[] = {{0.6f, 0}, {1.0f, 3}, {1.7f, 8}, {2.8f, 13}, {4.4f, 17.5f}};
    mesh.Lathe(inner, 20);
    return mesh.Build();
}

MeshPtr TornadoPad() {
    MeshBuilder mesh;
    const std::array swirl{Color::Hex(0x9a8f7f), Color::Hex(0xb8ae9c)};
    // The ring leaves the middle open to 0.5 m and lies 1.2 cm up, clear of the ground.
    sectors(mesh, kUp * 0.012f, 0.5f, 5.5f, 18, swirl);
    return mesh.Build();
}

// ---- The floating platforms ----

MeshPtr FloatPlatform() {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0xf2e2c4);
    const Vec2 raft[] = {{3.4f, -0.32f}, {2.6f, 0.12f}, {0, 0.12f}};
    mesh.Lathe(raft, 28);
    const std::array rings{kRed, kWhiteish};
    // The painted ring is 1 cm above the raft's top and ends at 2.55 m, just inside the 2.6 m
    // where the raft starts to slope away.
    sectors(mesh, kUp * 0.13f, 2.0f, 2.55f, 16, rings);
    return mesh.Build();
}

MeshPtr PondWater() {
    MeshBuilder mesh(Mapping::Metres);
    std::vector<Vec3> outline;
    for (int i = 0; i < 40; ++i) {
        const float turns = static_cast<float>(i) / 40;
        // Three waves and five waves to the round, both whole numbers, so the shore closes without
        // a step. The factor stays between 0.82 and 1.18, on half axes of 16 m and 10 m.
        const float radius = 1 + 0.12f * std::sin(6 * kPi * turns) + 0.06f * std::cos(10 * kPi * turns);
        outline.push_back({std::sin(2 * kPi * turns) * 16 * radius, 0.022f,
                           std::cos(2 * kPi * turns) * 10 * radius});  // over the lawn
    }
    mesh.Polygon(outline);
    return mesh.Build();
}

// ---- The ball pit ----

MeshPtr PitWalls() {
    MeshBuilder mesh;
    constexpr float kThick = 0.6f;
    // The wall's middle is half its thickness outside the pit, so its inner face is exactly at
    // kPitSide / 2 and the pit keeps its full size.
    const float out = kPitSide / 2 + kThick / 2;
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Yaw(90.f * static_cast<float>(side));
        mesh.color = kBright[static_cast<std::size_t>(side) * 2 % kBright.size()];
        mesh.Within(Compose(kZero, turn), [&] {
            // Each wall is longer than the pit by its thickness at both ends, so that the four
            // overlap at the corners.
            mesh.RoundedBox({0, kPitWall / 2, out}, {kPitSide + 2 * kThick, kPitWall, kThick}, 0.2f);
        });
    }
    mesh.color = Color::Hex(0x2f74d8);
    // The floor, 1 cm up to clear the ground.
    mesh.Polygon({{-kPitSide / 2, 0.01f, kPitSide / 2},
                  {kPitSide / 2, 0.01f, kPitSide / 2},
                  {kPitSide / 2, 0.01f, -kPitSide / 2},
                  {-kPitSide / 2, 0.01f, -kPitSide / 2}});
    return mesh.Build();
}

MeshPtr PitDeck() {
    MeshBuilder mesh;
    // The outer face of the wall: the half side and the wall's thickness of 0.6 m, which has to
    // match kThick in PitWalls.
    const float edge = kPitSide / 2 + 0.6f;
    deck(mesh, {edge + 1.2f, 0, 0}, {2.4f, 4}, kPitWall, Color::Hex(0xf7e4a0), kOrange);
    // The ramp takes 8 m to climb to the deck, which is level with the top of the wall.
    slope(mesh, {edge + 2.4f + 8, 0, 0}, {edge + 2.4f, kPitWall, 0}, 4, Color::Hex(0xf9c9a4), kOrange);
    return mesh.Build();
}

// Four coloured quarters, like a beach ball's, so that one mesh in one material shows every colour in the pit as the
// balls lie turned this way and that: they are all drawn as instances of one call.
MeshPtr Ball() {
    MeshBuilder mesh;
    const std::array quarters{kRed, kGold, kBlue, kWhiteish};
    for (std::size_t q = 0; q < quarters.size(); ++q) {
        mesh.color = quarters[q];
        // A surface to each quarter, so that its vertices hold one colour only and the line
        // between two quarters stays sharp. u runs a quarter of the way round and v from the top
        // of the ball to the bottom.
        mesh.Surface(2, 4, [&](float u, float v) {
            const float around = kPi / 2 * (static_cast<float>(q) + u), down = kPi * v;
            return Vec3(std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around)) *
                   kBallRadius;
        });
    }
    return mesh.Build();
}

// ---- The bears ----

void bearHead(MeshBuilder& mesh, Vec3 at, float size, Color fur) {
    // The face looks along -z. All offsets are multiples of `size`, so a head scales as a whole,
    // and each part covers some of the one before it. The colour is left at the pink of the
    // cheeks, so a caller has to set its own before adding more.
    mesh.color = fur;
    mesh.Ellipsoid(at, Vec3(size), 14);
    for (const float x : {-0.72f, 0.72f}) mesh.Ellipsoid(at + Vec3(x, 0.72f, 0) * size, Vec3(0.32f * size), 10);
    mesh.color = kTan;
    for (const float x : {-0.72f, 0.72f}) mesh.Ellipsoid(at + Vec3(x, 0.72f, -0.12f) * size, Vec3(0.18f * size), 8);
    mesh.Ellipsoid(at + Vec3(0, -0.22f, -0.82f) * size, Vec3(0.42f, 0.32f, 0.3f) * size, 10);
    mesh.color = kInk;
    mesh.Ellipsoid(at + Vec3(0, -0.08f, -1.08f) * size, Vec3(0.14f, 0.1f, 0.08f) * size, 8);
    for (const float x : {-0.36f, 0.36f}) mesh.Ellipsoid(at + Vec3(x, 0.22f, -0.86f) * size, Vec3(0.1f * size), 8);
    mesh.color = Color::Hex(0xff8fa8);
    for (const float x : {-0.6f, 0.6f})
        mesh.Ellipsoid(at + Vec3(x, -0.2f, -0.72f) * size, Vec3(0.16f, 0.1f, 0.06f) * size, 8);
}

MeshPtr PopBear() {
    MeshBuilder mesh;
    // A striped pole of twelve bands, 1 m each, from 11 m below the origin to 1 m above it, where
    // it ends inside the body. A bear raised by up to 11 m therefore still has pole down to its
    // starting level.
    for (int band = 0; band < 12; ++band) {
        mesh.color = band % 2 ? kRed : kWhiteish;
        mesh.Cylinder({0, -11.f + static_cast<float>(band), 0}, {0, -10.f + static_cast<float>(band), 0}, 0.32f, 10);
    }
    const Color fur = Color::Hex(0xd9925a);
    mesh.color = fur;
    mesh.Ellipsoid({0, 1.2f, 0}, {0.95f, 1.15f, 0.85f}, 14);
    mesh.color = kTan;
    mesh.Ellipsoid({0, 1.05f, -0.45f}, {0.62f, 0.75f, 0.45f}, 12);
    mesh.color = fur;
    for (const float x : {-1.f, 1.f}) {
        mesh.Tube(std::array{Vec3(x * 0.8f, 1.7f, 0), Vec3(x * 1.35f, 2.5f, -0.2f), Vec3(x * 1.45f, 3.1f, -0.3f)},
                  0.26f, 8);
        mesh.Ellipsoid({x * 1.45f, 3.2f, -0.3f}, Vec3(0.32f), 8);
    }
    bearHead(mesh, {0, 2.75f, 0}, 0.78f, fur);
    mesh.color = kBlue;
    mesh.Tube(std::array{Vec3(-0.45f, 2.05f, -0.62f), Vec3(0, 2.0f, -0.8f), Vec3(0.45f, 2.05f, -0.62f)}, 0.1f, 6);
    return mesh.Build();
}

MeshPtr PopBearHatch() {
    MeshBuilder mesh;
    const std::array rim{kGold, kInk};
    // The hole in the middle has a radius of 0.5 m, which leaves room for the bear's pole of 0.32
    // m.
    sectors(mesh, kUp * 0.012f, 0.5f, 1.9f, 16, rim);
    return mesh.Build();
}

MeshPtr ThrowBear() {
    MeshBuilder mesh;
    const Color fur = Color::Hex(0x7a4f33);
    mesh.color = fur;
    mesh.Ellipsoid({0, 2.2f, 0.9f}, {2.1f, 2.3f, 1.8f}, 18);
    for (const float x : {-1.3f, 1.3f}) {
        mesh.Ellipsoid({x, 0.75f, -0.6f}, {0.8f, 0.75f, 1.5f}, 12);  // the legs, forward
        mesh.color = kTan;
        mesh.Ellipsoid({x, 0.8f, -2.05f}, {0.6f, 0.62f, 0.2f}, 10);  // the soles
        // Back to fur for the arm, and for the other leg when the loop comes round again.
        mesh.color = fur;
        // The arms bow outwards and forwards and come in again at the hands, so that they reach
        // ahead of the bear, which faces -z.
        mesh.Tube(std::array{Vec3(x * 1.3f, 3.3f, 0.6f), Vec3(x * 2.4f, 3.0f, -0.6f), Vec3(x * 2.2f, 2.4f, -1.9f)},
                  0.55f, 10);
        mesh.Ellipsoid({x * 1.7f, 2.3f, -2.1f}, Vec3(0.6f), 10);
    }
    mesh.color = kTan;
    mesh.Ellipsoid({0, 2.0f, -0.55f}, {1.35f, 1.55f, 0.5f}, 14);
    bearHead(mesh, {0, 4.95f, 0.6f}, 1.45f, fur);
    mesh.color = kRed;
    mesh.Ellipsoid({0, 3.75f, -0.6f}, {0.7f, 0.32f, 0.3f}, 10);  // a bow
    return mesh.Build();
}

MeshPtr Mound() {
    MeshBuilder mesh;
    constexpr int kAround = 32, kRings = 10;
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Grid(kAround, kRings, [](int column, int row) {
        const float r = kMoundWidth / 2 * static_cast<float>(kRings - row) / kRings;
        // Half a cosine wave: the full height in the middle, half of it halfway out and none at
        // the rim. It is level at both ends, so a rider meets no edge at the foot and no point on
        // top.
        const float height = kMoundHeight * (1 + std::cos(kPi * r / (kMoundWidth / 2))) / 2;
        // Rows go from the rim inwards, and columns go round backwards to turn the faces up.
        return GridPoint{round(static_cast<float>(-column) / kAround) * r + kUp * height};
    });
    for (Vertex& vertex : std::span(mesh.Draft().vertices).subspan(first)) {
        // The angle becomes a share from 0 to 1 and then one of twelve wedges. A share of exactly
        // 1 gives 12, which is even like the first wedge, so the seam gets that wedge's colour.
        const float a = std::atan2(vertex.position.x, vertex.position.z) / (2 * kPi) + 0.5f;
        vertex.color = static_cast<int>(a * 12) % 2 ? Color::Hex(0xff9fc2) : Color::Hex(0xffd36b);
    }
    return mesh.Build();
}

// The kart drives towards +x and stands with its wheels on y = 0, their height being equal to
// their radius.
MeshPtr KartMesh() {
    MeshBuilder mesh;
    mesh.color = kInk;
    for (const float x : {-0.75f, 0.8f})
        for (const float z : {-0.62f, 0.62f}) mesh.Cylinder({x, 0.22f, z - 0.13f}, {x, 0.22f, z + 0.13f}, 0.22f, 12);
    mesh.color = Color::Hex(0x3a3f48);
    mesh.Box({0, 0.16f, 0}, {2.0f, 0.08f, 1.0f});
    // The nose and the side pods go into a second slot, in white, so that they can take a material
    // of their own; the slot must be set back for the seat and the rest.
    mesh.slot = 1;
    mesh.color = kWhite;
    mesh.RoundedBox({0.75f, 0.3f, 0}, {0.7f, 0.3f, 0.95f}, 0.12f);  // the nose
    for (const float z : {-0.55f, 0.55f}) mesh.RoundedBox({0.0f, 0.3f, z}, {0.9f, 0.22f, 0.3f}, 0.08f);
    mesh.slot = 0;
    mesh.color = Color::Hex(0x1d2530);
    mesh.RoundedBox({-0.35f, 0.42f, 0}, {0.5f, 0.35f, 0.55f}, 0.1f);    // the seat
    mesh.RoundedBox({-0.58f, 0.62f, 0}, {0.14f, 0.34f, 0.55f}, 0.06f);  // low, to keep the driver in view
    mesh.color = Color::Hex(0xd9dde2);
    mesh.Cylinder({0.3f, 0.4f, 0}, {0.15f, 0.7f, 0}, 0.03f, 5);
    mesh.color = kInk;
    // The two axes differ in length, so the steering wheel is a leaning oval, 0.16 m to each side
    // but only about 0.05 m along its short axis.
    mesh.Tube(circle({0.14f, 0.72f, 0}, 0.16f, 12, kUp * 0.3f + kRight * 0.1f, kForward), 0.025f, 5);
    mesh.color = Color::Hex(0xb9bcc2);
    mesh.Cylinder({-0.95f, 0.2f, -0.45f}, {-0.95f, 0.2f, 0.45f}, 0.07f, 6);  // the bumper
    mesh.Cylinder({1.12f, 0.2f, -0.4f}, {1.12f, 0.2f, 0.4f}, 0.07f, 6);
    mesh.color = kGold;
    mesh.Box({1.05f, 0.42f, 0}, {0.02f, 0.2f, 0.4f});  // a number plate
    return mesh.Build();
}

// ---- Finishes ----

MaterialPtr GlossPaint(Color color) {
    return MakeMaterial({.name = "ridePaint", .color = color, .gloss = 0.55f});
}

MaterialPtr SeeThroughPaint(Color color) {
    return MakeMaterial({.name = "rideGlass", .color = color.WithAlpha(0.28f), .gloss = 0.6f, .blend = Blend::Alpha});
}

// Seas and lands by noise, ice at the poles, and the lines of latitude and longitude.
MaterialPtr GlobeFinish() {
    const auto painting = [] {
        return ShadeImage(512, 256, [](Vec2 uv) {
            const float land = FractalNoise(uv, {6, 3}, 4, 7);
            // 0 at the equator and 1 at the poles, so the ice above 0.86 covers the top and bottom
            // 7 per cent of the image.
            const float lat = std::abs(uv.y - 0.5f) * 2;
            Color color = land > 0.55f
                              ? Lerp(Color::Hex(0x6fbf4a), Color::Hex(0xd8c07a), SmoothStep(0.6f, 0.8f, land))
                              : Lerp(Color::Hex(0x2a78d8), Color::Hex(0x58b4ee), SmoothStep(0.3f, 0.55f, land));
            if (lat > 0.86f) color = Color::Hex(0xf4f8fb);
            // Twelve meridians, 30 degrees apart, and a parallel every 22.5 degrees, one of them
            // on the equator. The two limits differ because the image is wider than it is high;
            // both come to about 1.3 pixels.
            const bool isLine = std::fmod(uv.x * 12, 1.f) < 0.03f || std::fmod(uv.y * 8, 1.f) < 0.04f;
            return isLine ? Lerp(color, kWhite, 0.45f) : color;
        });
    };
    return MakeMaterial({.name = "globe", .texture = std::make_shared<Texture>("globe", painting), .gloss = 0.4f});
}

// Streaks that wind up and round, more air than cloud.
MaterialPtr FunnelFinish() {
    const auto painting = [] {
        return ShadeImage(256, 256, [](Vec2 uv) {
            // The share of v added to u slants the streaks, so that they wind round the funnel as
            // they climb.
            const float streak = SmoothNoise({std::fmod(uv.x + uv.y * 0.6f, 1.f), uv.y}, {9, 2}, 3);
            // Opacity runs from 0.1 between the streaks to 0.65 in the strongest.
            const float alpha = 0.1f + 0.55f * SmoothStep(0.45f, 0.8f, streak);
            return Lerp(Color::Hex(0xb7c3cf), Color::Hex(0xf2f5f8), streak).WithAlpha(alpha);
        });
    };
    return MakeMaterial({.name = "funnel",
                         .texture = std::make_shared<Texture>("funnel", painting),
                         .blend = Blend::Alpha,
                         .doubleSided = true});
}

MaterialPtr WaterFinish() {
    const auto painting = [] {
        return ShadeImage(256, 256, [](Vec2 uv) {
            const float ripple = FractalNoise(uv, {4, 4}, 3, 11);
            return Lerp(Color::Hex(0x3aa6d8), Color::Hex(0x8fdcf2), ripple);
        });
    };
    return MakeMaterial({.name = "pond",
                         .texture = std::make_shared<Texture>("pond", painting),
                         .textureScale = Vec2(1 / 6.f),
                         .gloss = 0.8f});
}

}  // namespace velmora

namespace velmora {

// Two quarter circles, one curving right and the next left, so a grind along it swings left and then right. Each piece
// is a grind line of its own, and the turn from one to the next turns the skater with it.
std::shared_ptr<const JibModel> CurvingLedge() {
    constexpr float kRadius = 9, kHeight = 0.55f, kWidth = 0.6f;
    constexpr int kPieces = 12;  // to a quarter
    // The first finish is for slot 0, the ledge's body, and the second for slot 1, the pipe along
    // its top.
    JibDraft draft{.materials = {JibFinish(13), JibFinish(15)}};
    std::vector<Vec3> line;
    for (int i = 0; i <= kPieces; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / kPieces;
        // A quarter circle about (9, 9) in x alone, that is (9, 0) in (x, z): it leaves the origin
        // heading +z and reaches (9, 9) heading +x.
        line.push_back({kRadius - kRadius * std::cos(a), kHeight, kRadius * std::sin(a)});
    }
    // Starts at 1, because the first quarter has already added the joint at (9, 9). This quarter
    // turns about (9, 18) and ends at (18, 18), heading +z again. Together they make 25 points and
    // 24 pieces.
    for (int i = 1; i <= kPieces; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / kPieces;
        line.push_back({kRadius + kRadius * std::sin(a), kHeight, 2 * kRadius - kRadius * std::cos(a)});
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 from = line[i - 1], to = line[i];
        const Vec3 middle = (from + to) / 2.f;
        const Mat4 piece = Compose(Vec3(middle.x, 0, middle.z), LookRotation(Normalized(Horizontal(to - from))));
        // Pieces meet at 7.5 degrees, which opens a wedge on the outside of the bend, about 2 cm
        // for each piece at the ledge's edge. The extra 4 cm at either end covers it.
        const float length = Distance(from, to) + 0.08f;
        draft.look.slot = 0;
        draft.look.Within(piece, [&] { draft.look.Box({0, kHeight / 2, 0}, {kWidth, kHeight, length}); });
        // The same box as the one that is seen. The pipe is only added to the look, so it is no
        // part of the solid shape.
        draft.solid.Within(piece, [&] { draft.solid.Box({0, kHeight / 2, 0}, {kWidth, kHeight, length}); });
        draft.look.slot = 1;
        draft.look.Within(piece, [&] {
            draft.look.Cylinder({0, kHeight, -length / 2}, {0, kHeight, length / 2}, 0.05f, 8);
        });
        // The grind runs between the exact points and not over the lengthened box, so each line
        // ends where the next begins.
        draft.AddGrind(GrindType::EDGE, from, to);
    }
    return std::make_shared<const JibModel>(std::move(draft));
}

}  // namespace velmora
