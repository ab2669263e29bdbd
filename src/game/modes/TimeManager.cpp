/*
 * Runs one of two clocks in each frame, chosen by onTime: the battle's while it is set, otherwise
 * the waiting one. StartTimer begins a battle and disarms the waiting clock, which therefore stays
 * quiet through a pause and after the end until battleParkIn arms it. Battle time is measured from
 * startSec, and both the texts and the hooks follow from the seconds left.
 */
#include "game/modes/TimeManager.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"

namespace velmora {
namespace {

// Indexes into `fired`, in the order in which battleStep tests them.
enum Hook { kGo, kFinish, kEnd };

constexpr int kPlaySeconds = 60;
constexpr int kLastSeconds = 3;  // shown big and red
constexpr int kEndSecond = -static_cast<int>(TimeManager::kEndAfterFinish);
constexpr float kRedFrom = 2.7f;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kFinishColor{1, 1, 1, 1};
constexpr Color kRestartColor{0, 0, 0, 1};

void fire(const Action& hook) {
    if (hook) hook();
}

}  // namespace

void TimeManager::StartTimer() {
    txCountDown->text = "3";
    txCountDown->Owner().SetActive(true);
    startSec = Time::Now();
    battleInTime = 0;
    for (bool& each : fired) each = false;
    onTime = true;
}

void TimeManager::battleParkIn() {
    battleInTime = Time::Now();
}

bool TimeManager::IsOnBattle() const {
    // The display doubles as the state: battleStep switches it on at GO and off at the end, so the
    // count-down does not turn it on.
    return goTimer->IsActive();
}

void TimeManager::SetWideReso(float margin) {
    // Both shifts are relative, so a second call moves the widgets again.
    goTimer->Require<Widget>().position.x += margin;
    rectLocatorTeam->position.x -= margin / 2;
}

void TimeManager::Pause() {
    if (!onTime) return;
    onTime = false;
    pauseSec = Time::Now();
}

void TimeManager::Restart() {
    if (onTime) return;
    onTime = true;
    txCountDown->color = kRestartColor;
    // Moves the start by the length of the pause: after 5 s of pause at second 20, the battle goes
    // on from second 20.
    startSec += Time::Now() - pauseSec;
}

void TimeManager::onFrame() {
    onTime ? battleStep() : waitingStep();
}

// Each arming brings one tick; the entry that the tick brings about arms the next.
void TimeManager::waitingStep() {
    constexpr float kShortestWait = 1, kLongestWait = 5;  // s
    if (battleInTime <= 0 || Time::Now() - battleInTime <= maxOneWait) return;
    // Disarmed before the hook runs, so that a battleParkIn called from it is not undone.
    battleInTime = 0;
    maxOneWait = Random::Range(kShortestWait, kLongestWait);
    fire(ActBattleWait);
}

// Keyed to whole seconds left, but a long frame may pass several at once: each hook is due from its second on, and
// fires once, in order.
void TimeManager::battleStep() {
    nowSec = Time::Now() - startSec;
    LastSec = static_cast<int>(std::ceil(kMaxTime - nowSec));
    Label& big = *txCountDown;
    const auto showBig = [&](bool show) { big.Owner().SetActive(show); };

    if (LastSec >= 0) txLastSec->text = std::to_string(LastSec);
    if (LastSec > kPlaySeconds) big.text = std::to_string(LastSec - kPlaySeconds);

    if (LastSec <= kPlaySeconds && !fired[kGo]) {
        fired[kGo] = true;
        big.text = "GO!";
        if (DB::instance().NumBtlPlayers == 6) goTimer->Require<Widget>().position = rectLocatorTeam->position;
        goTimer->SetActive(true);
        fire(ActBattleGo);
    }
    // When a long frame passes the whole GO second, the text set just above is cleared at once,
    // but its hook has run.
    if (LastSec < kPlaySeconds && big.text == "GO!") {
        big.text.clear();
        showBig(false);
    }
    if (LastSec >= 1 && LastSec <= kLastSeconds) {
        LastSecFloat = kMaxTime - nowSec;
        if (LastSecFloat < kRedFrom) {
            if (!big.Owner().IsActive()) {
                big.color = kRed;
                showBig(true);
            }
            // The digits share the last 2.7 s, 0.9 s each.
            big.text = LastSecFloat > 1.8f ? "3" : LastSecFloat > 0.9f ? "2" : "1";
        }
    }
    if (LastSec <= 0 && !fired[kFinish]) {
        fired[kFinish] = true;
        big.color = kFinishColor;
        big.text = "FINISH!";
        showBig(true);
        fire(ActOnFinish);
    }
    if (LastSec <= kEndSecond && !fired[kEnd]) {
        fired[kEnd] = true;
        // Cleared before the hook, so that a StartTimer called from it holds.
        onTime = false;
        big.text.clear();
        showBig(false);
        goTimer->SetActive(false);
        fire(ActEndFinish);
    }
}

}  // namespace velmora
