#include "game/ui/UIController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/ui/UIDialog.h"
#include "services/ads/HouseAds.h"

namespace velmora {

// A wide screen is usually a phone's, with a notch and round corners to keep clear of.
void UIController::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (!db.IsWide) return;
    rectUiJoyStick->position += Vec2(db.WideMargin / 2, 20);
    rectUiJoyStickOllie->position += Vec2(-db.WideMargin / 2, 20);
    // TODO(UIMainMenu): the menu and back buttons move in too, and down on a tablet.
}

void UIController::Init(Skater& s) {
    Log::Info("UIController Init");
    SetS(s);
    // TODO(UIMainMenu): bind the back button, and initialise the menu's screens.
    OpenSkate();
    initAds();
}

void UIController::SetS(Skater& s) {
    skater = s;
    // TODO(UIMainMenu): the menu button calls Skater::ToMenu.
}

void UIController::OpenSkate() {
    DB& db = DB::instance();
    ShowSkateUI(true);
    // TODO(UIMainMenu): hide the header, the back button, the menu's buttons and the mission list.
    cameraController->SetSkatePosition();
    skater->MenuToSkate();
    db.SetWarps(parkEditor->GetAllWarps());
    if (db.IsBot) ForEachBot([](SkaterAI& bot) { bot.EndPause(); });
}

void UIController::OpenMenu() {
    if (DB::instance().UserID.empty()) FrameLoop::Current().RequestQuit();
    ShowSkateUI(false);
    if (skater->IsSwitched()) skater->SwitchStance();
    LookToLight();
    ForEachBot([](SkaterAI& bot) { bot.ToPause(true); });
    // TODO(UIMainMenu): show the header and the menu, and pose the skater and the camera.
    paceAdsOnMenu();
}

// The menu's portrait should not be in the skater's own shadow.
void UIController::LookToLight() {
    const Vec3 angles = skater->Tra->EulerAngles();
    const auto isLevel = [](float angle) { return angle < 10 || angle > 350; };
    const bool facesAway = angles.y > 30 && angles.y < 270 && isLevel(angles.x) && isLevel(angles.z);
    if (facesAway && DB::instance().gameMode != DB::GameMode::TOLL)
        skater->Tra->SetEulerAngles({angles.x, 315, angles.z});
}

void UIController::ShowSkateUI(bool isShow) {
    goUiOnSkate->SetActive(isShow);
    for (Widget* stick : {rectUiJoyStick.Get(), rectUiJoyStickOllie.Get()})
        stick->Owner().SetLocalScale(isShow ? kOne : kZero);
}

void UIController::onFrame() {
    if (!skater) return;
    if (Input::Current().KeyDown(Key::Back) && !HouseAds::Current().CloseFullScreen()) back();
    if (!IsMenu()) countTowardsBanner();
    // TODO(MissionManager): hold the skater still while a mission waits behind the menu.
}

void UIController::back() {
    if (dialog->IsDialogActive()) dialog->RemoveDialogWithoutLoad();
    if (DB::instance().gameMode == DB::GameMode::BATTLE) return;
    // TODO(UIMainMenu): close whichever screen is on top, instead.
    askToQuit();
}

void UIController::askToQuit() {
    dialog->ActYes = [] {
        Log::Info("quit");
        FrameLoop::Current().RequestQuit();
    };
    dialog->PutDialogYesNo(Localized("Would you like to quit this app？", "ゲームを終了しますか？"));
    skater->Halt();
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
    return false;  // TODO(UIEditTrick), TODO(UITrickBattle): outside battles, whether either is shown.
}

bool UIController::IsOnEditSkater() const {
    return false;  // TODO(UIEditSkater): whether it is shown.
}

}  // namespace velmora
