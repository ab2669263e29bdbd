/*
 * Fills the trick widgets from a TrickInfo and the player's progress in DBTrick, and turns their
 * taps into callbacks that the owner of the row sets. A list row fills itself through the slot's
 * SetInfo and then adds its stars, while the shop row has a filling of its own.
 */
#include "game/ui/UITrickRows.h"

#include <fmt/core.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"

namespace velmora {

int CostOfTrick(const TrickInfo& ti) {
    return ti.Star * 10;
}

void UITrickBox::onCreate() {
    // Both conditions are read at the tap, so ActTap and the result flag may be set or changed
    // after creation.
    btn->onClick.Add(this, [this] {
        if (ActTap && !onGachaResult_) ActTap();
    });
}

void UITrickBox::SetInfo(const TrickInfo& ti, float lv) {
    const DBTrick& tricks = *DB::instance().dbTrick;
    TrickId = ti.ID;
    ScoreAdded = tricks.GetScore(ti.ID);
    MotionName = ti.MotionName;

    // The ollie is what an empty slot does, and looks it.
    const bool isOllie = ti.ID == DBTrick::kOllieId;
    txName->text = ti.Name;
    txName->color.a = isOllie ? 0.5f : 1;
    txType->text = isOllie ? "" : ti.GetTypeText();
    // This level comes from GetLv with true, while the bar below follows the lv passed in, so the
    // two need not agree.
    txLv->text = isOllie ? "" : fmt::format("LV {}", FloorToInt(tricks.GetLv(ti.ID, true)));
    txScore->text = std::to_string(ScoreAdded);
    goBarBg->SetActive(!isOllie && lv < DBTrick::kTopLevel);
    // Only the fraction fills the bar: 3.25 gives a quarter, and exactly 3 an empty one.
    rectBar->anchorMax.x = lv - std::floor(lv);
}

void UITrickBox::SetSelected(bool isSelected) {
    goSelector->SetActive(isSelected);
}

// This hides the slot's SetInfo rather than overriding it; a call through a UITrickBox leaves the
// stars and the result flag unchanged.
void UITrickBar::SetInfo(const TrickInfo& ti, float lv, bool onres) {
    UITrickBox::SetInfo(ti, lv);
    onGachaResult_ = onres;
    txStar->text.clear();
    // The stars were cleared above, so a row reused for the ollie keeps none.
    if (ti.ID == DBTrick::kOllieId) return;
    for (int star = 0; star < ti.Star; ++star) txStar->text += star == 0 ? "★" : " ★";
}

void UITrickBar::SetOnList(bool isOnList) {
    goOnList->SetActive(isOnList);
}

void UITrickGetBar::onCreate() {
    btnTrick->onClick.Add(this, [this] { tap(ActTapTrick); });
    btnGet->onClick.Add(this, [this] { tap(ActTapGet); });
}

// The highlight flashes for a tenth of a second even when no action is set.
void UITrickGetBar::tap(const Action& action) {
    goHighlight->SetActive(true);
    CallLater("deselect", 0.1f, [this] { goHighlight->SetActive(false); });
    if (action) action();
}

void UITrickGetBar::SetInfo(const TrickInfo& ti) {
    TrickId = ti.ID;
    txType->text = ti.GetTypeText();
    txName->text = ti.Name;
    // The trick's own Score, whereas a slot shows what DBTrick::GetScore returns.
    txScore->text = std::to_string(ti.Score);
    txCost->text = fmt::format("X {}", CostOfTrick(ti));
    goNollie->SetActive(ti.Type == TrickInfo::TrickType::NOLLIE);
    ResetTypeBg(ti.ID);
}

void UITrickGetBar::ResetTypeBg(int id) {
    goTypeBg->SetActive(DB::instance().dbTrick->Tricks.at(id) == 0);
}

}  // namespace velmora
