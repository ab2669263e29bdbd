/*
 * Checks the two judgements of WordFilter: whether a line holds a bad word, and whether too many
 * digits have been sent. The first is asked of one filter for many lines, while the second builds
 * up inside the filter from message to message.
 */
#include <gtest/gtest.h>

#include "game/ui/WordFilter.h"

namespace velmora {
namespace {

// The rows set near misses side by side: attached punctuation hides a whole word but not a part,
// and of the lines spelled out letter by letter, only words listed for any spelling count.
TEST(WordFilter, JudgesWordsPartsAndSpelledOutLines) {
    const struct {
        const char* text;
        bool flagged;
        const char* why;
    } kCases[] = {
        {"ass", true, "a whole word"},
        {"as", false, "two characters are never judged"},
        {"cu", false, "two characters are never judged"},
        {"what an ass", true, "a whole word among others"},
        {"ass!", false, "punctuation makes it another word, which no list holds"},
        {"passing class", false, "whole words inside harmless words"},
        {"shit!", true, "a part is found whatever is attached"},
        {"you sh!t", true, "a part written with a symbol"},
        {"SHIT happens", true, "upper case"},
        {"WhAt An AsS", true, "mixed case, whole word"},
        {"n i g g e r", true, "spelled out with blanks, on the list for any spelling"},
        {"n-i*g_g|e#r!", true, "spelled out with symbols"},
        {"a s s", false, "spelled out, but only a whole word"},
        {"s h i t", false, "spelled out, but only a part"},
        {"nice line!", false, "harmless"},
        {"", false, "empty"},
        {"   ", false, "blanks only"},
        {"ナイス！", false, "Japanese"},
    };
    WordFilter filter;
    for (const auto& [text, flagged, why] : kCases) EXPECT_EQ(filter.IsBadWord(text), flagged) << text << ": " << why;
}

TEST(WordFilter, CountsDigitsAcrossMessages) {
    WordFilter once;
    EXPECT_TRUE(once.IsOverNumber("5551234"));

    // A new filter, because the digits counted so far belong to the object. Four digits pass, the
    // message without digits adds none, and four more make eight, which is over. With seven
    // refused at once above, the limit lies between five and seven.
    WordFilter twice;
    EXPECT_FALSE(twice.IsOverNumber("call 5551"));
    EXPECT_FALSE(twice.IsOverNumber("no numbers, not even five"));  // words for numbers are not counted
    EXPECT_EQ(twice.CntUseNumber, 4);
    EXPECT_TRUE(twice.IsOverNumber("then 2345"));
}

}  // namespace
}  // namespace velmora
