/*
 * Builds the void's still scenery as two large meshes, the grid and the blocks, and its moving
 * scenery as separate objects that share one shape. Directions come from around(), which the
 * callers multiply by a distance and lift to a height. The blocks, the balloons and the crystals
 * each draw from a random source with its own seed, so a change to one set leaves the others where
 * they were. The movement is left to the Mover and Rotate components that addRisers attaches.
 */
#include "content/park/WhiteVoid.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Painter.h"
#include "content/park/Finishes.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/park/Scenery.h"

namespace velmora {
namespace {

constexpr float kGridLevel = -320;  // m; far enough down that the haze half hides it
constexpr float kGridCell = 40;
constexpr float kVoidReach = 4000;
constexpr float kClear = 520;  // m from the origin; the parks reach to 380 or so

constexpr std::uint32_t kPastels[] = {0xf6b8ca, 0xa9d2f3, 0xb4e6cf, 0xf7e4a0, 0xcdbaf0, 0xf9c9a4};

// A level direction of length 1, so a factor in metres is the distance from the origin. No turn
// points along -z, a quarter turn along +x.
Vec3 around(float turns) {
    return {std::sin(2 * kPi * turns), 0, -std::cos(2 * kPi * turns)};
}

MaterialPtr gridFinish() {
    // The painting is handed to the texture as a function. It captures nothing, so it may also run
    // after gridFinish has returned.
    const auto paint = [] {
        constexpr int kSide = 256;
        constexpr float kLine = 0.012f;
        Painter tile(kSide, kSide, Color::Hex(0xeef1f5));
        tile.Ink(Color::Hex(0xb3bdca)).Rectangle({0, 0}, {kLine, 1}).Rectangle({0, 0}, {1, kLine});
        return tile.Finish();
    };
    return MakeMaterial({.name = "voidGrid",
                         .texture = std::make_shared<Texture>("voidGrid", paint),
                         .textureScale = Vec2(1 / kGridCell)});
}

// Pale blocks stand on the grid, and tinted ones float all round at every height, so that there is always something
// far off to steer by.
void addShapes(MeshBuilder& mesh, RandomSource& random) {
    constexpr std::uint32_t kPales[] = {0xe6eaf0, 0xdde3ec, 0xeee8ef, 0xe2ede9, 0xf2efe6};
    const auto pale = [&] { return Color::Hex(kPales[random.Range(0, std::ssize(kPales))]); };
    for (int i = 0; i < 140; ++i) {
        // These may stand as near as 104 m, well inside the clear distance, because they stay far
        // below: the tallest, 160 m on a grid at -320, ends at -160.
        const Vec3 at = around(random.Value()) * random.Range(kClear * 0.2f, 2600.f);
        const Vec3 size(random.Range(20.f, 70.f), random.Range(15.f, 160.f), random.Range(20.f, 70.f));
        mesh.color = pale();
        mesh.Within(Compose(at + kUp * kGridLevel, Yaw(random.Range(0.f, 90.f))),
                    [&] { mesh.Box(kUp * (size.y / 2), size); });
    }
    for (int i = 0; i < 70; ++i) {
        // These float at the park's own height and must keep clear of it. The largest slab, 132 by
        // 18 by 96 m, reaches about 82 m from its centre, so even at 600 m out it stays some 518 m
        // from the origin.
        const Vec3 at = around(random.Value()) * random.Range(kClear + 80, 2400.f) + kUp * random.Range(-260.f, 240.f);
        const float size = random.Range(14.f, 60.f);
        const float shape = random.Value();
        // Half are cubes, three in ten are flat slabs, and the remaining fifth are pillars.
        const Vec3 sides = shape < 0.5f   ? Vec3(size)
                           : shape < 0.8f ? Vec3(2.2f, 0.3f, 1.6f) * size
                                          : Vec3(0.45f, 2.4f, 0.45f) * size;
        mesh.color = Lerp(pale(), Color::Hex(kPastels[random.Range(0, std::ssize(kPastels))]), 0.55f);
        mesh.Within(Compose(at, Euler(random.Range(-25.f, 25.f), random.Range(0.f, 90.f), random.Range(-25.f, 25.f))),
                    [&] { mesh.Box(kZero, sides); });
    }
}

MeshPtr balloon() {
    MeshBuilder mesh;
    mesh.Ellipsoid(kZero, {11, 13, 11}, 16);
    // Set after the ellipsoid, so only the small cylinder beneath takes the shade. It starts half
    // a metre inside the envelope, whose lowest point is at -13.
    mesh.color = kWhite.Shaded(0.85f);
    mesh.Cylinder({0, -13.5f, 0}, {0, -12.5f, 0}, 1.4f, 8);
    return mesh.Build();
}

// Six points, the upper taller: a cut stone.
MeshPtr crystal() {
    MeshBuilder mesh;
    const Vec3 top(0, 20, 0), bottom(0, -12, 0);
    // Each side of the hexagon makes one triangle up to the top and one down to the bottom. The
    // lower one runs from b to a, so that both face outwards.
    for (int i = 0; i < 6; ++i) {
        const Vec3 a = around(static_cast<float>(i) / 6) * 9.f;
        const Vec3 b = around(static_cast<float>(i + 1) / 6) * 9.f;
        mesh.Polygon({a, top, b});
        mesh.Polygon({b, bottom, a});
    }
    return mesh.Build();
}

// Spread round the park and through the height, each already on its way.
void addRisers(Object& parent, const MeshPtr& shape, int count, float speed, bool turns, std::uint64_t seed) {
    constexpr float kLowest = -420, kHighest = 380;
    RandomSource random(seed);
    // One material for each pastel, made once and shared by the risers in turn.
    std::vector<MaterialPtr> pastels;
    for (const std::uint32_t pastel : kPastels) pastels.push_back(MakeMaterial({.color = Color::Hex(pastel)}));

    for (int i = 0; i < count; ++i) {
        // Each riser has an equal slot of the circle and uses at most the first 0.8 of it. With 36
        // balloons a slot is 10 degrees, so neighbours are at least 2 degrees apart and never
        // bunch up.
        const float turnsRound = (static_cast<float>(i) + random.Value() * 0.8f) / static_cast<float>(count);
        // The starting heights are spread over the whole climb, so the risers don't set out from
        // the bottom together.
        const Vec3 at =
            around(turnsRound) * random.Range(kClear, kClear + 600) + kUp * Lerp(kLowest, kHighest, random.Value());
        Object& riser = parent.AddChild(turns ? "crystal" : "balloon", at);
        riser.SetLocalScale(Vec3(random.Range(1.4f, 2.6f)));
        riser.SetEulerAngles({0, random.Range(0.f, 360.f), 0});
        MeshRenderer& look = riser.Add<MeshRenderer>(shape, pastels[i % pastels.size()]);
        look.castShadows = false;
        Mover& mover = riser.Add<Mover>();
        // Speeds differ by up to 30 percent either way, so that the risers don't climb in step.
        mover.spd = speed * random.Range(0.7f, 1.3f);
        mover.hMax = kHighest;
        // The full climb, 800 m, so that hMax less height is kLowest. The three values must change
        // together.
        mover.height = kHighest - kLowest;
        if (turns) riser.Add<Rotate>();
    }
}

}  // namespace

void AddWhiteVoid(Object& parent) {
    MeshBuilder grid(Mapping::Metres);
    // The corners are 8 km apart, which makes 200 cells each way.
    grid.Polygon({{-kVoidReach, kGridLevel, kVoidReach},
                  {kVoidReach, kGridLevel, kVoidReach},
                  {kVoidReach, kGridLevel, -kVoidReach},
                  {-kVoidReach, kGridLevel, -kVoidReach}});
    parent.AddChild("grid").Add<MeshRenderer>(grid.Build(), gridFinish()).castShadows = false;

    RandomSource random(53);
    MeshBuilder shapes;
    addShapes(shapes, random);
    parent.AddChild("shapes").Add<MeshRenderer>(shapes.Build(), PlainFinish()).castShadows = false;
}

void AddRisingBalloons(Object& parent) {
    constexpr float kSpeed = 0.05f;  // m in a step: two and a half metres a second
    addRisers(parent, balloon(), 36, kSpeed, /*turns=*/false, 59);
}

void AddSpinningCrystals(Object& parent) {
    // At the same fifty steps a second as the balloons, this is one and a half metres a second,
    // before the variation.
    constexpr float kSpeed = 0.03f;
    addRisers(parent, crystal(), 30, kSpeed, /*turns=*/true, 61);
}

}  // namespace velmora
