/*
 * Exchanges EX for COIN or X at fixed prices. Either exchange button makes an Offer and passes it
 * to exchange(), which tests the daily lock, then the balance, and then has DB carry it out. After
 * a success the amounts here, on the main menu and in the header are redrawn, since all three show
 * what has changed.
 */
#include "game/ui/UIEx.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIMainMenu.h"

namespace velmora {
namespace {

constexpr const char* kOnceADay = "EX exchange is \nlimited to once per day.";

}  // namespace

void UIEx::onCreate() {
    btnExCoin->onClick.Add(this, &UIEx::toChangeCoin);
    btnExX->onClick.Add(this, &UIEx::toChangeX);
    btnAddEx->onClick.Add(this, [this] { uiController->ReqAdMovie(); });
}

void UIEx::SetExNum(bool /*isForceHideBtn*/) {
    txEx->text = std::to_string(DB::instance().CurrentEx) + " EX";
    txDescription->text = Localized(
        "EX exchange is limited to once per day.\nOwners of popular parks will have their restrictions lifted.",
        "EX交換は1日1回に制限されています。\n人気パークの公開者は制限解除されます。");
}

void UIEx::ShowAddBtn(bool isshow) {
    btnAddEx->Owner().SetActive(isshow);
}

void UIEx::toChangeCoin() {
    // The values go by position: 500 EX is the price, 300 COIN the gain, and the 0 means no X. The
    // message spells the 300 out, so it must be changed together with kCoins.
    exchange({priceCoin, kCoins, 0, Localized(kOnceADay, "EX交換は1日1回に制限されています。"),
              Localized("Got 300 COIN.", "300 COIN を獲得しました")});
}

void UIEx::toChangeX() {
    exchange({priceX, 0, kX, Localized(kOnceADay, "EX交換は1日1回までです。"),
              Localized("Got X 10.", "X 10 を獲得しました")});
}

void UIEx::exchange(const Offer& offer) {
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // The lock comes before the balance, so a player with both against them hears of the limit.
    // Holding exactly the price is enough: 500 EX buys the coins, 499 does not.
    if (db.Exed) return dialog.PutDialogOk(offer.whenLocked);
    if (db.CurrentEx < offer.price)
        return dialog.PutDialogOk(Localized("You don't have enough EX\n to exchange this.", "EX が足りません"));
    if (!db.ExchangeEx(offer.price, offer.coins, offer.x)) return dialog.PutDialogFailed();

    SetExNum(false);
    uiController->uiMainMenu->SetExOnBtn();
    uiController->uiHeader->ResetHeaderInfo();
    dialog.PutDialogOk(offer.whenDone);
}

}  // namespace velmora
