/*
 * Turns one set of widgets into a question, a message or a wait, with show() choosing which
 * buttons or spinner appear. The two ways out differ: a button press runs its own action, while
 * RemoveDialog closes from outside and runs ActClose instead, unless the dialog was a wait. No
 * field stores the current kind; it is read back from the widgets, so a change to the text or to
 * what is active also changes how the dialog behaves.
 */
#include "game/ui/UIDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIHeader.h"
#include "services/review/StoreReview.h"

namespace velmora {
namespace {

constexpr const char* strLoading = " LOADING...";

bool isBattle() {
    return DB::instance().gameMode == DB::GameMode::BATTLE;
}

}  // namespace

void UIDialog::onCreate() {
    // The actions are looked up when the button is pressed, not here, so they can be set anew for
    // each dialog.
    btnYes->onClick.Add(this, [this] { answer(ActYes); });
    btnNo->onClick.Add(this, [this] { answer(ActNo); });
    btnOk->onClick.Add(this, &UIDialog::acknowledge);
}

void UIDialog::PutDialogYesNo(const std::string& text) {
    show(Kind::Question, text);
    // Outside the menu the sticks' wide touch areas are off while the question is up; answer() and
    // RemoveDialog() turn them back on.
    if (!uiController->IsMenu()) EnableExtJoy(false);
}

void UIDialog::PutDialogOk(const std::string& text) {
    show(Kind::Message, text);
}

void UIDialog::PutDialogFailed() {
    PutDialogOk(Localized("Failed to data connection.", "通信に失敗しました"));
}

void UIDialog::PutDialogLoading(const std::string& strAdd) {
    timeLoading_ = 0;
    show(Kind::Loading, strAdd.empty() ? strLoading : strLoading + ("\n\n" + strAdd));
}

void UIDialog::PutDialogReview() {
    if (const auto error = LaunchStoreReview()) Log::Error("レビュー依頼エラー {}", *error);
}

void UIDialog::show(Kind kind, const std::string& text) {
    txQuestion->text = text;
    btnYes->Owner().SetActive(kind == Kind::Question);
    btnNo->Owner().SetActive(kind == Kind::Question);
    btnOk->Owner().SetActive(kind == Kind::Message);
    goLoadRot->SetActive(kind == Kind::Loading);
    goDialog->SetActive(true);
}

void UIDialog::RemoveDialog() {
    // A question that is closed unanswered gives the sticks their touch areas back too.
    if (IsDialogActive() && btnYes->Owner().IsActive()) EnableExtJoy(true);
    // Has to be worked out before goDialog is hidden, since IsDialogActive() is false afterwards.
    // The spinner marks a wait, which has no answer to miss.
    const bool isUnanswered = IsDialogActive() && !goLoadRot->IsActive();
    goDialog->SetActive(false);
    if (!isBattle()) uiController->uiHeader->ShowOver(false);
    if (!isUnanswered) return;

    // All four actions are emptied before the closing one runs, so whatever it sets for a
    // following dialog is kept.
    ActYes = ActNo = ActOk = nullptr;
    if (const Action close = std::exchange(ActClose, nullptr)) close();
}

void UIDialog::RemoveDialogLoading() {
    if (IsLoading()) RemoveDialog();
}

void UIDialog::RemoveDialogWithoutLoad() {
    if (!IsLoading()) RemoveDialog();
}

bool UIDialog::IsDialogActive() const {
    return goDialog->IsActive();
}

bool UIDialog::IsLoading() const {
    // The whole text must match: a wait with added text, or one that has turned into "No
    // response.", no longer counts as loading.
    return IsDialogActive() && txQuestion->text == strLoading;
}

void UIDialog::EnableExtJoy(bool enable) {
    goExtJoyR->SetActive(enable);
    goExtJoyL->SetActive(enable);
}

// The action is taken by value, because it may set new ones while it runs.
void UIDialog::answer(Action chosen) {
    goDialog->SetActive(false);
    // Dropped before the action runs, so an ActClose that the action sets for its own dialog
    // survives. ActYes and ActNo are cleared after it instead.
    ActClose = nullptr;
    if (chosen) chosen();
    ActYes = ActNo = nullptr;
    EnableExtJoy(true);
    hideCounters();
}

void UIDialog::acknowledge() {
    goDialog->SetActive(false);
    ActClose = nullptr;
    // Runs a copy, because the action may assign ActOk while it is running.
    if (const Action action = ActOk) action();
    ActOk = nullptr;
    hideCounters();
}

// The EX panel keeps them.
void UIDialog::hideCounters() {
    if (!isBattle() && !uiController->uiEx->Owner().IsActive()) uiController->uiHeader->ShowOver(false);
}

void UIDialog::onFrame() {
    constexpr float kPatienceOnAVisit = 5;  // s
    constexpr float kPatience = 60;
    constexpr int kFramesPerTurn = 6;
    if (!IsLoading()) return;

    timeLoading_ += Time::Delta();
    if (timeLoading_ > kPatienceOnAVisit && DB::instance().gameMode == DB::GameMode::OTHERPARK) RemoveDialog();
    // The new text makes IsLoading() false, so from the next frame on neither the clock nor the
    // spinner advances.
    if (timeLoading_ > kPatience) txQuestion->text = Localized("No response.", "応答がありません\n");

    if (++cntLoading_ < kFramesPerTurn) return;
    cntLoading_ = 0;
    // One step of -30 every sixth frame: twelve steps, or 72 frames, add up to 360.
    goLoadRot->Rotate({0, 0, -30});
}

}  // namespace velmora
