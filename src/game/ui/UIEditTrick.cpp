// UIEditTrick: the slots, the owned tricks and the mode.
#include "game/ui/UIEditTrick.h"

#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/SaveKeys.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UITrickRows.h"

namespace velmora {
namespace {

// There is nothing to spend X on in the amusement park.
bool hasShop() {
    return DB::instance().gameMode != DB::GameMode::TOLL;
}

}  // namespace

void UIEditTrick::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (db.IsWide) goTrick->Require<Widget>().position.x -= db.WideMargin;
}

void UIEditTrick::Init() {
    // Each row reports its own place, which is also its place in the player's queue of tricks.
    for (int slot = 0; slot < std::ssize(tableTricks); ++slot)
        tableTricks[slot]->ActTap = [this, slot] { tapSlot(slot); };

    btnNewTrick->onClick.Set(this, &UIEditTrick::openGetList);
    btnLvUp->onClick.Set(this, &UIEditTrick::toLvUp);
    btnTglAuto->onClick.Set(this, [this] { switchMode(false); });
    btnTglManual->onClick.Set(this, [this] { switchMode(true); });
    btnHowOk->onClick.Set(this, [this] { showHowTo(false); });
    // The choice goes to two places: switchMode() reads the one in DB, so it counts at once, and
    // the preference stores it.
    btnHowOkDont->onClick.Set(this, [this] {
        showHowTo(false);
        DB::instance().DontShowManual = 1;
        Prefs::Current().SetInt(SaveKey::kDontShowManual, 1);
    });
}

void UIEditTrick::ShowTrick(bool isshow) {
    // The rows are filled before the screen appears. On closing, the skater stops showing tricks.
    isshow ? setInfo() : uiController->skater->EndShowTrick();
    goTrick->SetActive(isshow);
}

bool UIEditTrick::IsActive() const {
    return goTrick->IsActive();
}

// The back key first closes the panel of tricks to get and answers false, so the screen itself
// closes only on the next press.
bool UIEditTrick::IsCanBack() {
    if (!goGetTrick->IsActive()) return true;
    showGetList(false);
    return false;
}

// switchMode() changes only what is shown. The mode is read from the visible panel here and passed
// on only if it differs from the stored one.
void UIEditTrick::SaveAM() {
    DB& db = DB::instance();
    const int shown = goManual->IsActive() ? 1 : 0;
    if (shown != db.AutoManual) db.SwitchAutoManual(shown);
}

void UIEditTrick::setInfo() {
    // MakeList() creates the rows with only an id and a tap action, and showQueue() then fills
    // them in, so the order matters.
    MakeList();
    showQueue();
    if (hasShop()) MakeListToGet();
    btnNewTrick->Owner().SetActive(hasShop());
    showMode(DB::instance().AutoManual == 1);
    // The back key may have closed the screen with a side panel open.
    showGetList(false);
}

void UIEditTrick::MakeList() {
    // The member is emptied before the old rows are destroyed, so it never holds handles to rows
    // that are gone.
    for (const auto& row : std::exchange(listUtbAir_, {})) row->Owner().Destroy();

    const DBTrick& tricks = *DB::instance().dbTrick;
    Widget& content = *scrollInventory->content;
    // The ollie has the last id listed, hence the inclusive bound. A trick whose entry is 0 gets
    // no row.
    for (int id = 0; id <= DBTrick::kOllieId; ++id) {
        if (tricks.Tricks[id] == 0) continue;
        auto& row = Scene::Current().Instantiate(kBarPrefab, &content.Owner())->Require<UITrickBar>();
        row.TrickId = id;
        // The row keeps a reference into the trick table, so the table's entries must stay in
        // place as long as the rows exist.
        row.ActTap = [this, &trick = tricks.TrickInfoes[id]] { tapOwned(trick); };
        listUtbAir_.emplace_back(row);
    }
    // Its layout would do this too, but only after the list has been scrolled to a row.
    content.size.y = kRowPitch * static_cast<float>(listUtbAir_.size());
}

// Brings the slots, the total and the owned rows in line with the player's data.
void UIEditTrick::showQueue() {
    const DBTrick& tricks = *DB::instance().dbTrick;
    for (int slot = 0; slot < std::ssize(tableTricks); ++slot) {
        const TrickInfo& trick = *tricks.GetTrickA(slot);
        tableTricks[slot]->SetInfo(trick, tricks.GetLv(trick.ID, false));
    }
    txTotal->text = std::to_string(tricks.GetTotalScoreQueue());

    for (const auto& row : listUtbAir_) {
        const TrickInfo* trick = tricks.GetTrickInfo(row->TrickId);
        row->SetInfo(*trick, tricks.GetLv(trick->ID, false), false);
        // The queue holds pointers, so this compares addresses and not ids. GetTrickInfo() has to
        // return the same objects that the queue points to.
        row->SetOnList(std::ranges::count(tricks.queueTrickA, trick) > 0);
    }
}

void UIEditTrick::tapSlot(int slot) {
    // The index keeps its last value after the inventory closes, so the index alone can't tell
    // that a slot is being chosen for. Only a second tap with the inventory open ends the choice
    // and demonstrates the trick.
    if (!goInventory->IsActive() || slot != currentSelectIndex_) return ShowInventory(slot);
    endSlotChoice();
    demonstrate(*DB::instance().dbTrick->GetTrickA(slot));
}

void UIEditTrick::ShowInventory(int slot) {
    constexpr float kRowsAboveChosen = 3;
    showGetList(false);
    currentSelectIndex_ = slot;
    tableTricks[slot]->SetSelected(true);
    btnLvUp->Owner().SetActive(hasShop());
    goInventory->SetActive(true);
    showBackButton(false);

    for (std::size_t i = 0; i < listUtbAir_.size(); ++i) {
        const bool isInSlot = listUtbAir_[i]->TrickId == tableTricks[slot]->TrickId;
        listUtbAir_[i]->SetSelected(isInSlot);
        // Leaves three rows above the chosen one: row 5 scrolls to the top of row 2.
        if (isInSlot) scrollInventory->ScrollTo((static_cast<float>(i) - kRowsAboveChosen) * kRowPitch);
    }
}

// Leaves the slot's index as it is, because tapOwned() still needs it after this call.
void UIEditTrick::endSlotChoice() {
    goInventory->SetActive(false);
    tableTricks[currentSelectIndex_]->SetSelected(false);
    btnLvUp->Owner().SetActive(false);
    showBackButton(true);
}

// A trick stands in one slot only, so taking it from another swaps the two. The ollie may stand in any number.
void UIEditTrick::tapOwned(const TrickInfo& trick) {
    endSlotChoice();
    demonstrate(trick);

    TrickList& queue = DB::instance().dbTrick->queueTrickA;
    // A reference to the slot, not a copy, so the old trick must be handed to the other slot
    // before this one is overwritten. With A, B, C queued and slot 0 chosen, tapping C gives C, B,
    // A. Tapping the trick already in the slot changes nothing.
    const TrickInfo*& chosen = queue.at(currentSelectIndex_);
    const auto other = std::ranges::find(queue, &trick);
    if (trick.ID != DBTrick::kOllieId && other != queue.end()) *other = chosen;
    chosen = &trick;
    showQueue();
}

void UIEditTrick::demonstrate(const TrickInfo& trick) {
    uiController->skater->ShowTrick(trick.MotionName, trick.Type == TrickInfo::TrickType::NOLLIE);
}

void UIEditTrick::showMode(bool isManual) {
    goAuto->SetActive(!isManual);
    goManual->SetActive(isManual);
}

void UIEditTrick::switchMode(bool toManual) {
    if (toManual == goManual->IsActive()) return;
    showMode(toManual);
    // Brings the back button back, so it must come before showHowTo(), which hides the button
    // again if the help opens.
    endSlotChoice();
    showHowTo(toManual && DB::instance().DontShowManual == 0);
}

void UIEditTrick::showHowTo(bool isShow) {
    goHowManual->SetActive(isShow);
    showBackButton(!isShow);
}

// The side panels reach over its corner of a narrow screen.
void UIEditTrick::showBackButton(bool isShow) {
    uiController->BtnBack->Owner().SetActive(isShow);
}

}  // namespace velmora
