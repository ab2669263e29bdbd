/*
 * Draws a plate from one small corner texture, mirrored into the four corners and stretched along
 * the edges. Paint turns the style into whole pixels, and cornerTexture makes the picture for that
 * shape or returns the one it kept. The texture holds white with varying alpha, so plates of
 * different colours share it.
 */
#include "engine/widgets/Plate.h"

#include <algorithm>
#include <map>

namespace velmora {
namespace {

// In whole pixels.
struct CornerShape {
    int side;    // of the picture
    int margin;  // outside the plate's edge, for the soft edge
    int radius;
    int strokeHalves;
    int blur;

    auto operator<=>(const CornerShape&) const = default;
};

// The top left corner. Its last row and column are those of the straight edges.
TexturePtr cornerTexture(const CornerShape& shape) {
    constexpr std::size_t kMostKept = 256;
    auto& made = Launch::Current().Service<std::map<CornerShape, TexturePtr>>();
    // Cleared before the lookup below, since clearing later would leave `texture` dangling.
    // Textures still in use live on through their shared pointers.
    if (made.size() > kMostKept) made.clear();
    TexturePtr& texture = made[shape];
    if (texture) return texture;

    const auto radius = static_cast<float>(shape.radius);
    const float softness = static_cast<float>(shape.blur) / 2 + 0.7f;
    Image image(shape.side, shape.side);
    for (int y = 0; y < shape.side; ++y) {
        for (int x = 0; x < shape.side; ++x) {
            // Measured from the centre of the corner's arc, positive towards the outside.
            const Vec2 out = Vec2(shape.margin + shape.radius) - (Vec2(x, y) + 0.5f);
            // How far inside the edge the pixel is. With a radius of 10, a pixel at (6, 8) has
            // depth 0 and is half covered.
            const float depth = radius - Length(glm::max(out, 0.f)) - std::min(std::max(out.x, out.y), 0.f);
            float cover = SmoothStep(-softness, softness, depth);
            // Taking away the same shape, drawn in by the stroke's width, leaves the border.
            if (shape.strokeHalves > 0)
                cover -= SmoothStep(-softness, softness, depth - static_cast<float>(shape.strokeHalves) / 2);
            image.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(RoundToInt(cover * 255))};
        }
    }
    return texture = std::make_shared<Texture>("corner", std::move(image),
                                               TextureOptions{TextureWrap::Clamp, /*mipmaps=*/false});
}

}  // namespace

// In nine pieces, so that the corners keep their shape and the large middle needs no texture.
void Plate::Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) {
    if (!(frame.size.x > 0 && frame.size.y > 0)) return;
    const float scale = frame.canvasScale;
    const auto colorAt = [&](float y) {
        return Lerp(bottom.value_or(color), color, (y - offset.y) / frame.size.y) * tint;
    };
    const auto add = [&](const Rect& box, const TexturePtr& texture, Vec2 uvMin, Vec2 uvMax) {
        if (box.IsEmpty()) return;
        OverlayQuad& quad = quads.emplace_back(quadOf(frame, box, colorAt(box.min.y), texture, uvMin, uvMax));
        // Corners 1 and 2 are the upper ones, as quadOf orders them.
        quad.corners[1].color = quad.corners[2].color = colorAt(box.max.y);
    };
    if (radius == 0 && stroke == 0 && blur == 0) return add({offset, offset + frame.size}, nullptr, {}, {});

    // An infinite radius ends as half the shorter side: 200 by 60 units at a scale of 2 gives 60
    // pixels.
    CornerShape shape{.radius = FloorToInt(std::min({radius, frame.size.x / 2, frame.size.y / 2}) * scale),
                      .strokeHalves = RoundToInt(stroke * scale * 2),
                      .blur = RoundToInt(blur * scale)};
    shape.margin = shape.blur / 2 + 1;
    shape.side = shape.margin + std::max(shape.radius, shape.strokeHalves / 2 + shape.margin) + 1;
    const TexturePtr corner = cornerTexture(shape);

    const float side = static_cast<float>(shape.side) / scale;
    const Vec2 low = offset - static_cast<float>(shape.margin) / scale;
    const Vec2 high = offset + frame.size + static_cast<float>(shape.margin) / scale;
    const Vec2 middle = (low + high) / 2.f;
    // On a plate too small for two whole corners the cuts meet in the middle, so corners never
    // overlap and the empty pieces between them are dropped by `add`.
    const Vec2 cuts[] = {low, glm::min(low + side, middle), glm::max(high - side, middle), high};
    const Vec2 inner = (cuts[1] - low) / side;
    // Back to 0 at the far side, which mirrors the corner. The middle strips stay on its last row
    // or column.
    const Vec2 uvs[] = {{}, inner, inner, {}};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool isMiddle = x == 1 && y == 1;
            if (isMiddle && stroke > 0) continue;
            add({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, isMiddle ? nullptr : corner,
                {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y});
        }
    }
}

}  // namespace velmora
