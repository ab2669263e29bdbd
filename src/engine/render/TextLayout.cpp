/*
 * Decodes the text, splits it at newlines, wraps each paragraph into lines, then walks the lines
 * from the top and asks Fonts for a quad per glyph. MeasureText and LayOutText share the breaking
 * and the size, so they agree. Widths and advances are in ems until multiplied by style.size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Fonts.h"

namespace velmora {
namespace {

struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;  // ems
};

bool isJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

// English breaks after a blank. Japanese breaks anywhere, except before a closing mark or after an opening one.
bool canBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U" 、。，．・：；？！ー）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.)!?";
    constexpr std::u32string_view kNeverLast = U"（「『【(";
    // In a run of blanks only its end is a break, so a wrapped line never starts with a blank.
    if (after == U' ') return false;
    if (before == U' ') return true;
    return (isJapanese(before) || isJapanese(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

// Takes as much of the paragraph as fits, and at least one character.
Line takeLine(std::u32string_view& paragraph, const TextStyle& style) {
    Line line;
    std::size_t lastBreak = 0;
    std::size_t end = 0;
    for (float width = 0; end < paragraph.size(); ++end) {
        if (end > 0 && canBreakBetween(paragraph[end - 1], paragraph[end])) lastBreak = end;
        width += line.glyphs.emplace_back(Fonts::Current().Find(paragraph[end], style.face)).advance;
        // A blank may hang over the edge. The 0.01 absorbs rounding, so text wrapped at its own
        // measured width stays whole.
        if (end > 0 && paragraph[end] != U' ' && width * style.size > style.wrapWidth + 0.01f) {
            // With every advance 1 em, size 10 and wrapWidth 40, "ab cd" overflows at d and goes
            // back to c. With no break to go back to, the word is cut before the character that
            // overflowed.
            if (lastBreak > 0) end = lastBreak;
            break;
        }
    }

    // Blanks at a break belong to neither line.
    std::size_t shown = end;
    while (end < paragraph.size() && shown > 0 && paragraph[shown - 1] == U' ') --shown;
    // Drops the glyphs measured past the break as well, hence the width is added up afresh.
    line.glyphs.resize(shown);
    for (const Glyph& glyph : line.glyphs) line.width += glyph.advance;
    paragraph.remove_prefix(end);
    return line;
}

std::vector<Line> breakIntoLines(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Line> lines;
    // The <= gives empty text, or the end of text after a final newline, a blank line. sizeOf
    // relies on there being at least one.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        std::u32string_view paragraph = std::u32string_view(characters).substr(start, end - start);
        do lines.push_back(takeLine(paragraph, style));
        while (!paragraph.empty());
        start = end + 1;
    }
    return lines;
}

Vec2 sizeOf(const std::vector<Line>& lines, const TextStyle& style) {
    return Vec2(std::ranges::max_element(lines, {}, &Line::width)->width,
                static_cast<float>(lines.size()) * style.lineSpacing) *
           style.size;
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    return sizeOf(breakIntoLines(text, style), style);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    constexpr float kLargestEm = 240;  // pixels; larger text is drawn from these, enlarged
    const std::vector<Line> lines = breakIntoLines(text, style);
    TextLayout layout{.size = sizeOf(lines, style)};
    // At size 480 and scale 1 this becomes 0.5, so glyphs are rasterised at 240.
    pixelsPerUnit = std::min(pixelsPerUnit, kLargestEm / style.size);

    const float lineHeight = style.lineSpacing * style.size;
    float middle = layout.size.y - lineHeight / 2;
    for (const Line& line : lines) {
        // Left, Center and Right count as 0, 1 and 2, giving none, half or all of the spare width;
        // their order matters.
        float pen = (layout.size.x - line.width * style.size) * static_cast<float>(style.align) / 2;
        for (const Glyph& glyph : line.glyphs) {
            GlyphQuad quad = Fonts::Current().Draw(glyph, style.size * pixelsPerUnit, style.outline * pixelsPerUnit);
            const Vec2 origin(pen, middle - glyph.baseline * style.size);
            quad.box = {origin + quad.box.min / pixelsPerUnit, origin + quad.box.max / pixelsPerUnit};
            if (quad.sheet) layout.glyphs.push_back(std::move(quad));
            pen += glyph.advance * style.size;
        }
        middle -= lineHeight;
    }
    return layout;
}

}  // namespace velmora
