// The battle scene's clock. Before the battle it is the waiting clock that makes the master add a bot now and then
// while the roster fills; in the battle it shows the count-down, "GO!", the seconds left, the red last seconds and
// "FINISH!", and fires the battle's hooks at those moments, each once however long a frame is.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Label;
class Widget;

class TimeManager : public Component {
public:
    static constexpr float kMaxTime = 63.4f;  // s: a count-down of 3.4 and a minute of play
    static constexpr float kEndAfterFinish = 3;

    // ---- Set by the scene ----

    Handle<Object> goTimer;  // the seconds-left display
    Handle<Label> txLastSec, txCountDown;
    Handle<Widget> rectLocatorTeam;  // where the seconds left stand in three against three

    // ---- Set by the battle ----

    Action ActBattleWait;  // the wait tick, on the master
    Action ActBattleGo, ActOnFinish, ActEndFinish;

    int LastSec = 0;  // whole seconds left, rounded up
    float LastSecFloat = 0;

    void StartTimer();
    // Arms the waiting clock from now: its next tick comes one wait span later.
    void battleParkIn();
    bool IsOnBattle() const;
    void SetWideReso(float margin);
    void Pause();
    void Restart();

private:
    void onFrame() override;
    void waitingStep();
    void battleStep();

    float startSec = 0, nowSec = 0, pauseSec = 0;
    bool onTime = false;
    float battleInTime = 0;  // of the latest entry; 0 when the waiting clock is disarmed
    float maxOneWait = 5;
    bool fired[3]{};  // GO, FINISH, END
};

}  // namespace velmora
