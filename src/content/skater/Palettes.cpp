#include "content/skater/Palettes.h"

#include <span>

namespace velmora {
namespace {

// clang-format off
constexpr std::uint32_t kCloth[]{
    0xf6f5f1, 0xb4b7bc, 0x5a5d66, 0xe8dcc0, 0xbf9f6e, 0x313238,  // white, grey, charcoal, cream, khaki, black
    0x7b5238, 0x28375e, 0x2d5fd0, 0x8cc4ee, 0x4a72a8, 0x1f9ea6,  // brown, navy, blue, sky, denim, teal
    0x9fe0c4, 0x2f9e54, 0x25543c, 0x6f7a44, 0xf6d03a, 0xd39a2a,  // mint, green, forest, olive, yellow, mustard
    0xf07a28, 0xd8362f, 0x7d2636, 0xf5a3bd, 0xdb3f94, 0x7648b8,  // orange, red, wine, pink, magenta, purple
};
constexpr std::uint32_t kSkin[]{
    0xfde3d2, 0xf7d0b4, 0xefbe9a, 0xe0a87e, 0xc98d62, 0xa86f48,
    0x85533a, 0x5e3a2a, 0xf0b6a4, 0xd2b088, 0xa5c79a, 0x9db4de,
};
constexpr std::uint32_t kCreature[]{0xf2eee4, 0x42454f, 0xb8683a, 0x7fd0a8, 0xf4b878};
constexpr std::uint32_t kHair[]{
    0xf4f2ee, 0xc4c6cc, 0x86868c, 0x26242a, 0x3f2c24, 0x62402a,
    0x8a5a34, 0xb98a52, 0xe8c67c, 0xf4e4b4, 0x9a7f6a, 0x8c3a22,
    0xcf6a2c, 0xf09a3a, 0x6c2238, 0x26386e, 0x8fd0f0, 0x2cb8b0,
    0xd8342e, 0xa4dc48, 0x3a9c58, 0x8a54cc, 0xf48cb8, 0x3a6ee0,
};
constexpr std::uint32_t kShoes[]{
    0x36373e, 0xb83230, 0xf0eee8, 0x2c3e70, 0x868a92, 0x7a5234,
    0xc49c60, 0x2e6644, 0x2a8c9c, 0xe0b030, 0xd8682a, 0x6c3c94,
};
// clang-format on

std::vector<Color> colors(std::span<const std::uint32_t> values, float brightness = 1) {
    std::vector<Color> palette;
    for (const std::uint32_t value : values) palette.push_back(Color::Hex(value).Shaded(brightness));
    return palette;
}

}  // namespace

std::vector<std::vector<Color>> OutfitPalettes() {
    // A woven pattern darkens its dye, and a print does not; the two should look alike.
    constexpr float kUnderPrint = 0.94f;
    return {colors(kCloth), colors(kSkin),  colors(kCreature),          colors(kHair),
            colors(kShoes), colors(kCloth), colors(kCloth, kUnderPrint)};
}

}  // namespace velmora
