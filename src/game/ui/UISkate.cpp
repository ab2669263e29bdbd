// The HUD's controls.
#include "game/ui/UISkate.h"

#include "engine/input/Input.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterState.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIPlayerBar.h"

namespace velmora {

using enum SkaterState::State;

void UISkate::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    const auto groupOf = [](const Button& button) -> Widget& { return button.Owner().Parent()->Require<Widget>(); };

    if (db.IsWide) {
        // With a WideMargin of 40 the inset is 60: the scores move right by 60, while the return
        // and run groups move left by 20.
        const float inset = db.WideMargin + 20;
        groupOf(*btnReturn).position.x -= db.WideMargin / 2;
        groupOf(*btnRun).position += Vec2(-db.WideMargin / 2, 20);  // with the ollie stick, which they stand round
        rectAllScore->position.x += inset;
        if (db.gameMode != DB::GameMode::BATTLE) {
            for (Widget* at : {rectPosScoreDef.Get(), rectPosScoreMul.Get()}) at->position.x += inset;
            for (const Handle<UIPlayerBar>& bar : uiPlayerBars) bar->Owner().Require<Widget>().position.x += inset;
            ccon->Require<Widget>().position.x += inset;
        }
    }
    if (db.IsPad) groupOf(*btnReturn).position.y -= 200;
}

void UISkate::Init(Skater& sk) {
    // Set before the buttons are bound, since bindModeButton takes skater_ as the owner of its
    // click handlers.
    skater_ = sk;
    btnOllie->ActBtnDown = sk.WhileAlive([&sk] { sk.OllieBtnDown(); });
    btnOllie->ActBtnUp = sk.WhileAlive([this, &sk] {
        updateJoyOllieVec();  // a quick flick can begin and end between two steps
        sk.OllieBtnUp();
    });
    btnPush->ActBtnDown = sk.WhileAlive([&sk] { sk.PushBtnDown(); });
    btnPush->ActBtnUp = sk.WhileAlive([this, &sk] {
        // The stick is read once more before the release, so PushBtnUp works with its latest
        // position.
        UpdateJoyPushVec();
        sk.PushBtnUp();
    });

    btnReturn->onClick.Set(&sk, [&sk] {
        if (sk.skst->state != FALLOVER) sk.ToEntry();
    });
    // Running and the coffin cannot start from a grind, but the two manuals below can.
    bindModeButton(*btnRun, /*whileGrinding=*/false, [&sk] { sk.skrun->RunStart(); });
    bindModeButton(*btnCoffin, /*whileGrinding=*/false, [&sk] { sk.Coffin(true); });
    bindModeButton(*btnTailManual, /*whileGrinding=*/true, [&sk] { sk.ToManual(true, true); });
    bindModeButton(*btnNoseManual, /*whileGrinding=*/true, [&sk] { sk.ToManual(true, false); });
    btnSkateBack->onClick.Set(&sk, [this] { SkateBack(); });
    btnReplay->onClick.Set(&sk, [this] { replay(); });
    if (const DB::GameMode mode = DB::instance().gameMode; mode != DB::GameMode::BATTLE && mode != DB::GameMode::TOLL)
        bindChat();
}

void UISkate::replay() {
    // Without its screen a replay could not be left.
    if (!skater_->skeuirep) return;
    // A fallen skater goes through rgd before the check for a playable replay.
    if (skater_->skst->state == FALLOVER) skater_->rgd();
    UIController& controller = *skater_->uiController;
    if (skater_->skrep->IsPlayable()) {
        controller.TempHideBanner();
        controller.ShowSkateUI(false);
        return skater_->ToReplay(true);
    }
    // With nothing to play yet, the skater is halted and the button explained instead.
    skater_->Halt();
    controller.dialog->PutDialogOk(Localized("This is a button that plays a replay of the last 10 seconds",
                                             "過去10秒間のリプレイを\n再生するボタンです"));
}

// The checks run at the tap, not at binding, so they see the state of that moment. A fallen skater
// starts no mode. The handler keeps its own copy of start, because the reference ends with this
// call. After a start the mode buttons give way to the back button.
void UISkate::bindModeButton(Button& button, bool whileGrinding, const Action& start) {
    button.onClick.Set(skater_.Get(), [this, whileGrinding, start] {
        if (skater_->skst->state == FALLOVER || (!whileGrinding && skater_->grind->IsGrinding())) return;
        start();
        setBtns(false);
    });
}

void UISkate::onStep() {
    if (!skater_) return;
    UpdateJoyPushVec();
    updateJoyOllieVec();
}

void UISkate::UpdateJoyPushVec() {
    const Input& input = Input::Current();
    skater_->VecPush = {input.Axis("Horizontal"), input.Axis("Vertical")};
}

void UISkate::updateJoyOllieVec() {
    const Input& input = Input::Current();
    // Sampled only while TimeOllieBtn is above zero, so VecOllie otherwise keeps its last value.
    // This is why the release handler in Init samples before it calls OllieBtnUp.
    if (skater_->TimeOllieBtn > 0) skater_->VecOllie = {input.Axis("HorizontalOllie"), input.Axis("VerticalOllie")};
}

void UISkate::SkateBack() {
    // By the flag, not the state: a manual that was chosen in the air has no state yet.
    if (skater_->OnManual != Skater::kNoManual) skater_->ToManual(false, true);
    // Runs even after a manual, since it also brings the mode buttons back.
    EndRunCoffin();
}

// Ends the coffin, in either of its two states, or else a run. With neither under way it still
// restores the buttons, so calling it at any time leaves them in their default layout.
void UISkate::EndRunCoffin() {
    if (skater_->skst->Is({COFFIN, COFFINJUMP})) {
        skater_->Coffin(false);
    } else if (skater_->skrun->OnRun) {
        skater_->skrun->RunEnd();
    }
    setBtns(true);
}

// The four mode buttons and the back button are never shown together: true shows the four, false
// only the way back.
void UISkate::setBtns(bool isDef) {
    for (Button* mode : {btnRun.Get(), btnCoffin.Get(), btnTailManual.Get(), btnNoseManual.Get()})
        mode->Owner().SetActive(isDef);
    btnSkateBack->Owner().SetActive(!isDef);
}

void UISkate::ShowHowOllie(bool show) {
    goHowOllie->SetActive(show);
}

void UISkate::ShowReturnBtns(bool show) {
    btnReturn->Owner().SetActive(show);
}

void UISkate::ShowReplayBtns(bool show) {
    btnReplay->Owner().SetActive(show);
}

void UISkate::ShowOtherBtns(bool show) {
    goOthers->SetActive(show);
}

}  // namespace velmora
