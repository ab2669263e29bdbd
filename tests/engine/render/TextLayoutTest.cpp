/*
 * Checks text layout by measured size and glyph count: where lines wrap, and what becomes of bytes
 * that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

TEST(TextLayout, LinesBreakWhereEachLanguageAllows) {
    const Sandbox sandbox;
    // At size 10, four full-width characters fit in 46. The full stop may not open a line, so え
    // moves down with it.
    const std::pair<const char*, const char*> cases[] = {
        {"kick flip to  manual", "kick flip\nto\nmanual"},
        {"通信に失敗しました", "通信に失\n敗しまし\nた"},
        {"あいうえ。お", "あいう\nえ。お"},
        {"WWWWWWW", "WWWW\nWWW"},
    };
    for (const auto& [text, broken] : cases) {
        EXPECT_EQ(MeasureText(text, {.size = 10, .wrapWidth = 46}), MeasureText(broken, {.size = 10})) << text;
    }
}

TEST(TextLayout, EveryCharacterGetsAGlyphAtAnyScale) {
    const Sandbox sandbox;
    // \xff never occurs in UTF-8 and \xe3 lacks its two following bytes, so each gets one glyph: 3
    // + 2 = 5.
    const char* text = "Aあ★\xff\xe3";
    const TextLayout small = LayOutText(text, {}, 0.5f);
    EXPECT_EQ(small.glyphs.size(), 5u);
    EXPECT_NE(small.glyphs[2].uvMin, small.glyphs[3].uvMin) << "the star is not a replacement mark";

    const TextLayout huge = LayOutText(text, {}, 100);
    EXPECT_EQ(huge.glyphs.size(), 5u);
    EXPECT_EQ(huge.size, small.size);
}

}  // namespace
}  // namespace velmora
