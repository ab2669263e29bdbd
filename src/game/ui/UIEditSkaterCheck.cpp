// The outfit editor's locked pieces, and paying for them. A piece is a cell of one of the two unlock grids.
#include <algorithm>

#include <fmt/core.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditSkater.h"
#include "game/ui/UIEditSkaterData.h"
#include "game/ui/UIHeader.h"

namespace velmora {

using namespace outfit;

namespace {

// The rows of the prints' grid. Other prints are free.
constexpr std::array kLockableSets{kTattoos, kLogos, kShirtPrints, kPantsPrints};

}  // namespace

int* UIEditSkater::itemCell(int category, int button) const {
    return button == kNone ? nullptr : &DB::instance().SkinItemUnlocks.at(category).at(button);
}

// Null for a print that is never locked.
int* UIEditSkater::printCell(int category, int print) const {
    const auto set = std::ranges::find(kLockableSets, uiEditSkaterData->OptionOf(category, kGala).set);
    if (set == kLockableSets.end()) return nullptr;
    return &DB::instance().SkinGalaUnlocks[set - kLockableSets.begin()].at(print);
}

// What a creature can't wear costs nothing until a human wears it again.
int* UIEditSkater::wornItemCell(int category) const {
    return uiEditSkaterData->CanWear(category) ? itemCell(category, chosenButton(category)) : nullptr;
}

int* UIEditSkater::wornPrintCell(int category) const {
    return uiEditSkaterData->CanWear(category) ? printCell(category, uiEditSkaterData->Chosen(category).gala) : nullptr;
}

std::vector<int*> UIEditSkater::lockedCells() const {
    std::vector<int*> cells;
    for (int category = 0; category < kRowCount; ++category) {
        for (int* cell : {wornItemCell(category), wornPrintCell(category)}) {
            if (isLocked(cell)) cells.push_back(cell);
        }
    }
    return cells;
}

int UIEditSkater::cost() const {
    return kPiecePrice * static_cast<int>(lockedCells().size());
}

void UIEditSkater::setLockMain() {
    for (int category = 0; category < kRowCount; ++category)
        aryGoLockItemMain[category]->SetActive(isLocked(wornItemCell(category)));
    for (std::size_t i = 0; i < kPrintedRows.size(); ++i)
        aryGoLockGalaMain[i]->SetActive(isLocked(wornPrintCell(kPrintedRows[i])));
    txCheckNum->text = std::to_string(cost());
    BtnCheck->Owner().SetActive(cost() > 0);
}

void UIEditSkater::check() {
    UIDialog& dialog = *uiController->dialog;
    if (const int shortfall = cost() - DB::instance().CurrentCoin; shortfall > 0) {
        dialog.ActOk = nullptr;
        dialog.PutDialogOk(Localized(fmt::format("You don't have enough COIN.\nYou need {} more.", shortfall),
                                     fmt::format("COINが足りません\nあと {} 必要です", shortfall)));
        return;
    }
    dialog.ActYes = [this] { pay(); };
    dialog.ActNo = nullptr;
    dialog.PutDialogYesNo(Localized("Would you like to check ?", "購入しますか？"));
    uiController->uiHeader->ShowOver(true);
}

void UIEditSkater::pay() {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    dialog.PutDialogLoading();

    const std::vector<int*> cells = lockedCells();
    const int price = cost();
    const int balance = db.CurrentCoin;
    const std::pair stored{db.StrWear, db.StrUnlockWear};
    for (int* cell : cells) *cell = 1;
    db.SaveWear(price, getReserveStrData());
    const bool isPaid = db.CurrentCoin == balance - price;
    if (isPaid) {
        // The outfit is kept too, however the editor is left.
        db.SaveWear(0, getReserveStrData());
    } else {
        // The purchase could not be written, and the COIN has come back.
        for (int* cell : cells) *cell = 0;
        std::tie(db.StrWear, db.StrUnlockWear) = stored;
    }

    uiController->uiHeader->ResetHeaderInfo();
    isPaid ? dialog.RemoveDialog() : dialog.PutDialogFailed();
    hideSelectBox();
}

}  // namespace velmora
