/*
 * Turns each pair of neighbouring points into a quad of its own, all in one sprite run that is
 * sorted, and cut off by distance, by the first point alone.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace velmora {

void LineRenderer::Submit(DrawList& list) {
    constexpr float kThinnest = 1.f / 400;  // of the picture's height
    const View& view = list.view;
    if (points.size() < 2 || Distance(view.eye, points.front()) > maxDistance) return;

    list.BeginSprites(Owner().GetLayer(), points.front(), {.onTop = onTop});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1];
        const Vec3 to = points[i];
        const auto halfWidthAt = [&](Vec3 point) {
            // The least width is 2.7 pixels in a picture 1080 high, and one pixel at 400 or below.
            const float drawn = std::max(width, view.PixelSizeAt(point) * std::max(view.size.y * kThinnest, 1.f));
            return Normalized(Cross(to - from, view.Facing(point))) * (drawn / 2);
        };
        const Vec3 atFrom = halfWidthAt(from);
        const Vec3 atTo = halfWidthAt(to);
        // Goes round the quad; swapping the last two corners would twist it.
        list.AddSprite({from - atFrom, from + atFrom, to + atTo, to - atTo}, color);
    }
}

}  // namespace velmora
