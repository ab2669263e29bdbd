/*
 * Compares the text, date, language and two-key table helpers with literal results, mostly through
 * plain calls that need no setup. Inputs to be refused run in loops that print the failing text or
 * number. The language test is the one with shared state: it builds a Sandbox for a Japanese
 * device, then changes Lang on the DB singleton.
 */
#include <gmock/gmock.h>

#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Language.h"
#include "game/data/MultiKeyDictionary.h"
#include "game/data/TextTools.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(TextTools, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" 42\t"), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // 2147483648 is one above INT32_MAX. Blanks may stand around a number, as in the first check,
    // but not inside it.
    for (const char* bad : {"", " ", "+", "+-1", "1,000", "2147483648", "12abc", "1.0", "1 2"}) {
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParseFloat("2.5E+02"), 250.f);
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(-2), "-2");
}

TEST(TextTools, ListsKeepEmptyPiecesAndRefuseBadItems) {
    EXPECT_THAT(Split("/a//", '/'), ElementsAre("", "a", "", ""));
    EXPECT_EQ(Join(Split("/a//", '/'), '/'), "/a//");

    // Starting from 7,7 shows a half-done write: "1,x" has a good first item, yet neither value
    // may change.
    std::array values{7, 7};
    for (const char* bad : {"", "1", "1,x", "1,2,"}) EXPECT_FALSE(ParseIntListInto(bad, values)) << bad;
    EXPECT_EQ(IntListText(values), "7,7");
    // The third item has no place in the array and is dropped, not refused.
    EXPECT_TRUE(ParseIntListInto("3,-1,0", values));
    EXPECT_EQ(IntListText(values), "3,-1");
}

TEST(TextTools, EncodingsReplaceWhatIsNotValid) {
    EXPECT_EQ(ToUtf16("a板🛹"), u"a板🛹");
    EXPECT_EQ(FromUtf16(u"a板🛹"), "a板🛹");
    // Each half of a surrogate pair without its partner becomes one U+FFFD.
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'a', 0xDC00}), "\uFFFDa\uFFFD");
    // E6 9D begins a three-byte character that is cut off; the two bytes together give one U+FFFD.
    EXPECT_EQ(ValidUtf8("a\xFFz\xE6\x9D"), "a\uFFFDz\uFFFD");
}

TEST(DateText, WritesAndReadsBothForms) {
    const UtcTime time = std::chrono::sys_days(2019y / 2 / 1) + 13h + 4min + 5s;
    // Milliseconds are cut off, not rounded up to 06.
    EXPECT_EQ(DateTimeText(time + 999ms), "02/01/2019 13:04:05");
    EXPECT_EQ(ParseUtcTime("02/01/2019 13:04:05"), time);
    EXPECT_EQ(ParseUtcTime("2019-02-01 13:04:5"), time);
    for (const char* bad : {"", "02/30/2019 00:00:00", "02/01/2019 24:00:00", "02/01/2019 00:00:00x", "02/01/2019 1"}) {
        EXPECT_EQ(ParseUtcTime(bad), std::nullopt) << bad;
    }

    // The digits read 2019 02 01 13 04 05 007.
    EXPECT_EQ(TimeStamp(time + 7ms), 20190201130405007);
    EXPECT_EQ(ParseTimeStamp(20190201130405007), time + 7ms);
    for (const std::int64_t bad : {0L, -1L, 20191301130405007L, INT64_MAX}) EXPECT_FALSE(ParseTimeStamp(bad)) << bad;
}

TEST(Language, AnythingButJapaneseIsEnglish) {
    Sandbox sandbox({.device = {.language = SystemLanguage::Japanese}});
    EXPECT_EQ(Localized("Yes", "はい"), "はい");
    const LocalTime time(std::chrono::sys_days(2019y / 2 / 1).time_since_epoch() + 13h + 4min + 5s);
    EXPECT_EQ(ShownDateTime(time), "2019/02/01 13:04:05") << "year first";
    DB::instance().Lang = "pt";
    EXPECT_EQ(Localized("Yes", "はい"), "Yes");
    EXPECT_EQ(ShownDateTime(time), "02/01/2019 13:04:05");
}

TEST(MultiKeyDictionary, NeedsBothKeys) {
    MultiKeyDictionary<int, char, int> table;
    table[1]['a'] = 5;
    EXPECT_TRUE(table.ContainsKey(1, 'a'));
    EXPECT_FALSE(table.ContainsKey(1, 'b'));
    EXPECT_FALSE(table.ContainsKey(2, 'a'));
}

}  // namespace
}  // namespace velmora
