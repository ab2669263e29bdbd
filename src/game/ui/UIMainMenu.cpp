/*
 * Leads from the main menu to the other screens and parks. Init() connects the buttons and fills
 * the labels from DB, and the setters redraw single labels later. Handlers that leave the menu
 * hide it with ShowBtns(false) and hand over to uiController, while DB::gameMode decides which
 * ways are open and whether a visit is saved. Editing the park and going to the missions pass
 * through leavingARoomFirst(), so that a multiplayer room is not left without the player's
 * consent.
 */
#include "game/ui/UIMainMenu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/modes/MissionManager.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UISetting.h"
#include "game/ui/UITrickBattle.h"
#include "game/ui/UIVisitor.h"

namespace velmora {
namespace {

std::string sixDigits(int number) {
    // Caps only what is shown: 1234567 appears as 999999, and the number in DB stays as it is.
    return std::to_string(std::min(number, 999999));
}

}  // namespace

void UIMainMenu::Init() {
    btnEditSkater->onClick.Add(this, &UIMainMenu::ToEditSkater);
    btnEditTrick->onClick.Add(this, &UIMainMenu::ToEditTrick);
    btnGoMy->onClick.Add(this, &UIMainMenu::toGoMyPark);
    btnClass->onClick.Add(this, &UIMainMenu::toClass);
    btnSetting->onClick.Add(this, &UIMainMenu::toSetting);
    btnEx->onClick.Add(this, &UIMainMenu::ToEx);
    btnCloseInfoVisit->onClick.Add(this, [this] { goInfoVisit->SetActive(false); });

    btnEditPark->onClick.Add(this, &UIMainMenu::ToEditPark);
    btnGoMission->onClick.Add(this, &UIMainMenu::ToGoMission);
    btnGoOther->onClick.Add(this, &UIMainMenu::toGoOtherPark);
    btnGoOnline->onClick.Add(this, &UIMainMenu::toOnlineBattle);
    btnVisitor->onClick.Add(this, &UIMainMenu::toVisitor);

    const DB& db = DB::instance();
    SetClassOnBtn(DB::GetClass(db.CurrentRankHistory));
    SetVisitorOnBtn(db.CurrentVisitor);
    // The button is hidden for a player without visitors: 0 hides it and 1 shows it.
    btnVisitor->Owner().SetActive(db.CurrentVisitor >= 1);
    SetExOnBtn();
    // This adds to the present position, so Init() must run once. With a margin of 100 the side
    // moves by 70, and a second run would make it 140.
    if (db.IsWide) rectSide->position.x += 0.7f * db.WideMargin;

    // The battle entry may be absent, in which case there is nothing to give these actions to.
    if (UITrickBattle* entry = uiController->uiTrickBattle) {
        entry->ActGoBattle = [this] { EnterBattle(); };
        entry->ActEditTrick = [this] {
            uiController->OpenTrickBattle(false);
            uiController->OpenEditTrick(true);
        };
    }
}

void UIMainMenu::ShowBtns(bool isShow) {
    goMainBtns->SetActive(isShow);
}

bool UIMainMenu::IsActive() const {
    return goMainBtns->IsActive();
}

void UIMainMenu::SwitchMainBtns(int idm) {
    // Any other id leaves the buttons as they were.
    if (idm != 0 && idm != 1 && idm != 3) return;
    // An id of 1 gives up the mission button and 3 the button to other parks. With 0 nothing is
    // replaced, so both of them show and the way back is hidden.
    const Button* replaced = idm == 1 ? btnGoMission.Get() : idm == 3 ? btnGoOther.Get() : nullptr;

    for (const Button* way : {btnGoMission.Get(), btnGoOther.Get()}) way->Owner().SetActive(way != replaced);
    btnGoMy->Owner().SetActive(replaced != nullptr);
    // The way back moves to the place of the button just hidden, so the menu keeps its layout
    // without a gap.
    if (replaced) btnGoMy->Owner().Require<Widget>().position = replaced->Owner().Require<Widget>().position;
}

void UIMainMenu::SetExOnBtn() {
    txEx->text = sixDigits(DB::instance().CurrentEx);
}

void UIMainMenu::SetClassOnBtn(const std::string& c) {
    txClass->text = c;
}

void UIMainMenu::SetVisitorOnBtn(int v) {
    txVisitor->text = sixDigits(v);
}

void UIMainMenu::SetInfoVisit() {
    const DB& db = DB::instance();
    txInfoVisit->text =
        Localized(fmt::format("{} skater came here.\nGot {} EX.", db.VisitAddVisitor, db.VisitAddEx),
                  fmt::format("{}人が遊びに来ました\n{} EX 獲得しました", db.VisitAddVisitor, db.VisitAddEx));
    goInfoVisit->SetActive(true);
}

void UIMainMenu::ToEditSkater() {
    ShowBtns(false);
    uiController->OpenEditSkater();
}

void UIMainMenu::ToEditTrick() {
    ShowBtns(false);
    uiController->OpenEditTrick(true);
}

void UIMainMenu::ToEditPark() {
    // Tested before the question about the room, so that nobody leaves a room for the sake of a
    // park that cannot be edited.
    if (DB::instance().gameMode != DB::GameMode::MYPARK)
        return uiController->dialog->PutDialogOk(
            Localized("This park cannot be changed.", "このパークは変更出来ません"));
    // Hiding the menu is part of the action and not done beforehand, so a player who answers no
    // still has the menu open.
    leavingARoomFirst([this] {
        ShowBtns(false);
        uiController->OpenEditPark(true);
    });
}

// In a room, the player is asked before it is left; otherwise it goes at once.
void UIMainMenu::leavingARoomFirst(Action then) {
    if (!IsInRoom()) return then();
    UIDialog& dialog = *uiController->dialog;
    // The action is moved into the closure because this function returns before the player
    // answers. On a yes the room is left first and the action runs after that.
    dialog.ActYes = WhileAlive([this, then = std::move(then)] {
        uiController->DisconnectMultiplay();
        then();
    });
    dialog.PutDialogYesNo(
        Localized("Disconnect multiplayer mode.\nIs it OK?", "マルチプレイモードを解除します\nよろしいですか？"));
}

void UIMainMenu::toGoMyPark() {
    using enum DB::GameMode;
    DB& db = DB::instance();
    // There are three ways back. From another player's park or a mission park the controller
    // changes the park; from TOLL the mode is set and the scene loaded here; in the remaining
    // modes no park is loaded and skating simply resumes.
    if (db.gameMode == OTHERPARK || db.gameMode == MISSIONPARK) {
        // The visit is saved before CurrentParkOwnerName is overwritten with the player's own id
        // below.
        if (db.gameMode == OTHERPARK) db.connect->SaveVisit();
        uiController->ShowInterstitial();
        if (db.gameMode == OTHERPARK) db.CurrentParkOwnerName = db.UserID;
        if (db.gameMode == MISSIONPARK) {
            // Mission ids start at 0, so -1 matches none of them. Otherwise
            // UIPopMissionPark::toFree() would take the mission's park for the present one and not
            // load it.
            db.CurrentMissionId = -1;
            uiController->missionManager->Leave();
        }
        uiController->GoOtherPark(0, false);
    } else if (db.gameMode == TOLL) {
        // Set before the load, so that the new scene does not start with the old mode.
        db.gameMode = MYPARK;
        Scene::Load("SoloPark");
    } else {
        uiController->OpenSkate();
    }
    ShowBtns(false);
}

void UIMainMenu::toGoOtherPark() {
    ShowBtns(false);
    uiController->OpenOtherPark();
    if (DB::instance().gameMode == DB::GameMode::OTHERPARK) DB::instance().connect->SaveVisit();
}

// The amusement park has no battle entry of its own to open, so it says so, as it does for the visitor list.
void UIMainMenu::toOnlineBattle() {
    if (DB::instance().gameMode == DB::GameMode::TOLL) return notFromThisPark();
    if (DB::instance().gameMode == DB::GameMode::OTHERPARK) DB::instance().connect->SaveVisit();
    uiController->OpenTrickBattle(true);
    ShowBtns(false);
}

void UIMainMenu::ToGoMission() {
    leavingARoomFirst([this] {
        ShowBtns(false);
        uiController->OpenMission(true);
    });
}

void UIMainMenu::toClass() {
    const std::string& ranks = DB::instance().CurrentRankHistory;
    uiController->dialog->PutDialogOk(fmt::format("{}  -  {} %\n{}\n\nS  |  A - B - C - D - E - F - G  |  N",
                                                  DB::GetClass(ranks), DB::GetClassPercent(ranks),
                                                  Localized("Your current rating calculated\nfrom past battle results.",
                                                            "過去のバトル結果から算出された\n現在のあなたの評価です")));
}

void UIMainMenu::notFromThisPark() {
    uiController->dialog->PutDialogOk("Not available from this park.");
}

void UIMainMenu::toVisitor() {
    if (DB::instance().gameMode == DB::GameMode::TOLL) return notFromThisPark();
    UIVisitor& visitor = *uiController->uiVisitor;
    // Filled before it is switched on, so that it does not open with what it showed last time.
    visitor.SetInfo();
    visitor.Owner().SetActive(true);
}

void UIMainMenu::toSetting() {
    uiController->uiSetting->SetInfo();
    uiController->uiSetting->Owner().SetActive(true);
}

void UIMainMenu::ToEx() {
    UIEx& exchange = *uiController->uiEx;
    exchange.Owner().SetActive(true);
    exchange.SetExNum(false);
    // Asked at each opening, since whether an advertisement can be offered may have changed since
    // the last one.
    exchange.ShowAddBtn(uiController->IsEnableAdBtnAndLoad());
    uiController->uiHeader->ShowOver(true);
}

}  // namespace velmora
