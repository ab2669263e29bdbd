/*
 * Builds the sea setting: a flat sheet of water with islands, a hilly coast and sailboats far out
 * around the origin. AddSea places everything by turns round the origin and a distance, and lets
 * the helpers add shapes to a mesh whose vertices carry the colours. Land is shaped first and
 * coloured afterwards by height and slope. RegisterSea has to come before AddSea, which loads the
 * water material by name. One random source with a fixed seed serves the islands and then the
 * coast, so the scenery is the same each time, but an extra draw anywhere changes all the land
 * after it.
 */
#include "content/park/Sea.h"

#include "content/jibs/Props.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/park/Finishes.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/park/Scenery.h"

namespace velmora {
namespace {

constexpr float kSeaReach = 3500;  // m; far past the haze

// Seen from above, it moves clockwise as `turns` grows from -z.
Vec3 around(float turns) {
    // 0 gives -z, 0.25 gives +x, 0.5 gives +z and 0.75 gives -x.
    return {std::sin(2 * kPi * turns), 0, -std::cos(2 * kPi * turns)};
}

// Height is in metres above the water. Steepness is 0 on the flat and 1 on a cliff; rock starts to
// show at 0.55, a slope of about 63 degrees, and has taken over at 0.8, about 78 degrees.
Color landColor(float height, float steepness) {
    const Color sand = Color::Hex(0xe4d3a4);
    const Color grass = Color::Hex(0x6ea24c);
    const Color forest = Color::Hex(0x42784a);
    const Color rock = Color::Hex(0x9b968a);
    const Color ground = Lerp(grass, forest, SmoothStep(10, 90, height));
    return Lerp(Lerp(sand, ground, SmoothStep(1.2f, 3.5f, height)), rock, SmoothStep(0.55f, 0.8f, steepness));
}

// Recolours every vertex from `first` to the end, so it has to run before anything with colours of
// its own is added. It reads the normals, so the land's shape must be finished.
void colorLand(MeshBuilder& mesh, std::size_t first) {
    for (Vertex& vertex : std::span(mesh.Draft().vertices).subspan(first))
        vertex.color = landColor(vertex.position.y - kSeaLevel, 1 - vertex.normal.y);
}

// A beach that rises to a wooded hill. The shore runs a little under the water, so that no edge shows.
void addIsland(MeshBuilder& mesh, Vec3 center, float radius, float height, RandomSource& random) {
    constexpr int kAround = 28;
    constexpr float kRings[] = {1.25f, 1, 0.9f, 0.7f, 0.45f, 0.2f, 0};  // of the radius, from the shore inwards
    const auto seed = static_cast<std::uint32_t>(random.Bits());
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Grid(kAround, std::ssize(kRings) - 1, [&](int column, int row) {
        // The last column wraps to the first, so that both get the same noise and the ring closes
        // without a seam.
        const float turns = static_cast<float>(column % kAround) / kAround;
        // Depends on the direction alone, so all the rings bulge together and cannot cross each
        // other.
        const float ragged = 0.8f + 0.4f * SmoothNoise({turns, 0.5f}, {5, 1}, seed);
        const float inland = 1 - kRings[row];
        // The outer ring lies 4 m under water and the next 0.6 m above it, so the waterline falls
        // between them. Further in, the hill's curve takes over: at 0.7 of the radius it has
        // reached about 17% of the height.
        const float rise = row == 0 ? -4 : row == 1 ? 0.6f : height * SmoothStep(0.05f, 1, inland);
        const float lumps = row >= 2 ? 0.8f + 0.4f * SmoothNoise({turns, inland}, {7, 3}, seed + 1) : 1;
        return GridPoint{center + around(turns) * (radius * kRings[row] * ragged) + kUp * (kSeaLevel + rise * lumps)};
    });
    // Before the trees, which would otherwise be painted as land.
    colorLand(mesh, first);

    for (int tree = 0; tree < 14; ++tree) {
        const float turns = random.Value();
        // Keeps the trees off the beach and off the very top. At 0.6 of the radius the ground is
        // already at about 31% of the height, nearly 7 m even on the lowest island.
        const float out = radius * random.Range(0.15f, 0.6f);
        const Vec3 foot =
            center + around(turns) * out + kUp * (kSeaLevel + height * SmoothStep(0.05f, 1, 1 - out / radius));
        const float size = random.Range(5.f, 9.f);
        AddFoliage(mesh, foot + kUp * (size * 0.6f), {size, size * 0.85f, size}, random, 6);
    }
}

// Hills along a stretch of the horizon.
void addCoast(MeshBuilder& mesh, float from, float to, float distance, RandomSource& random) {
    constexpr float kDepths[] = {-60, 0, 80, 260, 520};
    const auto seed = static_cast<std::uint32_t>(random.Bits());
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Grid(48, std::ssize(kDepths) - 1, [&](int column, int row) {
        const float along = static_cast<float>(column) / 48;
        const float turns = Lerp(from, to, along);
        // Falls to 0 over the last 12% at either end, so the hills sink to the water there instead
        // of stopping at a cliff.
        const float ends = SmoothStep(0, 0.12f, along) * SmoothStep(1, 0.88f, along);
        const float hills =
            row < 2 ? 0 : 40 + 260 * FractalNoise({along, 0.2f * static_cast<float>(row)}, {6, 2}, 3, seed);
        // The first two rows make the shore, from 6 m under water to 1 m above it. The first row
        // of hills is held to about 74% of its height, so the land climbs away from the sea.
        const float rise = row == 0 ? -6 : row == 1 ? 1 : hills * ends * SmoothStep(0, 3, static_cast<float>(row));
        return GridPoint{around(turns) * (distance + kDepths[row]) + kUp * (kSeaLevel + rise)};
    });
    colorLand(mesh, first);
}

void addLighthouse(MeshBuilder& mesh, Vec3 foot) {
    mesh.color = Color::Hex(0xf4f2ec);
    mesh.Cylinder(foot, foot + kUp * 18.f, 2.2f, 10);
    mesh.color = Color::Hex(0xd8453a);
    // A little wider than the tower's 2.2 m, so that the band covers the wall instead of
    // flickering against it.
    mesh.Cylinder(foot + kUp * 8.f, foot + kUp * 11.f, 2.25f, 10);
    mesh.Cylinder(foot + kUp * 18.f, foot + kUp * 21.f, 1.6f, 10);
    mesh.color = Color::Hex(0x3d434d);
    mesh.Cylinder(foot + kUp * 21.f, foot + kUp * 22.f, 2, 10);
}

void addSailboat(MeshBuilder& mesh, Vec3 at, float heading) {
    // `at` must have a y of 0, because the heights inside already count from kSeaLevel.
    mesh.Within(Compose(at, Yaw(heading)), [&] {
        mesh.color = Color::Hex(0xf6f7f8);
        mesh.RoundedBox({0, kSeaLevel + 0.5f, 0}, {2.6f, 1.4f, 9}, 0.6f, 2);
        mesh.color = Color::Hex(0x6b6f75);
        mesh.Cylinder({0, kSeaLevel + 1, 0.5f}, {0, kSeaLevel + 12, 0.5f}, 0.12f, 6);
        mesh.color = Color::Hex(0xfbfaf4);
        const Vec3 sail[] = {{0, kSeaLevel + 1.8f, 0.3f}, {0, kSeaLevel + 11.5f, 0.35f}, {0, kSeaLevel + 1.8f, -3.6f}};
        mesh.Polygon(sail);
        // The same triangle the other way round, so that the sail shows from both sides.
        mesh.Polygon({sail[2], sail[1], sail[0]});
    });
}

// Soft swells, with thin bright crests across the way that they travel. The renderer glints where the crests of the
// two textures meet.
Image waves(std::uint32_t seed, glm::ivec2 cells) {
    return ShadeImage(256, 256, [&](Vec2 uv) {
        const float swell = FractalNoise(uv, cells, 4, seed);
        // The ridge peaks where the noise passes through 0.5, which gives thin lines rather than
        // blobs. Noise of 0.515 still makes a full crest, while at 0.57 the ridge is down to 0.86
        // and the crest is gone. Tripling the cells across x draws the lines out along y.
        const float ridge = 1 - std::abs(2 * FractalNoise(uv, {cells.x * 3, cells.y}, 3, seed + 7) - 1);
        const float crest = SmoothStep(0.86f, 0.97f, ridge) * SmoothStep(0.35f, 0.7f, swell);
        const Color water = Lerp(Color::Hex(0x1b6591), Color::Hex(0x3f9fc4), swell);
        return Lerp(water, Color::Hex(0xd4f0f8), crest * 0.75f);
    });
}

std::shared_ptr<const Material> water() {
    // The surface is mapped in metres, so the first texture repeats every 26 m and the second
    // every 43 by 17 m. Along one axis they line up again only after 1118 m, along the other after
    // 442 m, which hides the tiling.
    return MakeMaterial({.name = "sea",
                         .texture = std::make_shared<Texture>("waves",
                                                              [] {
                                                                  return waves(3, {4, 3});
                                                              }),
                         .textureScale = Vec2(1 / 26.f),
                         .secondTexture = std::make_shared<Texture>("swell",
                                                                    [] {
                                                                        return waves(5, {3, 5});
                                                                    }),
                         .secondTextureScale = {1 / 43.f, 1 / 17.f},
                         .gloss = 0.3f});
}

}  // namespace

void RegisterSea() {
    Resources::Add<const Material>("Material/sea", water);
}

void AddSea(Object& parent) {
    MeshBuilder surface(Mapping::Metres);
    surface.Polygon({{-kSeaReach, kSeaLevel, kSeaReach},
                     {kSeaReach, kSeaLevel, kSeaReach},
                     {kSeaReach, kSeaLevel, -kSeaReach},
                     {-kSeaReach, kSeaLevel, -kSeaReach}});
    Object& sea = parent.AddChild("water");
    sea.Add<MeshRenderer>(surface.Build(), Resources::Load<const Material>("Material/sea")).castShadows = false;
    sea.Add<WaterScroll>();

    // Away from the parks, which keep within 300 m or so.
    struct Island {
        float turns, distance, radius, height;
    };
    // Even the nearest shore stays clear of the parks. The fifth island's outer ring reaches at
    // most 70 * 1.25 * 1.2 = 105 m from its middle, which leaves 455 m to the origin.
    constexpr Island kIslands[] = {
        {0.09f, 620, 90, 38},   {0.3f, 900, 160, 70}, {0.47f, 700, 60, 22},
        {0.62f, 1050, 200, 95}, {0.83f, 560, 70, 30}, {0.9f, 1200, 120, 55},
    };
    RandomSource random(41);
    // An index into kIslands, so it has to follow its island if the rows are reordered.
    constexpr std::size_t kWithLighthouse = 4;
    for (std::size_t i = 0; i < std::size(kIslands); ++i) {
        const Island& island = kIslands[i];
        MeshBuilder land;
        const Vec3 center = around(island.turns) * island.distance;
        addIsland(land, center, island.radius, island.height, random);
        // Three quarters of the way out from the middle, on the side that faces the parks.
        if (i == kWithLighthouse) addLighthouse(land, center + around(0.4f) * (island.radius * 0.75f) + kUp * 2.f);
        parent.AddChild("island").Add<MeshRenderer>(land.Build(), PlainFinish()).castShadows = false;
    }

    MeshBuilder coast;
    // Covers nearly the whole -x half of the horizon. Its hills end 2020 m out, well within the
    // water's reach.
    addCoast(coast, 0.52f, 0.98f, 1500, random);
    parent.AddChild("coast").Add<MeshRenderer>(coast.Build(), PlainFinish()).castShadows = false;

    MeshBuilder boats;
    // The boats keep between 380 and 520 m, outside the parks and nearer than the middle of any
    // island. They take nothing from the random source, so they can be moved without changing the
    // land.
    addSailboat(boats, around(0.2f) * 430.f, 80);
    addSailboat(boats, around(0.55f) * 520.f, 200);
    addSailboat(boats, around(0.75f) * 380.f, 340);
    parent.AddChild("boats").Add<MeshRenderer>(boats.Build(), PlainFinish()).castShadows = false;
}

}  // namespace velmora
