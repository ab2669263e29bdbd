// The mission list: twenty buttons with a marker on the next mission to clear, and the pop-up of one mission, from
// which it is started or, for the long ones, ridden freely. A mission is locked until the one before it is cleared.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/DBMission.h"

namespace velmora {

class Button;
class Label;
class Thumbnail;
class UIController;
class Widget;

class UIMissionPark : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goMission;              // the list
    std::vector<Handle<Button>> btns;      // by mission id
    Handle<Widget> rectRedMarker;          // on the next mission to clear
    std::vector<Handle<Object>> goCrowns;  // by mission id, on those cleared
    std::vector<Handle<Object>> goLocks;   // by mission id, on those still locked

    void ShowMissionParks(bool isshow);
    bool IsActive() const;
};

class UIPopMissionPark : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goPop;
    Handle<Thumbnail> imgThm;
    Handle<Label> txStage, txMisScore, txTime, txReward, txRecord;
    Handle<Object> goCrown;
    Handle<Button> btnGoMis;
    Handle<Object> goDoubleBtn;  // a timed attempt or a free ride
    Handle<Button> btnDblMis, btnDblFree;
    Handle<Object> goNoPark;  // locked
    Handle<Button> btnClose;

    void Show(int idm);
    bool IsPop() const;
    void Close();

    // The pictures, by mission id.
    static std::string PicturePath(int idm);

private:
    void onCreate() override;
    void toMission();
    void toFree();
    bool isOnline() const;
    void changePark(bool isFree);

    MissionInfo info_;
    int idTemp_ = -1;
};

// Whether the mission's best score has reached its target.
bool IsCleared(int idm);

}  // namespace velmora
