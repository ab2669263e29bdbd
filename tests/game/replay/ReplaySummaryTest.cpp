/*
 * Checks the line of text and the level that Summarise derives from a 500-frame ride. Both tests
 * run a table of rides through it with the tricks defined in trickOf. The first passes no landings
 * or player details and reads the detail, and the second passes no motions and reads the level.
 */
#include <map>

#include <gtest/gtest.h>

#include "game/data/TrickInfo.h"
#include "game/replay/ReplaySummary.h"

namespace velmora {
namespace {

using enum TrickInfo::TrickType;

// The table is built on the first call and lives until the program ends, so the pointers stay
// valid. An unknown id gives null.
const TrickInfo* trickOf(int id) {
    static const std::map<int, TrickInfo> kTricks = [] {
        std::map<int, TrickInfo> tricks;
        const auto add = [&tricks](int id, TrickInfo::TrickType type, const char* name) {
            TrickInfo& t = tricks[id];
            t.ID = id;
            t.Type = type;
            t.Name = name;
        };
        add(1, FLIP, "KICKFLIP");
        add(60, NOLLIE, "HEELFLIP");
        add(110, OTHER, "OLLIE");
        add(105, GRAB, "INDY");
        add(123, GRIND, "50-50 GRIND");
        add(128, GRIND, "BOARD SLIDE");
        return tricks;
    }();
    const auto found = kTricks.find(id);
    return found == kTricks.end() ? nullptr : &found->second;
}

TEST(ReplaySummary, TheDetailNamesEachMotionAndTrickOnceInTheOrderRidden) {
    // IdleHigh, Air and Rand leave no word, and Running2 is shortened to Run. Three pushes in a
    // row are named once, but a push after other tricks is named again. A nollie trick has its
    // type put before its name. The same trick at frames 499 and 500 appears once.
    const struct {
        std::vector<int> f_mots;
        std::vector<std::string> mots;
        std::vector<int> f_tricks, tricks;
        const char* detail;
    } kCases[] = {
        {{1, 50}, {"IdleHigh", "Air"}, {}, {}, ""},
        {{1, 10, 60, 90}, {"IdleHigh", "Push", "Push", "Push"}, {}, {}, "Push"},
        {{1, 10, 30, 200}, {"IdleHigh", "Running2", "RunJump", "Rand"}, {}, {}, "Run - RunJump"},
        {{1, 10, 200},
         {"IdleHigh", "Push", "Push"},
         {100, 150},
         {60, 123},
         "Push - NOLLIE HEELFLIP - 50-50 GRIND - Push"},
        {{1, 5}, {"IdleHigh", "Coffin"}, {499, 500}, {1, 1}, "Coffin - KICKFLIP"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Summarise(500, c.f_mots, c.mots, c.f_tricks, c.tricks, {}, {}, trickOf, {}).detail, c.detail);
    }
}

TEST(ReplaySummary, TheLevelAddsTheOutfitTheTricksAndTheLandings) {
    using Player = ReplaySummary::Player;
    // An empty ride is level 1, and an ollie or a board slide adds nothing. A grab adds 1 and a
    // flip 2, so tricks 1 and 105 together give 4. Landings at frames 50 and 100 do not count, but
    // later ones do. The login bonus starts at 11, not at 10.
    const struct {
        std::vector<int> tricks;
        std::vector<int> f_smoothes, smoothes;
        Player player;
        int level;
    } kCases[] = {
        {{}, {}, {}, {}, 1},
        {{110, 128}, {50, 100}, {2, 2}, {.loginCount = 10}, 1},
        {{105}, {}, {}, {}, 2},
        {{60}, {}, {}, {}, 3},
        {{1, 105}, {}, {}, {}, 4},
        {{123}, {}, {}, {}, 3},
        {{}, {50, 101, 300}, {2, 1, 2}, {}, 3},
        {{}, {}, {}, {.wearIsDefault = false}, 2},
        {{}, {}, {}, {.wearIsDefault = false, .wearIsUnlocked = true}, 3},
        {{}, {}, {}, {.parkMoves = 51}, 3},
        {{}, {}, {}, {.loginCount = 11}, 2},
        {{1, 123},
         {200},
         {2},
         {.wearIsDefault = false, .wearIsUnlocked = true, .inVisitedPark = true, .loginCount = 11},
         13},
    };
    for (const auto& c : kCases) {
        std::vector<int> stamps;
        // One stamp for each trick, 20, 21 and so on, since the two lists must be equally long.
        for (std::size_t i = 0; i < c.tricks.size(); ++i) stamps.push_back(int(20 + i));
        EXPECT_EQ(Summarise(500, {}, {}, stamps, c.tricks, c.f_smoothes, c.smoothes, trickOf, c.player).customLevel,
                  c.level)
            << testing::PrintToString(c.tricks) << " " << testing::PrintToString(c.f_smoothes);
    }
}

}  // namespace
}  // namespace velmora
