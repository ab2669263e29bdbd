/*
 * Draws the texture as one quad, centred in the widget.
 */
#include "engine/widgets/Picture.h"

namespace velmora {

void Picture::Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) {
    if (!texture || texture->IsEmpty()) return;
    const Vec2 pixels(texture->Width(), texture->Height());
    const Vec2 fit = frame.size / pixels;
    // A 200 by 100 texture in a 100 by 100 widget takes the smaller factor, 0.5, and becomes 100
    // by 50.
    const Vec2 size = keepsShape ? pixels * std::min(fit.x, fit.y) : frame.size;
    quads.push_back(quadOf(frame, {(frame.size - size) / 2.f, (frame.size + size) / 2.f}, color * tint, texture));
}

}  // namespace velmora
