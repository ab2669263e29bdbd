/*
 * Sends random taps, drags, typing and back keys to the game as script lines, and finds the way
 * back to skating afterwards. ActAtRandom makes one act per call from the seeded dice, while Leave
 * repeats single steps until the ollie button can be tapped. Both act through Do, which keeps the
 * script for the failure message, and use plain Play for looking and waiting, so that these don't
 * crowd out the acts.
 */
#include "journeys/RandomPlay.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/modes/MissionManager.h"

namespace velmora {

bool RandomPlay::IsAskedToQuit() {
    // The button alone is not enough, as other questions may offer it too; the text, in either
    // language, tells them apart.
    return CanTap("UIDialog.btnNo") && (Shows("quit this app") || Shows("ゲームを終了しますか"));
}

bool RandomPlay::IsAttemptTimed() {
    using enum MissionManager::PhaseMission;
    const auto* missions = Scene::Current().FindComponent<MissionManager>();  // none in a battle
    if (!missions) return false;
    const MissionManager::PhaseMission phase = missions->CurrentPhase;
    return phase == COUNT || phase == ONTIME || phase == FINISH;
}

nlohmann::json RandomPlay::Do(const std::string& script) {
    // Noted before it is played, so a script that throws is still the last line of the trail.
    Note(script);
    return Play(script);
}

void RandomPlay::Note(const std::string& line) {
    constexpr std::size_t kKept = 150;
    trail_.push_back(line);
    if (trail_.size() > kKept) trail_.pop_front();
}

std::string RandomPlay::Trail() const {
    std::string trail = "the last commands:\n";
    for (const std::string& script : trail_) trail += script + "\n";
    return trail;
}

std::string RandomPlay::AnyPoint() {
    return fmt::format("{} {}", dice.Range(0, 1280), dice.Range(0, 720));
}

void RandomPlay::ActAtRandom() {
    // The back key asks to quit whenever nothing else is open, also behind a mission's result.
    if (IsAskedToQuit()) return void(Do("tap UIDialog.btnNo"));
    const std::vector<std::string> widgets = Play("state")["widgets"];
    const float roll = dice.Value();

    // With no widgets on show, a roll below 0.7 falls through to the plain touch: 0.35 then
    // touches a random point.
    if (roll < 0.7f && !widgets.empty()) {
        const std::string& widget = widgets[dice.Range(0, static_cast<int>(widgets.size()))];
        // "UISkate.btnOllie" is kept as "UISkate"; a name without a dot is kept whole.
        screens.insert(widget.substr(0, widget.find('.')));
        Do("tap " + widget);
    } else if (roll < 0.8f) {
        Do("touch 1 down " + AnyPoint() + "\ntouch 1 up");
    } else if (roll < 0.88f) {
        Do("touch 1 down " + AnyPoint() + "\ntouch 1 move " + AnyPoint() + "\ntouch 1 up");
    } else if (roll < 0.92f) {
        Do(Input::Current().isTyping ? "type x y" : "wait 1");
    } else {
        Do("back");
    }
}

void RandomPlay::Leave() {
    constexpr const char* kMissionSteps[] = {
        "MissionManager.btnToNo", "MissionManager.btnEnd", "MissionManager.btnAchieve", "MissionManager.btnNext",
        "UIEditPark.btnEnd",      "UIBattle.btnEnd",       "UIBattle.t_btnEnd"};
    for (int tries = 0; tries < 30 && !IsSkating(); ++tries) {
        const auto step = std::ranges::find_if(kMissionSteps, [this](const char* w) { return CanTap(w); });
        // Comes before the general yes below, which would otherwise agree to quit.
        if (IsAskedToQuit()) {
            Do("tap UIDialog.btnNo");
        } else if (step != std::end(kMissionSteps)) {
            Do(std::string("tap ") + *step);
        } else if (CanTap("UIDialog.btnYes") || CanTap("UIDialog.btnOk")) {
            Do(CanTap("UIDialog.btnYes") ? "tap UIDialog.btnYes" : "tap UIDialog.btnOk");
        } else if (IsAttemptTimed()) {
            Play("wait 1");
        } else {
            Do("back");
        }
        Play("wait 0.7");
    }
    // Reached after 30 rounds at most. A failed ASSERT returns only from this function, so a
    // caller that must stop has to check for the failure itself.
    ASSERT_TRUE(IsSkating()) << Play("state").dump() << "\n" << Trail();
}

}  // namespace velmora
