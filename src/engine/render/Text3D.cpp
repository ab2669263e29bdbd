/*
 * Lays the text out in pixels at a fixed em, keeps that layout, and scales it into the world on
 * each Submit. Outlines are added before the letters, which therefore lie over them.
 */
#include "engine/render/Text3D.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

constexpr float kEm = 48;  // pixels; the glyphs are rasterised once, at this size, however near the text comes

}  // namespace

void Text3D::Submit(DrawList& list) {
    if (text.empty() || Distance(list.view.eye, Owner().Position()) > maxDistance) return;
    layOut();
    // Fades with the text: an outline of 0.9 under text of 0.5 gives 0.45.
    addGlyphs(list, outlines_, outlineColor.WithAlpha(outlineColor.a * color.a));
    addGlyphs(list, letters_, color);
}

void Text3D::layOut() {
    const TextStyle style{.face = face, .size = kEm, .outline = outline * kEm};
    // Size, anchor and colours aren't compared, as they are applied on drawing; they can change
    // every frame without a new layout.
    if (text == laidOutText_ && style == laidOutStyle_) return;
    laidOutText_ = text;
    laidOutStyle_ = style;
    letters_ = LayOutText(text, {.face = face, .size = kEm});
    outlines_ = outline > 0 ? LayOutText(text, style) : TextLayout();
}

void Text3D::addGlyphs(DrawList& list, const TextLayout& layout, Color tint) const {
    const Mat4& matrix = Owner().DrawMatrix();
    const auto place = [&](float x, float y) {
        // With size 0.3 a pixel of the layout is 0.3 / 48 = 0.00625 units.
        return TransformPoint(matrix, Vec3((Vec2(x, y) - anchor * layout.size) * (size / kEm), 0));
    };

    const Texture* sheet = nullptr;
    for (const GlyphQuad& glyph : layout.glyphs) {
        // A batch has one texture, so a new one begins wherever the sheet changes.
        if (std::exchange(sheet, glyph.sheet.get()) != glyph.sheet.get()) {
            list.BeginSprites(Owner().GetLayer(), Vec3(matrix[3]), {.texture = glyph.sheet, .onTop = onTop});
        }
        const auto [min, max] = glyph.box;
        list.AddSprite({place(min.x, min.y), place(max.x, min.y), place(max.x, max.y), place(min.x, max.y)}, tint,
                       {glyph.uvMin, glyph.uvMax});
    }
}

}  // namespace velmora
