/*
 * Turns two tables of surface descriptions into material families, one for jibs and one for
 * floors, plus a single plain material. RegisterFinishes sets up the paths, and JibFinish,
 * FloorFinish and PlainFinish load through them, so it has to run first. A row either gives a flat
 * colour or has PaintPattern draw a texture from its two colours.
 */
#include "content/park/Finishes.h"

#include <span>

#include <fmt/core.h>

#include "content/park/Patterns.h"
#include "engine/core/Resources.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

using enum Pattern;

// With the pattern None, `second` is ignored and the material gets no texture; gloss and metal
// count either way.
struct Finish {
    Pattern pattern;
    std::uint32_t color;
    std::uint32_t second = 0;  // the joints, the grain or the other squares
    float gloss = 0;
    float metal = 0;
};

constexpr Finish paint(std::uint32_t color, float gloss = 0.45f, float metal = 0) {
    return {None, color, 0, gloss, metal};
}

// clang-format off
constexpr Finish kJibFinishes[kJibFinishCount] = {
    // Banks and edges
    {Slabs,   0xa9adb2, 0x7c8087},  {Planks,  0xa9764a, 0x5f3f26},  {Slabs,   0xd9d4c8, 0xa8a294},
    {Tiles,   0xf1f3f5, 0xb9c2cc},  {Panels,  0xd8453a, 0x9c2c26},  {Panels,  0xf5c02f, 0xb98a16},
    {Panels,  0x3d434d, 0x23272e},  {Panels,  0x25b3a4, 0x167a70},  {Panels,  0x2f74d8, 0x1d4b94},
    {Panels,  0x2a9cb8, 0x1b6c80},  {Bricks,  0xb55b42, 0xd6cbbb},  {Plywood, 0xe2b97f, 0xa87a45},
    {Panels,  0x56b24b, 0x367a30},  {Panels,  0xf27fae, 0xb2527b},  {Panels,  0x7d58cf, 0x51378f},
    // Rails
    paint(0xc9ced4, 0.7f, 0.8f),  paint(0xee4a2f),  paint(0x24272d),  paint(0xffc526),  paint(0xf6f7f8),
    paint(0x2b7bea),  paint(0x3fbf55),  paint(0xff8a1f),  paint(0xff6fb1),  paint(0x8b5be8),
    paint(0x22cfe0),  paint(0xe0b44c, 0.7f, 0.8f),  paint(0x8c4a2c, 0),
    // Containers
    {Weathered, 0xc43d30, 0x7a3a22},  {Weathered, 0x2c68b8, 0x4a4a55},  {Weathered, 0xe8862a, 0x8a4a20},
    {Weathered, 0x3c8f5c, 0x4d4a2c},  {Weathered, 0xe6e4dc, 0x9a8468},  {Weathered, 0xe9bd2c, 0x8f6420},
};

// In both tables a row's position is the number in its path, so inserting or moving a row changes
// what the existing numbers mean. Adding at the end leaves them alone.
constexpr Finish kFloorFinishes[kFloorFinishCount] = {
    {Asphalt, 0x55585e, 0x6c7076},  {Slabs,   0x8e9196, 0x6a6d73},  {Slabs,   0xaeaead, 0x858687},
    {Slabs,   0xd9ccb2, 0xab9d82},  {Bricks,  0xb0664c, 0x8a7d70},  {Bricks,  0x9b9da1, 0x6f7176},
    {Tiles,   0xe9edf0, 0xb4bdc6},  {Tiles,   0x69b7dd, 0xd9ecf4},  {Checks,  0xe8e6e0, 0x4a4e57},
    {Planks,  0xc4935c, 0x7a5634},  {Plywood, 0xdcb47c, 0xa2763f},  {Asphalt, 0x68a447, 0x8bbd55},
    {Asphalt, 0xe0c895, 0xc9ac74},  {Panels,  0x3f7fb5, 0xe8eef2},  {Panels,  0xb5523f, 0xf0e8e0},
};
// clang-format on

// A floor's mesh counts in tiles, of which the ground has a hundred each way; a jib's counts in metres.
constexpr float kFloorTile = 10;  // m
// A jib's picture covers 4 m with 256 pixels, 64 to the metre; a floor's covers 10 m with 512,
// about 51 to the metre.
constexpr float kJibTile = 4;

// The maker keeps the span, not a copy of the rows, so the table has to outlive the registration,
// as the constants above do.
void registerTable(const std::string& prefix, std::span<const Finish> table, bool isFloor) {
    Resources::AddFamily<const Material>(prefix, [=](std::string_view number) -> MaterialPtr {
        const int id = ParseInt(number).value_or(-1);
        // Covers both ends: text that isn't a number has become -1, and std::ssize is signed, so
        // the comparison with `id` is too.
        if (id < 0 || id >= std::ssize(table)) return nullptr;

        const Finish& finish = table[id];
        Material material{.name = fmt::format("{}{}", prefix, id), .gloss = finish.gloss, .metal = finish.metal};
        if (finish.pattern == None) {
            material.color = Color::Hex(finish.color);
        } else {
            // The row is captured by value, so the painting doesn't depend on the reference above.
            // Its colours go into the picture, and material.color is left as it is.
            material.texture = std::make_shared<Texture>(material.name, [finish, isFloor] {
                return PaintPattern(finish.pattern, Color::Hex(finish.color), Color::Hex(finish.second),
                                    isFloor ? kFloorTile : kJibTile, isFloor ? 512 : 256);
            });
            // Mesh coordinates are multiplied by this: a jib's are metres, so 1 / 4 repeats the
            // picture every 4 m, while a floor's already count whole tiles.
            material.textureScale = Vec2(isFloor ? 1 : 1 / kJibTile);
        }
        return MakeMaterial(std::move(material));
    });
}

}  // namespace

void RegisterFinishes() {
    registerTable("Material/jib/", kJibFinishes, /*isFloor=*/false);
    registerTable("Material/floor/", kFloorFinishes, /*isFloor=*/true);
    // Has neither colour nor texture of its own. The city uses it for parts whose colour is set on
    // the mesh, such as parapets and trees.
    Resources::Add<const Material>("Material/plain", [] { return MakeMaterial({.name = "plain"}); });
}

// For a number outside the table the family's maker returns null, which the editor's swatches
// check for before they build anything.
MaterialPtr JibFinish(int id) {
    return Resources::Load<const Material>(fmt::format("Material/jib/{}", id));
}

MaterialPtr FloorFinish(int id) {
    return Resources::Load<const Material>(fmt::format("Material/floor/{}", id));
}

MaterialPtr PlainFinish() {
    return Resources::Load<const Material>("Material/plain");
}

}  // namespace velmora
