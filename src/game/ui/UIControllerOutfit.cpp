// UIController: into and out of the outfit editor, and the new face picture that follows it.
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterState.h"
#include "game/ui/PictureController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditSkater.h"
#include "game/ui/UIHeader.h"

namespace velmora {
namespace {

constexpr float kPortraitTurn = 8;  // degrees

}  // namespace

void UIController::OpenEditSkater() {
    // The editor starts from what the skater wears now, loaded before the screen is shown.
    uiEditSkater->DeployStrData(skater->skedi->GetStrData());
    uiEditSkater->ShowRoot();
    uiHeader->ShowNameBtn(true);
}

bool UIController::IsOnEditSkater() const {
    return uiEditSkater && uiEditSkater->IsActive();
}

void UIController::closeEditSkater() {
    uiHeader->EndNameEdit();
    // When Back returns false the editor stays open, and the steps below wait for a later key
    // press.
    if (!uiEditSkater->Back(false)) return;
    if (uiEditSkater->BtnCheck->Owner().IsActive()) return askToLeaveUnpaid();

    uiHeader->ShowNameBtn(false);
    // Copied before End closes the editing that the flag belongs to.
    const bool isChangeFace = uiEditSkater->IsChangeFace;
    Log::Info("IsChangeFace: {}", isChangeFace);
    // First, because it may build a new body, and that is the one that has to hold still.
    uiEditSkater->End(true);
    // With a new face, toMain is left to endCapFace; calling it here would move the camera and
    // change the pose during the capture.
    if (!isChangeFace) return toMain();
    CaptureFace();
    if (IsInRoom()) skater->SendWear();
}

void UIController::askToLeaveUnpaid() {
    dialog->ActYes = [this] {
        uiEditSkater->End(false);
        uiHeader->ShowNameBtn(false);
        // Puts the stored outfit back on, undoing what was only tried on.
        skater->skedi->SetAllTexStr(DB::instance().StrWear, false);
        toMain();
    };
    // The dialog is shared, so a handler left by another question, such as ConfirmMO's, could
    // otherwise run on "no".
    dialog->ActNo = nullptr;
    dialog->PutDialogYesNo(
        Localized("There are unchecked goods.\nAre you sure you want to go back before making changes？",
                  "未会計のアイテムがあります\n変更前に戻りますが宜しいですか？"));
}

void UIController::CaptureFace() {
    Log::Info("Capture Face");
    onCapture_ = true;
    cameraController->SetCaptureFacePosition(skater->skedi->WearInfoes[outfit::kPerson].item);
    skater->Tra->Rotate({0, kPortraitTurn, 0});
    skater->skst->StopForCapture(true);
    pictureController->TakeFace([](const std::string& jpeg) { DB::instance().connect->SaveThumbnail("f_", jpeg, {}); });
    // The picture arrives through a callback, so pose and camera are held for half a second before
    // being released.
    CallLater("endCapFace", 0.5f, &UIController::endCapFace);
}

void UIController::endCapFace() {
    // Must mirror the turn in CaptureFace, or each picture would leave the skater 8 degrees
    // further round.
    skater->Tra->Rotate({0, -kPortraitTurn, 0});
    // Released before toMain, which gives the skater the menu pose.
    skater->skst->StopForCapture(false);
    toMain();
    onCapture_ = false;
}

}  // namespace velmora
