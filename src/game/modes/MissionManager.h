// A timed score attack on a mission park: three seconds of count-down, the time limit, and then the result, the EX
// reward with what it does for the queued tricks, and the way back to the mission list. One attempt at a time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/DBMission.h"

namespace velmora {

class Button;
class Label;
class UIController;
class UITrickBar;

class MissionManager : public Component {
public:
    // NONE: no attempt. FREE: riding a mission park freely, with no clock.
    enum class PhaseMission { NONE, COUNT, ONTIME, FINISH, RECORD, ACHIEVE, END, FREE };

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goTimer;
    Handle<Label> txLastSec;
    Handle<Label> txCountDown;  // "3", "2", "1", "START", and the last three seconds
    Handle<Object> goFinish, goTxFinish, goTxSuccess, goTxFailed;
    Handle<Label> txRecord, txMisScore;
    Handle<Button> btnNext;
    Handle<Object> goExTrick;
    Handle<Label> txAchieve, txHaveEx;
    std::vector<Handle<UITrickBar>> tableTricks;  // the eight queued tricks
    Handle<Button> btnAchieve, btnEnd;
    Handle<Object> goToTrick, goTxToJa, goTxToEn;  // the way to the trick list after a poor try
    Handle<Button> btnToYes, btnToNo;

    PhaseMission CurrentPhase = PhaseMission::NONE;

    void StartMission(const MissionInfo& mi);
    // Ends a running attempt at once. In the count-down it only puts the skater back at the start.
    void EndMission();
    // Leaving the mission park: an attempt ends without its reward, and its panels go.
    void Leave();
    // No attempt runs, so the menu may hold the skater still.
    bool IsWait() const;
    bool IsRunning() const { return !IsWait(); }

private:
    static constexpr float kCountDown = 3;  // s of "3", "2", "1"; "START" stands for one more
    static constexpr float kFinishCaption = 2;

    void onFrame() override;

    void countDown(float elapsed);
    void onTime(float elapsed);
    void finish();
    void hidePanels();
    void showRecord();
    void toAchieve();
    void takeReward();
    void toEnd();
    void showTrickPrompt();
    void endAndShowMissions(bool isNoAd);
    void fillTricks();

    float startSec_ = 0;
    float missionSec_ = 0;
    MissionInfo info_;
    int preRecord_ = 0;
    int record_ = 0;
    int reward_ = 0;
    bool isFirstTry_ = false;
    bool isFirstClear_ = false;
};

}  // namespace velmora
