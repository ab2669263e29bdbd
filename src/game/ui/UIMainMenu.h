// The main menu: the buttons that lead to every other screen, and the way into a battle.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class UIController;
class Widget;

class UIMainMenu : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goMainBtns;  // the menu is open while this is shown
    Handle<Button> btnEditSkater, btnEditTrick, btnEditPark, btnGoMy, btnGoMission, btnGoOther, btnGoOnline;
    Handle<Button> btnClass, btnSetting, btnVisitor, btnEx;
    Handle<Widget> rectSide;  // holds those four
    Handle<Label> txClass, txVisitor, txEx;

    Handle<Object> goInfoVisit;
    Handle<Label> txInfoVisit;
    Handle<Button> btnCloseInfoVisit;

    void Init();
    void ShowBtns(bool isShow);
    bool IsActive() const;
    // Away from the own park, the way back takes the place of one of the other ways. `idm` as in DB::ParkID.
    void SwitchMainBtns(int idm);

    void SetExOnBtn();
    void SetClassOnBtn(const std::string& c);
    void SetVisitorOnBtn(int v);
    // Tells of the visitors since the last login.
    void SetInfoVisit();

    // Opens the mission list.
    void ToGoMission();

    // Enters a battle of DB::NumBtlPlayers, after any question that is due (UIMainMenuBattle.cpp).
    void EnterBattle();

private:
    void ToEditSkater();
    void ToEditTrick();
    void ToEditPark();
    void toGoMyPark();
    void leavingARoomFirst(Action then);
    void toGoOtherPark();
    void toOnlineBattle();
    void toClass();
    void toSetting();
    void toVisitor();
    void notFromThisPark();
    void ToEx();

    // UIMainMenuBattle.cpp
    void resetBattleCount();
    void prepareBattle();
    void goBattle();
};

}  // namespace velmora
