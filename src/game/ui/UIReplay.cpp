/*
 * Moves the replay overlay between plain replay, slot list, shared list, editing and viewing.
 * There is no state variable: the mode is read back from which objects are active, so showing or
 * hiding one of them changes the mode. Back tests the modes in turn and undoes the first that
 * holds. Init has to bind the skater before the buttons are used, as most handlers go straight to
 * `rep`, `skater` or `dialog`.
 */
#include "game/ui/UIReplay.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/online/GameRooms.h"
#include "game/replay/CameraController.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {

void UIReplay::onCreate() {
    btnRepBack->onClick.Add(this, &UIReplay::Back);
    btnRepList->onClick.Add(this, &UIReplay::toggleList);
    btnCamSwitcher->onClick.Add(this, &UIReplay::switchCamera);
    btnScreen->onClick.Add(this, &UIReplay::askEndViewing);
    btnDelete->onClick.Add(this, &UIReplay::askDelete);
    btnEdit->onClick.Add(this, &UIReplay::edit);
    btnRepOverwrite->onClick.Add(this, &UIReplay::askOverwrite);
    btnPlay->onClick.Add(this, &UIReplay::play);
    btnRelease->onClick.Add(this, &UIReplay::toRelease);
    btnRepShared->onClick.Add(this, &UIReplay::toggleShared);
    btnShPlay->onClick.Add(this, &UIReplay::playShared);
    btnShGood->onClick.Add(this, &UIReplay::giveGood);
}

void UIReplay::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (!db.IsWide) return;
    // Both sides move inward by half the margin: a WideMargin of 80 shifts each by 40.
    rectRepLeft->position.x += db.WideMargin / 2;
    rectRepRight->position.x -= db.WideMargin / 2;
}

void UIReplay::Init(Skater& sk) {
    skater = sk;
    rep = sk.skrep;
    dialog = uiController->dialog;
}

bool UIReplay::IsShown() const {
    return GoReplay->IsActive();
}

bool UIReplay::IsListOpen() const {
    return goList->IsActive();
}

bool UIReplay::IsEditMode() const {
    return btnRepOverwrite->Owner().IsActive();
}

bool UIReplay::IsViewing() const {
    return btnScreen->Owner().IsActive();
}

void UIReplay::ShowReplay(bool iss) {
    GoReplay->SetActive(iss);
    if (iss) {
        // Catches up on handles that were still empty when Init ran.
        if (!rep && skater) rep = skater->skrep;
        if (!dialog) dialog = uiController->dialog;
        MakeVideoList();
        getViews();
        return showOperator(true);
    }
    // Closing a list also lifts the pause, and closing the slot list drops the selected slot.
    if (IsListOpen()) closeList();
    if (IsSharedOpen()) closeShared();
}

void UIReplay::showOperator(bool iss) {
    for (Object* part : {goTime.Get(), &sliderH->Owner(), &sliderV->Owner(), &btnCamSwitcher->Owner()})
        part->SetActive(iss);
    if (iss) showCameraType();
}

void UIReplay::showCameraType() {
    const CameraController* camera = skater ? skater->cameraController.Get() : nullptr;
    // Without a skater or camera the label falls back to "01".
    txCamSwitcher->text = camera && camera->TypeRep == CameraController::kFixedPoint ? "02" : "01";
}

void UIReplay::ShowTime(float seconds) {
    // 7.5 seconds read "07.5".
    txReplayTime->text = "0" + fmt::format("{}", seconds);
}

bool UIReplay::existSlot(int sid) const {
    return getInfoBySlot(sid) != nullptr;
}

// The pointer leads into DB's list, so it must not be kept across a change to that list. An unused
// slot gives null.
const InfoMyVideo* UIReplay::getInfoBySlot(int sid) const {
    for (const InfoMyVideo& video : DB::instance().ListMyVideo) {
        if (video.slotId == sid) return &video;
    }
    return nullptr;
}

// ---- The pause that goes with a dialog ----

void UIReplay::holdFor(const std::function<void()>& onClose) {
    rep->ToPause(true);
    goTapGuard->SetActive(true);
    // Only closing is handled here; a dialog with other buttons needs their actions set by the
    // caller.
    dialog->ActClose = onClose;
}

void UIReplay::release() {
    goTapGuard->SetActive(false);
    rep->ToPause(false);
}

// ---- The overlay's buttons ----

void UIReplay::Back() {
    if (IsViewing()) return askEndViewing();
    if (IsListOpen()) return closeList();
    if (IsSharedOpen()) return closeShared();
    if (IsEditMode()) return leaveEdit();
    // No way out to skating while the skater is a ragdoll.
    if (skater->OnRagdoll()) return;
    uiController->ShowSkateUI(true);
    skater->ToReplay(false);
    uiController->ShowInterstitial();
}

void UIReplay::toggleList() {
    if (IsListOpen()) return closeList();
    // Hidden directly, since closeShared would bring the operator back and lift the pause.
    if (IsSharedOpen()) goShared->SetActive(false);
    goList->SetActive(true);
    showOperator(false);
}

void UIReplay::closeList() {
    goList->SetActive(false);
    showInfo(false);
    DB::instance().SelectVideoSlot = -1;
    showOperator(true);
    rep->ToPause(false);
}

void UIReplay::switchCamera() {
    skater->cameraController->SwitchRepType();
    showCameraType();
}

void UIReplay::askEndViewing() {
    rep->ToPause(true);
    // Hiding the button ends the viewing mode, so a further tap cannot ask again; `stay` restores
    // it when the player declines or closes the dialog.
    btnScreen->Owner().SetActive(false);
    const auto stay = [this] {
        rep->ToPause(false);
        btnScreen->Owner().SetActive(true);
    };
    dialog->ActYes = [this] {
        rep->ToPause(false);
        GoReplay->SetActive(true);
        // Back to the list that it was played from.
        rep->BackCurrentReplay();
    };
    dialog->ActNo = stay;
    dialog->ActClose = stay;
    dialog->PutDialogYesNo(Localized("Would you like to end viewing?", "視聴を終了しますか？"));
}

bool UIReplay::isInRoom() {
    return IsInRoom();
}

}  // namespace velmora
