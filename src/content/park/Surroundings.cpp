/*
 * Builds the land, trees and towers in a ring outside the ground's square, as eight sectors that
 * each end up as one country mesh and one town mesh. Positions start from outside(), which takes a
 * fraction of the full turn and a distance and gives a point at ground level. One random source
 * with a fixed seed passes through the sectors in order, trees before towers, so one more draw
 * anywhere shifts all the scenery after it. GroundMesh makes the square in the middle and takes no
 * part in that sequence.
 */
#include "content/park/Surroundings.h"

#include "content/jibs/Props.h"
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/park/Finishes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

constexpr float kEdge = kGroundSide / 2;
constexpr int kSectors = 8;  // each is drawn only while it is in view

// A point `beyond` metres outside the ground's square, `turns` of the way round.
Vec3 outside(float turns, float beyond) {
    // Dividing by the larger of x and z stretches the circle into a square. On a diagonal both are
    // 0.707, so the scale is 707 m and the point lands on the corner, 500 m along each axis. The
    // extra distance is measured along the same ray, not at right angles to the side.
    const Vec3 way = Yaw(360 * turns) * kForward;
    return way * (kEdge / std::max(std::abs(way.x), std::abs(way.z)) + beyond);
}

// Flat behind the trees, then rising to a range of hills that the haze turns blue.
void addLand(MeshBuilder& mesh, float from, float to) {
    constexpr float kRings[] = {0, 120, 450, 650, 850, 1050};
    // Only the vertices added from here on are coloured below; what the mesh already held keeps
    // its colour.
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Grid(16, std::ssize(kRings) - 1, [&](int column, int row) {
        const float turns = Lerp(from, to, static_cast<float>(column) / 16);
        // The rings at 0 and 120 m lie before the slope starts at 400, so their rise is 0 and the
        // land meets the ground's edge level.
        const float rise =
            SmoothStep(400, 1000, kRings[row]) * FractalNoise({turns, 0.13f * static_cast<float>(row)}, {9, 2}, 3, 5);
        // Squaring keeps the lower slopes gentle and the peaks steep: a rise of 0.5 gives 105 m, a
        // full 1 gives 420.
        return GridPoint{outside(turns, kRings[row]) + kUp * (rise * rise * 420)};
    });
    for (Vertex& vertex : std::span(mesh.Draft().vertices).subspan(first)) {
        vertex.color = Lerp(Color::Hex(0x74a851), Color::Hex(0x3f7a68), vertex.position.y / 60);
    }
}

void addTrees(MeshBuilder& mesh, float from, float to, RandomSource& random) {
    constexpr int kTrees = 30;
    for (int i = 0; i < kTrees; ++i) {
        // Each tree has its own thirtieth of the sector and is shifted only within it, so no two
        // neighbours are more than two such slots apart.
        const Vec3 foot =
            outside(Lerp(from, to, (static_cast<float>(i) + random.Value()) / kTrees), random.Range(14.f, 70.f));
        const float size = random.Range(8.f, 14.f);
        // About one tree in four is tall and narrow: a size of 10 gives radii of 6, 13.5 and 6 m,
        // against 12, 9.5 and 12 for the round ones.
        const Vec3 radii = random.Value() < 0.25f ? Vec3(0.6f, 1.35f, 0.6f) * size : Vec3(1.2f, 0.95f, 1.2f) * size;
        // Lifting the centre by only 0.8 of the upright radius sinks the foliage a little into the
        // land, so no gap shows beneath it.
        AddFoliage(mesh, foot + kUp * (radii.y * 0.8f), radii, random, 6);
    }
}

// The town gathers in two districts, tallest in the middle of each.
void addTowers(MeshBuilder& mesh, float from, float to, RandomSource& random) {
    constexpr std::uint32_t kWalls[] = {0xe9e2d4, 0xb9cde0, 0xd9b9a0, 0x9db4cc, 0xf2f2f0, 0x8fa3b8};
    constexpr int kPlots = 16;
    for (int i = 0; i < kPlots; ++i) {
        const float turns = Lerp(from, to, (static_cast<float>(i) + random.Value()) / kPlots);
        // The edges are given in reverse, so this is 1 in the middle of a district and 0 from its
        // width outwards. The remainder measures the short way round: 0.95 is 0.25 from a district
        // at 0.2, not 0.75.
        const auto nearness = [turns](float district, float width) {
            return SmoothStep(width, 0, std::abs(std::remainder(turns - district, 1.f)));
        };
        const float density = std::max(nearness(0.74f, 0.17f), 0.65f * nearness(0.2f, 0.14f));
        // With no district near, three plots in ten are built on; from a density of 0.35 every
        // plot is.
        if (random.Value() > 0.3f + 2 * density) continue;

        const Vec3 size(random.Range(30.f, 55.f), random.Range(28.f, 45.f) + 190 * density * random.Value(),
                        random.Range(30.f, 55.f));
        mesh.color = Color::Hex(kWalls[random.Range(0, std::ssize(kWalls))]);
        mesh.placement = Compose(outside(turns, random.Range(130.f, 400.f)), Yaw(random.Range(0.f, 90.f)));
        // The tower stands with its base at height 0. From 1 to 1.12 of its height comes a
        // narrower crown, and from 1.1 to 1.3 a mast that starts inside the crown, so a 200 m
        // tower reaches 260.
        mesh.Box(kUp * (size.y / 2), size);
        if (size.y > 70) mesh.Box(kUp * (size.y * 1.06f), size * Vec3(0.6f, 0.12f, 0.6f));
        if (size.y > 150) mesh.Box(kUp * (size.y * 1.2f), {2, size.y * 0.2f, 2});
    }
}

MaterialPtr facade() {
    Painter storey(32, 32, kWhite);
    storey.Ink(Color::Hex(0x6f8fb4)).Rectangle({0.12f, 0.25f}, {0.76f, 0.5f});
    // The town's mesh is mapped in metres, so one picture covers 9 m of wall by 7 m of height, and
    // a 35 m tower shows five rows of windows.
    return MakeMaterial({.name = "facade",
                         .texture = std::make_shared<Texture>("facade", storey.Finish()),
                         .textureScale = {1 / 9.f, 1 / 7.f}});
}

}  // namespace

MeshPtr GroundMesh(bool isUnderside) {
    MeshBuilder mesh;
    // A half turn about the x axis makes the same surface face downwards.
    mesh.placement = Compose(kZero, Euler(isUnderside ? 180 : 0, 0, 0));
    mesh.Surface(10, 10, [](float u, float v) { return Vec3(u - 0.5f, 0, v - 0.5f) * kGroundSide; });
    return mesh.Build();
}

void AddSurroundings(Object& parent) {
    const MaterialPtr windows = facade();
    RandomSource random(11);
    for (int sector = 0; sector < kSectors; ++sector) {
        // A sector ends at the very fraction where the next begins, as 0.25 for sectors 1 and 2,
        // so their edges line up.
        const float from = static_cast<float>(sector) / kSectors;
        const float to = static_cast<float>(sector + 1) / kSectors;
        MeshBuilder country;
        addLand(country, from, to);
        addTrees(country, from, to, random);
        MeshBuilder town(Mapping::Metres);
        addTowers(town, from, to, random);

        parent.AddChild("country").Add<MeshRenderer>(country.Build(), PlainFinish()).castShadows = false;
        parent.AddChild("town").Add<MeshRenderer>(town.Build(), windows).castShadows = false;
    }
}

}  // namespace velmora
