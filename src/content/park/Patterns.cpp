#include "content/park/Patterns.h"

#include <algorithm>

#include "content/kit/Noise.h"
#include "content/kit/Painter.h"

namespace velmora {
namespace {

// Nearly every surface is pieces with joints between them, differing a little in tone.
struct Recipe {
    Vec2 piece;       // m
    float stagger;    // the share of a piece by which every other row is shifted
    float joint;      // m wide
    float variety;    // in brightness, from piece to piece
    float mottle;     // in brightness, in soft patches
    float speckle;    // in brightness, from pixel to pixel
    float grain = 0;  // how strongly the second colour streaks along a piece
    float stain = 0;  // or lies on it in patches
};

// By Pattern.
// clang-format off
constexpr Recipe kRecipes[] = {
    //  piece          stagger joint   variety mottle speckle grain  stain
    {},
    {{2.5f, 2.5f},     0,      0.035f, 0.055f, 0.09f, 0.035f},               // Slabs
    {{2.2f, 2.2f},     0,      0.02f,  0.03f,  0.06f, 0.012f},               // Panels
    {{0.5f, 0.5f},     0,      0.022f, 0.04f,  0.02f, 0},                    // Tiles
    {{1.25f, 1.25f},   0,      0,      0.03f,  0.05f, 0.015f},               // Checks
    {{0.44f, 0.2f},    0.5f,   0.02f,  0.2f,   0.08f, 0.06f},                // Bricks
    {{2.5f, 0.25f},    0.5f,   0.014f, 0.16f,  0.04f, 0.015f, 0.3f},         // Planks
    {{2, 1.33f},       0,      0.016f, 0.06f,  0.05f, 0.012f, 0.26f},        // Plywood
    {{10, 10},         0,      0,      0,      0.08f, 0.12f,  0,     0.6f},  // Asphalt
    {{10, 10},         0,      0,      0,      0.08f, 0.02f,  0,     0.3f},  // Weathered
};
// clang-format on

}  // namespace

Image PaintPattern(Pattern pattern, Color first, Color second, float metres, int pixels) {
    const Recipe& recipe = kRecipes[static_cast<int>(pattern)];
    const Vec2 pieces = glm::max(glm::round(metres / recipe.piece), 1.f);
    const float pixel = metres / static_cast<float>(pixels);

    // Soft patches need few samples; enlarging them is much quicker than asking at every pixel.
    const auto softNoise = [&](glm::ivec2 cells, int octaves, glm::ivec2 samples, std::uint32_t seed) {
        const auto shade = [&](Vec2 uv) { return kWhite.Shaded(FractalNoise(uv, cells, octaves, seed)); };
        return ShadeImage(samples.x, samples.y, shade).Resized(pixels, pixels);
    };
    const Image patches = softNoise({5, 5}, 4, {96, 96}, 1);
    const Image streaks = recipe.grain > 0 ? softNoise({3, 40}, 3, {48, pixels}, 2) : Image();

    return ShadeImage(pixels, pixels, [&](Vec2 uv) {
        Vec2 place = uv * pieces;
        const int row = static_cast<int>(place.y);
        place.x += recipe.stagger * static_cast<float>(row % 2);
        const int column = static_cast<int>(place.x) % static_cast<int>(pieces.x);
        const float own = CellNoise(column, row, 3);

        // Each piece shows another part of the noise, as if cut from another sheet.
        const glm::ivec2 at(uv * static_cast<float>(pixels));
        const glm::ivec2 cut = (at + static_cast<int>(own * 997)) % pixels;
        const float patch = static_cast<float>(patches.At(cut.x, cut.y).r) / 255;

        Color color = pattern == Pattern::Checks && (row + column) % 2 ? second : first;
        if (recipe.grain > 0)
            color = Lerp(color, second, recipe.grain * SmoothStep(90, 210, streaks.At(cut.x, cut.y).r));
        if (recipe.stain > 0) color = Lerp(color, second, recipe.stain * SmoothStep(0.45f, 0.8f, patch));
        color = color.Shaded(1 + recipe.variety * (own - 0.5f) + 2 * recipe.mottle * (patch - 0.5f) +
                             recipe.speckle * (CellNoise(at.x, at.y) - 0.5f));

        const Vec2 toJoint = (0.5f - glm::abs(glm::fract(place) - 0.5f)) * metres / pieces;
        const float inJoint = Clamp01((recipe.joint / 2 - std::min(toJoint.x, toJoint.y)) / pixel + 0.5f);
        return recipe.joint > 0 ? Lerp(color, second, inJoint) : color;
    });
}

}  // namespace velmora
