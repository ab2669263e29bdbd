// A child with the menus: taps on whatever is there, taps and drags anywhere, typing and the back key.
#include <algorithm>
#include <tuple>

#include "game/data/DB.h"
#include "journeys/RandomPlay.h"

namespace velmora {
namespace {

class RandomTaps : public RandomPlay, public testing::WithParamInterface<int> {
protected:
    RandomTaps() : RandomPlay(static_cast<std::uint64_t>(GetParam())) {}
};

TEST_P(RandomTaps, NeverThrowOverspendOrTrapThePlayer) {
    StartAsNewPlayer(GetParam());
    DB& db = DB::instance();
    db.AddExNum(700);
    db.AddX(60, true);

    // Enough that the battles, which take a hundred acts each, leave time for every other screen.
    for (int act = 1; act <= 1500; ++act) {
        // In the park, the back key would ask to quit.
        // While a mission's clock runs, there is no menu button.
        if (!IsSkating()) {
            ActAtRandom();
        } else if (CanTap("UIController.BtnMenu")) {
            Play("wait 0.2\ntap UIController.BtnMenu");
        } else {
            Play("wait 1");
        }
        ASSERT_GE(std::min({db.CurrentCoin, db.CurrentFreeX, db.CurrentChargedX, db.CurrentEx}), 0);
        if (act % 40 == 0) Leave();
    }
    for (const char* screen : {"UISetting", "UIEditSkater", "UIEx", "UIEditTrick", "UIMissionPark", "UIPopMissionPark"})
        EXPECT_TRUE(screens.contains(screen)) << screen;

    const std::tuple balances(db.CurrentCoin, db.GetTotalX(), db.CurrentEx);
    Start();
    const DB& reloaded = DB::instance();
    EXPECT_EQ(std::tuple(reloaded.CurrentCoin, reloaded.GetTotalX(), reloaded.CurrentEx), balances);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace velmora
