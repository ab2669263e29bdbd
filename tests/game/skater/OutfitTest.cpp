/*
 * Checks the path between stored outfit text and the grid of cells: the current form is read and
 * written back, the oldest form is converted, and faulty text stops part of the way. Outfits drawn
 * for bots must pass through Mend unchanged. Many results are compared as text from OutfitText, so
 * a difference shows the whole grid.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/data/NewPlayer.h"
#include "game/skater/Outfit.h"
#include "game/skater/OutfitCatalog.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using namespace outfit;

// EXPECT rather than ASSERT, because a function that returns a value can't hold a fatal assertion;
// after a failure the caller still gets the grid.
Outfit converted(std::string_view text) {
    Outfit grid;
    EXPECT_TRUE(ConvertOldOutfit(text, false, grid)) << text;
    return grid;
}

TEST(Outfit, TheDefaultIsWhatANewPlayerHasStored) {
    EXPECT_EQ(OutfitText(kDefaultOutfit), kDefaultWear);
    // The text may begin with the legacy form, closed by ",/"; both leads must give the same grid.
    for (const std::string& lead : {std::string(), std::string(kLegacyDefaultWear) + ",/"}) {
        Outfit grid;
        EXPECT_TRUE(ReadOutfit(lead + std::string(kDefaultWear), grid));
        EXPECT_EQ(grid, kDefaultOutfit);
    }
}

TEST(Outfit, ReadingChangesOnlyTheCellsThatItReaches) {
    Outfit expected = kDefaultOutfit;
    expected[kPerson].item = kWoman;
    expected[kHat] = {.item = 4, .size = 2};

    // A slash ends a cell and a comma a value, so "1/4,2" sets the person's item to 1, then the
    // hat's item to 4 and size to 2. The bad rows fail on a letter, a missing value, a seventh
    // value and a number too big for a 32-bit int. What precedes the fault stays written, and the
    // "/0" behind it is not reached.
    for (const auto& [text, isValid] : {std::pair{"1/4,2", true},
                                        {"1/4,2,x,3/0", false},
                                        {"1/4,2,/0", false},
                                        {"1/4,2,-1,-1,-1,-1,7/0", false},
                                        {"1/4,2,99999999999/0", false}}) {
        Outfit grid = kDefaultOutfit;
        EXPECT_EQ(ReadOutfit(text, grid), isValid) << text;
        EXPECT_EQ(grid, expected) << text;
    }
    EXPECT_FALSE(ReadOutfit(std::string(kDefaultWear) + "/1/1", expected));
}

TEST(Outfit, ConvertsTheOldestForm) {
    Outfit plain = kDefaultOutfit;
    plain[kInner].color2 = 5;
    plain[kOuter].size = 1;
    EXPECT_EQ(converted(kLegacyDefaultWear), plain);

    EXPECT_EQ(OutfitText(converted("1,8,9,4,0,0,7,9,3,6,4,5,9,2,2,0,1")),
              "1,-1,8,-1,0,-1/2,-1,19,1,-1,-1/1,-1,-1,-1,-1,-1/3,-1,18,-1,-1,-1/3,1,7,-1,3,5/3,1,10,3,-1,-1/"
              "1,2,22,-1,0,-1/0,-1,0,-1,-1,-1/7,-1,-1,-1,-1,-1/-1,-1,-1,-1,-1,-1/-1,-1,-1,-1,-1,-1/-1,-1,-1,-1,-1,-1");

    // The two creatures have changed places, and need only three values.
    const Outfit robot = converted("2,0,0,0,0,0,5,3");
    EXPECT_EQ(robot[kPerson], (WearInfo{.item = kRobot, .color = 3, .gala = 0}));
    EXPECT_EQ(robot[kBoard].item, 5);
    EXPECT_EQ(robot[kPants].item, kNone);
    EXPECT_EQ(converted("3,0,0,0,0,0,5,3")[kPerson].item, kSkeleton);

    // Eight values were enough for the robot but not for a human; the person is already set when
    // the conversion fails.
    Outfit cutShort;
    EXPECT_FALSE(ConvertOldOutfit("1,0,0,0,0,0,5,3", false, cutShort));
    EXPECT_EQ(cutShort[kPerson].item, kWoman);
    EXPECT_EQ(cutShort[kPants], kDefaultOutfit[kPants]);
}

TEST(Outfit, BotsDrawEveryBodyAndOnlyWhatExists) {
    const Sandbox sandbox;
    std::set<int> bodies, outers;
    // Enough draws to meet rare ones: a body drawn once in a hundred would be missing from all
    // 2000 with a chance of about two in a billion.
    for (int i = 0; i < 2000; ++i) {
        Outfit grid = kDefaultOutfit;
        DrawRandomOutfit(grid);
        bodies.insert(grid[kPerson].item);
        if (IsHuman(grid[kPerson].item)) outers.insert(grid[kOuter].item);

        Outfit mended = grid;
        Mend(mended);
        ASSERT_EQ(OutfitText(mended), OutfitText(grid));
        ASSERT_EQ(grid[kMask].item, kNone);
    }
    EXPECT_EQ(bodies, (std::set{0, 1, 2, 3, 4}));
    EXPECT_EQ(outers, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace velmora
