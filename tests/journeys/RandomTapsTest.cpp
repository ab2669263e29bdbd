// A child with the menus: taps on whatever is there, taps and drags anywhere, typing and the back key.
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/modes/MissionManager.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class RandomTaps : public Journey, public testing::WithParamInterface<int> {
protected:
    bool IsSkating() { return CanTap("UISkate.btnOllie"); }
    bool IsAskedToQuit() { return CanTap("UIDialog.btnNo") && (Shows("quit") || Shows("終了")); }
    // A mission counts down, runs or has just finished, and has no buttons yet.
    static bool IsAttemptTimed() {
        using enum MissionManager::PhaseMission;
        const MissionManager::PhaseMission phase = Scene::Current().FindComponent<MissionManager>()->CurrentPhase;
        return phase == COUNT || phase == ONTIME || phase == FINISH;
    }

    void ActAtRandom() {
        // The back key asks to quit whenever nothing else is open, also behind a mission's result.
        if (IsAskedToQuit()) return void(Play("tap UIDialog.btnNo"));
        const auto point = [this] { return fmt::format("{} {}", dice.Range(0, 1280), dice.Range(0, 720)); };
        const std::vector<std::string> widgets = Play("state")["widgets"];
        const float roll = dice.Value();

        if (roll < 0.7f && !widgets.empty()) {
            const std::string& widget = widgets[dice.Range(0, static_cast<int>(widgets.size()))];
            screens.insert(widget.substr(0, widget.find('.')));
            Play("tap " + widget);
        } else if (roll < 0.8f) {
            Play("touch 1 down " + point() + "\ntouch 1 up");
        } else if (roll < 0.88f) {
            Play("touch 1 down " + point() + "\ntouch 1 move " + point() + "\ntouch 1 up");
        } else if (roll < 0.92f) {
            Play(Input::Current().isTyping ? "type x y" : "wait 1");
        } else {
            Play("back");
        }
    }

    // Whatever is open: by the back key, by saying yes but not to quitting, and through a mission's or a battle's
    // screens. The park editor's back key undoes every step first, so it is left by its own button.
    void Leave() {
        constexpr const char* kMissionSteps[] = {
            "MissionManager.btnToNo", "MissionManager.btnEnd", "MissionManager.btnAchieve", "MissionManager.btnNext",
            "UIEditPark.btnEnd",      "UIBattle.btnEnd",       "UIBattle.t_btnEnd"};
        for (int tries = 0; tries < 30 && !IsSkating(); ++tries) {
            const auto step = std::ranges::find_if(kMissionSteps, [this](const char* w) { return CanTap(w); });
            if (IsAskedToQuit()) {
                Play("tap UIDialog.btnNo");
            } else if (step != std::end(kMissionSteps)) {
                Play(std::string("tap ") + *step);
            } else if (CanTap("UIDialog.btnYes") || CanTap("UIDialog.btnOk")) {
                Play(CanTap("UIDialog.btnYes") ? "tap UIDialog.btnYes" : "tap UIDialog.btnOk");
            } else if (IsAttemptTimed()) {
                Play("wait 1");
            } else {
                Play("back");
            }
            Play("wait 0.7");
        }
        ASSERT_TRUE(IsSkating()) << Play("state").dump();
    }

    RandomSource dice{static_cast<std::uint64_t>(GetParam())};
    std::set<std::string> screens;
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
