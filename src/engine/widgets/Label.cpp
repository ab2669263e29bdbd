/*
 * Turns text into glyph quads, shrinking it until it fits the widget. Paint describes what it
 * needs as a Request and calls layOut when that differs from the last one, so unchanged text
 * reuses its glyphs. Tint and colours are applied at painting and need no new layout.
 */
#include "engine/widgets/Label.h"

namespace velmora {

TextStyle Label::styleFor(float width) const {
    const TextAlign lines = align.x < 0.25f ? TextAlign::Left : align.x > 0.75f ? TextAlign::Right : TextAlign::Center;
    return {face, size, lines, lineSpacing, wraps ? width : kInfinity, outline};
}

float Label::PreferredWidth() const {
    return MeasureText(text, styleFor(kInfinity)).x;
}

float Label::PreferredHeight(float width) const {
    return MeasureText(text, styleFor(width)).y;
}

void Label::layOut() {
    constexpr float kSmallest = 8;  // units
    TextStyle style = laidOut_.style;
    // At size 36 and a line spacing of 1.3 the height may exceed the room by 10.8 units, and 0.01
    // more for rounding.
    const auto fits = [&] {
        // The space above the first line and below the last may hang over.
        const Vec2 needed = MeasureText(text, style) - Vec2(0.01f, (lineSpacing - 1) * style.size + 0.01f);
        return needed.x <= laidOut_.room.x && needed.y <= laidOut_.room.y;
    };
    while (style.size > kSmallest && !fits()) style.size *= 0.95f;

    // The outline is laid out first, at the size that was found, then the same style without it
    // gives the letters.
    outlines_ = outline > 0 ? LayOutText(text, style, laidOut_.scale) : TextLayout();
    style.outline = 0;
    letters_ = LayOutText(text, style, laidOut_.scale);
}

void Label::Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) {
    if (Request request{text, styleFor(frame.size.x), frame.size, frame.canvasScale}; request != laidOut_) {
        laidOut_ = std::move(request);
        layOut();
    }

    // The spare room is shared out by align: 120 units of text in 200 at 0.5 starts at 40.
    const Vec2 corner = (frame.size - letters_.size) * align;
    const auto add = [&](const TextLayout& layout, Color ink) {
        for (const GlyphQuad& glyph : layout.glyphs) {
            // On whole pixels a glyph is as sharp as it was drawn. The nudge keeps one line's glyphs rounding alike.
            OverlayQuad quad = quadOf(frame, {corner + glyph.box.min, corner + glyph.box.max}, ink, glyph.sheet,
                                      glyph.uvMin, glyph.uvMax);
            const Vec2 snap = glm::round(quad.corners[0].position + 0.013f) - quad.corners[0].position;
            // A widget that is turned or squeezed is left unsnapped. Otherwise all four corners
            // move alike, which keeps the glyph's size.
            if (frame.xAxis == Vec2(frame.canvasScale, 0)) {
                for (OverlayCorner& point : quad.corners) point.position += snap;
            }
            quads.push_back(std::move(quad));
        }
    };
    add(outlines_, outlineColor * tint);
    add(letters_, color * tint);

    const Vec2 end = corner + letters_.size * anchor::kRight;
    if (showsCaret)
        quads.push_back(quadOf(frame, {end + Vec2(0.05f, -0.5f) * size, end + Vec2(0.12f, 0.5f) * size}, color * tint));
}

}  // namespace velmora
