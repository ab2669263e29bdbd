/*
 * Turns board positions into trick names in two steps: GrindTrickOf gives an index, and the table
 * from MakeTrickTable gives the name stored there.
 */
#include <gtest/gtest.h>

#include "game/data/TrickInfo.h"
#include "game/skater/GrindTricks.h"

namespace velmora {
namespace {

TEST(GrindTricks, AreNamedByTheAngleTheManualAndTheEndThatTouches) {
    constexpr auto kLevel = Skater::kNoManual, kTail = Skater::kTailManual, kNose = Skater::kNoseManual;
    // Without an initializer, kFree compiles only while each BoardEnd member has a default value.
    constexpr BoardEnd kFree, kOn{.onRail = true}, kOverTheLedge{.onObstacle = true};
    // Neighbouring rows pin the limits: with the nose manual, 0.9 is still a K GRIND and 0.91 a
    // NOSE BLUNT, and with the second end on the rail the name changes between 0.95 and 0.96.
    const std::pair<BoardOnRail, const char*> kCases[] = {
        {{0.25f, 0.4f, kLevel, kOn, kFree}, "50-50 GRIND"},
        {{0, 0, kTail}, "5-0 GRIND"},
        {{0, 0, kNose}, "NOSE GRIND"},
        {{1, 0.2f, kLevel, kOn, kFree}, "BOARD SLIDE"},
        {{0.9f, 0.1f, kNose}, "K GRIND"},
        {{0.91f, 0.1f, kNose}, "NOSE BLUNT"},
        {{0.5f, 0.4f, kTail, kOverTheLedge, kOn}, "SALAD / SUSKI  GRIND"},
        {{1, 0.4f, kTail, kFree, kOn}, "TAIL BLUNT"},
        {{1, 0.4f, kLevel, kFree, kOn}, "TAIL SLIDE"},
        {{1, 0.4f, kLevel, kOverTheLedge, kOn}, "BOARD SLIDE"},
        {{0.95f, 0.4f, kNose, kFree, kOn}, "FEEBLE / SMITH  GRIND"},
        {{0.96f, 0.4f, kNose, kFree, kOn}, "TAIL SLIDE"},
        {{0.5f, 0.4f, kTail, kOn, kFree}, "WILLY GRIND"},
        {{0.5f, 0.4f, kLevel, kOn, kFree}, "NOSE SLIDE"},
        {{1, 0.4f, kNose, kOn, kOn}, "BOARD SLIDE"},
    };
    const std::vector<TrickInfo> table = MakeTrickTable();
    // at() throws for an index outside the table, so a bad index fails the test.
    for (const auto& [board, name] : kCases) EXPECT_EQ(table.at(GrindTrickOf(board)).Name, name);
}

}  // namespace
}  // namespace velmora
