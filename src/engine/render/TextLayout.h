// Turns UTF-8 text, English or Japanese, into glyph quads. It needs no OpenGL.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace velmora {

enum class Typeface { Regular, Bold, Heavy, Icons };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    Typeface face = Typeface::Regular;
    float size = 32;  // the height of the em square, in the caller's units
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1.3f;     // ems from one line to the next
    float wrapWidth = kInfinity;  // longer lines break between words, or between Japanese characters
    float outline = 0;            // units by which the glyphs are fattened, for drawing behind the plain ones

    bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
    Rect box;          // in the caller's units, y up, with the block's bottom left corner at (0, 0)
    Vec2 uvMin;        // at box.min
    Vec2 uvMax;        // at box.max
    TexturePtr sheet;  // white, with the glyph's coverage as alpha
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vec2 size;  // of the block: its widest line, and all its lines
};

// Glyphs are rasterised for `pixelsPerUnit`, so that they are sharp at that scale; the layout does not depend on it.
// Bytes that are not UTF-8, and characters that no font has, show as a replacement mark.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float pixelsPerUnit = 1);

// The size that LayOutText would give, without rasterising anything.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

}  // namespace velmora
