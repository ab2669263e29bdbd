/*
 * Shows and hides the boards round the park editor and passes button presses on to it. StartDesign
 * opens the screen and toEnd closes it; in between, the boards' own active flags serve as the
 * screen's state, and methods such as BackAction, SelectEndUI and EndTex decide by them what to
 * do. The editor's undo history and isChangeTex together settle whether saving or releasing is
 * offered. A successful save resets both, which brings the release button up.
 */
#include "game/ui/UIEditPark.h"

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/Language.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIParkJibAddThm.h"

namespace velmora {
namespace {

constexpr int kFirstSectionSlot = 45;
constexpr int kLastSectionSlot = 55;
constexpr int kMegaRampSlot = 58;

}  // namespace

// Slots 45 to 55 map in order onto the section kinds, so slot 47 gives kFirstSectionKind + 2. Slot
// 58 gives 511, and any other slot is its own kind, as 44 stays 44.
int UIEditPark::KindOfSlot(int slot) {
    if (slot >= kFirstSectionSlot && slot <= kLastSectionSlot) return slot + kFirstSectionKind - kFirstSectionSlot;
    if (slot == kMegaRampSlot) return 511;
    return slot;
}

std::string UIEditPark::PictureOfKind(int idp) {
    // Padded to three digits, so kind 7 becomes "Thumbnail/jib/007". The add board reads the kind
    // back from the last three characters, so the width must not change.
    return fmt::format("Thumbnail/jib/{:03}", idp);
}

std::string UIEditPark::PictureOfMaterial(int tab, int id) {
    // The ground has pictures of its own; all the other tabs share one set.
    return fmt::format("Thumbnail/{}/{}", tab == kTabGround ? "floor" : "finish", id);
}

void UIEditPark::Init() {
    const std::pair<Button*, void (UIEditPark::*)()> bindings[] = {
        {btnTexAll.Get(), &UIEditPark::toTexAll},
        {btnTexEach.Get(), &UIEditPark::toTexEach},
        {btnAdd.Get(), &UIEditPark::toAdd},
        {btnCopy.Get(), &UIEditPark::toCopy},
        {btnRelease.Get(), &UIEditPark::toRelease},
        {btnReserve.Get(), &UIEditPark::toReserve},
        {btnEnd.Get(), &UIEditPark::toEnd},
        {btnCapture.Get(), &UIEditPark::toCapture},
        {btnCaptureCancel.Get(), &UIEditPark::toCaptureCancel},
        {btnAddPopYes.Get(), &UIEditPark::toAddPopYes},
    };
    for (const auto& [button, handler] : bindings) button->onClick.Add(this, handler);
    btnMove->onClick.Add(this, [this] { parkEditor->ToMove(); });
    btnRot->onClick.Add(this, [this] { parkEditor->ToRot(); });
    btnScale->onClick.Add(this, [this] { parkEditor->ToScale(); });
    btnRemove->onClick.Add(this, [this] { parkEditor->ToRemove(); });
    btnUndo->onClick.Add(this, [this] { toUnRedo(true); });
    btnRedo->onClick.Add(this, [this] { toUnRedo(false); });
    btnAddPopNo->onClick.Add(this, [this] { addPop->SetActive(false); });

    // The index is captured by value, because the handler runs long after the loop variable is
    // gone.
    for (std::size_t i = 0; i < btnsTabTex.size(); ++i)
        btnsTabTex[i]->onClick.Add(this, [this, i] { toChangeTexTab(static_cast<int>(i)); });
    for (std::size_t j = 0; j < btnsThmTex.size(); ++j)
        btnsThmTex[j]->onClick.Add(this, [this, j] { toChangeTex(static_cast<int>(j)); });

    const DBJib& stock = *DB::instance().dbJib;
    thmsAddObject.resize(btnsThmObject.size());
    for (std::size_t k = 0; k < btnsThmObject.size(); ++k) {
        btnsThmObject[k]->onClick.Add(this, [this, k] { addJibSelect(static_cast<int>(k)); });
        thmsAddObject[k] = btnsThmObject[k]->Owner().Get<UIParkJibAddThm>();
        const JibStockInfo* row = stock.GetStockInfo(KindOfSlot(static_cast<int>(k)));
        // A slot without the component stays an empty handle in the list, which is why
        // UpdateAddBoardInfo tests each one too. A kind without a stock row gets no number.
        if (thmsAddObject[k] && row) thmsAddObject[k]->SetNum(*row);
    }
}

// A wide screen is a phone's, whose corners are round; a narrow one has no room for the side bars.
void UIEditPark::onStart() {
    constexpr float kNarrowestRatio = 1.777f;
    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (db.IsWide) {
        rectRight->position.x -= db.WideMargin;
        rectAdd->position.x -= db.WideMargin;
        rectUndo->position.x += db.WideMargin;
        rectRedo->position.x -= db.WideMargin;
    }
    const Device& device = Device::Current();
    // Both sides are cast first, as whole numbers would turn 4:3 into 1.
    const float ratio = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    if (ratio >= kNarrowestRatio) return;
    // The farther the screen is below the limit, the farther out the bars go: at a ratio of 1.333
    // the factor is 0.444 * 0.5 + 1, or about 1.22.
    for (Widget* bar : {rectBlackL.Get(), rectBlackR.Get()}) bar->position.x *= (kNarrowestRatio - ratio) * 0.5f + 1;
}

void UIEditPark::StartDesign() {
    RightBoard->SetActive(true);
    onNoSelectBoard->SetActive(true);
    onSelectBoard->SetActive(false);
    UndoRedoBoard->SetActive(true);
    // Comes before the buttons are shown, because showButtons and showUnRedo read the editor's
    // selected kind and history.
    parkEditor->InitDesign();
    goOutline->SetActive(false);
    showButtons(true);
    showUnRedo();
    cameraController->SetDesignPosition(parkEditor->GetDistancePark());
    txAddPop->text = Localized("Would you like to place this ?", "配置しますか？");
}

bool UIEditPark::IsActive() const {
    // Goes by the camera's mode, not by any board, so it also holds while the boards are hidden
    // for a capture.
    return cameraController->mode == CameraController::ModeCamera::DESIGN;
}

// One press does one thing. As long as the undo button can be seen, it takes back an edit; only
// otherwise does it close what is open, pop-up before board and board before selection, and with
// nothing left it leaves the editor. During a release it does nothing.
void UIEditPark::BackAction() {
    if (isReleasing_) return;
    if (btnUndo->Owner().IsActiveInScene()) return toUnRedo(true);
    if (captureBoard->IsActive()) return toCaptureCancel();
    if (addPop->IsActive()) return addPop->SetActive(false);
    if (AddBoard->IsActive()) return toAdd();
    if (TextureBoard->IsActive()) return EndTex();
    if (onSelectBoard->IsActive()) return SelectEndUI();
    toEnd();
}

void UIEditPark::toEnd() {
    Log::Info("toEnd");
    for (Object* board : {TextureBoard.Get(), AddBoard.Get(), addPop.Get(), captureBoard.Get(), RightBoard.Get(),
                          goOutline.Get(), UndoRedoBoard.Get()})
        board->SetActive(false);
    cameraController->SetMenuPosition();
    parkEditor->End();
    uiController->OpenEditPark(false);
}

// A step that leaves nothing selected tells the screen nothing, so the buttons are brought up to date here.
void UIEditPark::toUnRedo(bool isUndo) {
    parkEditor->ToUnRedo(isUndo);
    showUnRedo();
    if (onNoSelectBoard->IsActive()) showSaveOrRelease();
}

bool UIEditPark::hasUnsavedWork() const {
    // Undoing every step empties the history but leaves isChangeTex set, so saving can still be on
    // offer then.
    return isChangeTex || parkEditor->jibList->IsUndo();
}

// Exactly one of the two shows, so a park with unsaved work has to be saved before it can be
// released.
void UIEditPark::showSaveOrRelease() {
    btnReserve->Owner().SetActive(hasUnsavedWork());
    btnRelease->Owner().SetActive(!hasUnsavedWork());
}

void UIEditPark::showUnRedo() {
    btnUndo->Owner().SetActive(parkEditor->jibList->IsUndo());
    btnRedo->Owner().SetActive(parkEditor->jibList->IsRedo());
}

// Hiding takes away every button, including the one that opened a board; toAdd, toTexAll and
// toTexEach then show theirs again, since it also closes the board.
void UIEditPark::showButtons(bool isshow) {
    for (Button* button : {btnEnd.Get(), btnTexAll.Get(), btnAdd.Get(), btnRemove.Get(), btnMove.Get(), btnRot.Get(),
                           btnCopy.Get(), btnTexEach.Get()})
        button->Owner().SetActive(isshow);
    UndoRedoBoard->SetActive(isshow);
    const int kind = parkEditor->SelectIdp;
    // Glow prefabs and kind 511 never get the scale button, even when the rest is shown. Select()
    // applies the same rule, so the two must be changed together.
    btnScale->Owner().SetActive(isshow && !ParkEditor::IsGlowPrefab(kind) && kind != 511);
    if (isshow) return showSaveOrRelease();
    btnReserve->Owner().SetActive(false);
    btnRelease->Owner().SetActive(false);
}

void UIEditPark::Select() {
    // Without a selected transform the screen stays as it is, on the board for no selection.
    if (!parkEditor->SelectTransform) return;
    onNoSelectBoard->SetActive(false);
    onSelectBoard->SetActive(true);
    goOutline->SetActive(true);
    cameraController->SetGlow(false);
    btnRot->Owner().SetActive(true);
    const int kind = parkEditor->SelectIdp;
    btnScale->Owner().SetActive(!ParkEditor::IsGlowPrefab(kind) && kind != 511);
    showUnRedo();
}

void UIEditPark::SelectEndUI() {
    // Nothing is selected, so there is nothing to end. The board is switched on before
    // parkEditor->SelectEnd(), so a call that came back here from the editor would stop at this
    // line.
    if (onNoSelectBoard->IsActive()) return;
    onNoSelectBoard->SetActive(true);
    onSelectBoard->SetActive(false);
    goOutline->SetActive(false);
    cameraController->SetGlow(true);
    if (TextureBoard->IsActive()) TapGround();
    parkEditor->SelectEnd();
    showUnRedo();
    showSaveOrRelease();
}

void UIEditPark::TapGround() {
    EndTex();
    showUnRedo();
    showSaveOrRelease();
}

void UIEditPark::EndTex() {
    // Does nothing with the board closed, so callers such as TapGround need not check first.
    if (!TextureBoard->IsActive()) return;
    showButtons(true);
    TextureBoard->SetActive(false);
    // toTex hid this slider under the board; without this line the camera could not be turned with
    // it again.
    cameraController->sliderH->Owner().SetActive(true);
}

bool UIEditPark::OnCapture() const {
    return captureBoard->IsActive();
}

void UIEditPark::UpdateAddBoardInfo(int idp) {
    const JibStockInfo* row = DB::instance().dbJib->GetStockInfo(idp);
    for (const Handle<UIParkJibAddThm>& slot : thmsAddObject) {
        // Goes through all slots rather than stopping at the first match, and an unknown kind
        // changes none.
        if (slot && row && slot->id == idp) slot->SetNum(*row);
    }
}

void UIEditPark::tell(const std::string& message) {
    uiController->dialog->PutDialogOk(message);
}

void UIEditPark::tellMaximum() {
    tell(Localized("You cannot increase more than this. The number of objects is maximum.",
                   "オブジェクトの数が最大値です\nこれ以上は増やせません"));
}

void UIEditPark::toCopy() {
    if (parkEditor->jibList->GetJibsCount() >= ParkEditor::NumJibMax) return tellMaximum();
    if (!parkEditor->Duplicate())
        tell(Localized("This can not be copied. Please use the [ADD] button.",
                       "これはコピー出来ません\n[ADD]ボタンから追加して下さい"));
}

// A save that fails keeps the history, so that nothing of the work is lost, and the file is as it was.
void UIEditPark::toReserve() {
    ParkEditor& editor = *parkEditor;
    JibList& list = *editor.jibList;
    if (list.GetJibsCount() == 0) return tell("No Park Object");
    if (!editor.ReservePark()) return tell(Localized("The park could not be saved.", "パークを保存出来ませんでした"));

    // The count is handed over before ResetAction starts the history afresh; toRelease later asks
    // for a minimum of this work. Both come after the save has succeeded.
    DB::instance().SetParkMove(list.GetActionCount());
    list.ResetAction();
    isChangeTex = false;
    btnReserve->Owner().SetActive(false);
    btnRelease->Owner().SetActive(true);
    showUnRedo();
    tell(Localized("The current park has been saved.", "保存しました"));
}

}  // namespace velmora
