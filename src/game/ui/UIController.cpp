/*
 * Switches a play scene between skating and the menu by showing or hiding the HUD root, whose
 * active state is itself the record of the mode that IsMenu and IsMenuToSkater read. OpenSkate and
 * OpenMenu make the switch and take camera, header, buttons and bots along; screens opened from
 * the menu come back through toMain. All of this works on the skater handed over by SetS, which
 * therefore has to come first. While the menu is up, onStep holds that skater in place.
 */
#include "game/ui/UIController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Button.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/modes/MissionManager.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterRun.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditPark.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIMissionPark.h"
#include "game/ui/UISkate.h"
#include "game/ui/UITrickBattle.h"
#include "services/ads/HouseAds.h"

namespace velmora {

// A wide screen is usually a phone's, with a notch and round corners to keep clear of.
void UIController::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    Widget& menu = BtnMenu->Owner().Require<Widget>();
    if (db.IsPad) menu.position.y -= 200;
    if (!db.IsWide) return;
    // The two sticks move towards each other by half the margin, while the back button gives way
    // by only a fifth: with a WideMargin of 100 that is 50 against 20.
    rectUiJoyStick->position += Vec2(db.WideMargin / 2, 20);
    rectUiJoyStickOllie->position += Vec2(-db.WideMargin / 2, 20);
    menu.position.x -= db.WideMargin / 2;
    BtnBack->Owner().Require<Widget>().position.x += db.WideMargin / 5;
}

void UIController::Init(Skater& s) {
    Log::Info("UIController Init");
    SetS(s);
    BtnBack->onClick.Set(this, [this] { back(); });
    uiMainMenu->Init();
    uiHeader->Init();
    uiEditTrick->Init();
    if (DB::instance().gameMode != DB::GameMode::TOLL) {
        uiEditPark->Init();
        uiTrickBattle->Init();
    } else {
        // As in a visited park, the way home takes the missions' place.
        uiMainMenu->SwitchMainBtns(1);
        // Replays are kept in the own park and visited parks only, where their screen is.
        s.skeui->ShowReplayBtns(false);
    }
    OpenSkate();
    initAds();
}

void UIController::SetS(Skater& s) {
    skater = s;
    // The handler captures this very skater, so a replacement has to come through here too;
    // otherwise the button would go on calling ToMenu on the old one.
    BtnMenu->onClick.Set(&s, [&s] { s.ToMenu(); });
}

void UIController::OpenSkate() {
    DB& db = DB::instance();
    ShowSkateUI(true);
    uiHeader->ShowHeader(false);
    BtnBack->Owner().SetActive(false);
    uiMainMenu->ShowBtns(false);
    if (uiMissionPark->IsActive()) uiMissionPark->ShowMissionParks(false);
    cameraController->SetSkatePosition();
    skater->MenuToSkate();
    // Collected afresh on each return to skating, so the list matches the park as it stands after
    // any editing.
    db.SetWarps(parkEditor->GetAllWarps());
    if (db.IsBot) ForEachBot([](SkaterAI& bot) { bot.EndPause(); });
}

void UIController::OpenMenu() {
    if (DB::instance().UserID.empty()) FrameLoop::Current().RequestQuit();
    ShowSkateUI(false);
    uiHeader->ShowHeader(true);
    if (skater->IsSwitched()) skater->SwitchStance();
    // onStep pins x and z to this spot for as long as the menu is open.
    skaterPosBack_ = skater->Tra->Position();
    LookToLight();
    toMain();
    ForEachBot([](SkaterAI& bot) { bot.ToPause(true); });
    paceAdsOnMenu();
}

void UIController::toMain() {
    BtnBack->Owner().SetActive(true);
    uiMainMenu->ShowBtns(true);
    cameraController->SetMenuPosition();
    skater->PoseOnMenu(false);
    skater->sound->stop();
    // Without this reset, closing the trick editor after it was opened from the main menu could
    // lead to the battle entry, which sets the flag.
    prebtl = false;
}

void UIController::OpenEditTrick(bool isOpen) {
    cameraController->SetTabTrickPosition();
    uiEditTrick->ShowTrick(isOpen);
    // On closing, toMain replaces the camera position set above with the menu's.
    if (!isOpen) return toMain();
    skater->IdleOnMenu();
    cameraController->SetTabTrickPosition();
}

void UIController::OpenEditPark(bool isOpen) {
    uiHeader->ShowHeader(!isOpen);
    BtnBack->Owner().SetActive(!isOpen);
    if (isOpen) return uiEditPark->StartDesign();
    parkEditor->ActivateRunPlate(skater->skrun->OnRun);
    toMain();
}

void UIController::OpenMission(bool isOpen) {
    uiMissionPark->ShowMissionParks(isOpen);
    if (!isOpen) return toMain();
    cameraController->SetTabParkPosition();
}

void UIController::ConfirmMO(Action actYes, Action actNo) {
    // Both handlers are assigned, so an empty actNo also clears whatever an earlier question left
    // in the shared dialog.
    dialog->ActYes = std::move(actYes);
    dialog->ActNo = std::move(actNo);
    dialog->PutDialogYesNo(
        Localized("Do you allow \n multiplayer in OtherParks?\n(You can change it later in Settings)",
                  "OtherParkでのマルチプレイを\n許可しますか？\n(設定で後から変更出来ます)"));
}

// The menu's portrait should not be in the skater's own shadow.
void UIController::LookToLight() {
    const Vec3 angles = skater->Tra->EulerAngles();
    // Angles run from 0 to 360, so 5 and 355 both count as level and 20 does not. A level skater
    // at a yaw of 120 is turned to 315, one at 300 stays, and one tilted on a ramp is left alone.
    const auto isLevel = [](float angle) { return angle < 10 || angle > 350; };
    const bool facesAway = angles.y > 30 && angles.y < 270 && isLevel(angles.x) && isLevel(angles.z);
    if (facesAway && DB::instance().gameMode != DB::GameMode::TOLL)
        skater->Tra->SetEulerAngles({angles.x, 315, angles.z});
}

void UIController::ShowSkateUI(bool isShow) {
    goUiOnSkate->SetActive(isShow);
    // The sticks are scaled to nothing rather than deactivated, so their objects stay active
    // behind the menu.
    for (Widget* stick : {rectUiJoyStick.Get(), rectUiJoyStickOllie.Get()})
        stick->Owner().SetLocalScale(isShow ? kOne : kZero);
}

// Nothing slows a skater on a slope, who would otherwise roll out of the menu's picture. Behind a mission's result the
// skater rolls on.
void UIController::onStep() {
    if (!skater || !uiHeader->goHeader->IsActive() || !missionManager->IsWait()) return;
    // Height is left to physics, so a skater caught in the air still comes down. The product keeps
    // only the vertical part of the velocity: (3, -2, 1) becomes (0, -2, 0).
    skater->Tra->SetPosition({skaterPosBack_.x, skater->Tra->Position().y, skaterPosBack_.z});
    skater->Rigi->SetVelocity(skater->Rigi->Velocity() * kUp);
}

void UIController::onFrame() {
    if (!skater) return;
    // A full-screen house ad that closes uses up the key press; only without one does the key
    // reach back().
    if (Input::Current().KeyDown(Key::Back) && !HouseAds::Current().CloseFullScreen()) back();
    if (!IsMenu()) countTowardsBanner();
}

void UIController::RemoveSkaters() {
    progressManager->RemoveAllSkaters();
}

void UIController::ToEntry() {
    skater->ToEntry();
}

bool UIController::IsMenu() const {
    return DB::instance().gameMode != DB::GameMode::BATTLE && IsMenuToSkater();
}

bool UIController::IsMenuToSkater() const {
    return !goUiOnSkate->IsActive() && !(skater && skater->IsReplaying());
}

bool UIController::IsTrickShow() const {
    // The battle scene has no battle entry, and this is evaluated before the mode is looked at,
    // hence the null check.
    const bool isEntryShown = uiTrickBattle && uiTrickBattle->IsActive();
    return DB::instance().gameMode != DB::GameMode::BATTLE && (uiEditTrick->IsActive() || isEntryShown);
}

}  // namespace velmora
