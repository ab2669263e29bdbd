/*
 * Builds the sheet with the EX balance, two offers and a button for watching an ad, and links its
 * UIEx, which sits on the veil, with the controller.
 */
#include "scenes/screens/ExchangeScreen.h"

#include <fmt/core.h>

#include "game/ui/UIController.h"
#include "game/ui/UIEx.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// Makes one offer's card and returns only its button, the part the panel has to react to. Cards
// are 440 wide, so at -235 and 235 they leave 30 between them.
Button& addOffer(Widget& panel, const char* name, float x, Icon icon, Color color, const std::string& goods,
                 int price) {
    Widget& card =
        AddPlate(panel, "offer", Placement::At(anchor::kTop, {x, -230}, {440, 350}), {kWhite.WithAlpha(0.07f), 28});
    AddIcon(card, Placement::At(anchor::kTop, {0, -22}, Vec2(120)), icon, 108, color);
    AddLabel(card, Placement::At(anchor::kTop, {0, -142}, {380, 64}), goods.c_str(), {50, Typeface::Heavy});
    return AddButton(card, name, Placement::At(anchor::kBottom, {0, 26}, {360, 96}),
                     fmt::format("{} EX", price).c_str(), Emphasis::Main);
}

}  // namespace

void AddExchangeScreen(Scene& scene, UIController& controller) {
    const auto [veil, panel] =
        AddSheet(AddCanvas(scene, "ExchangeCanvas", kPanelCanvas), "ex", {1040, 850}, {"EX Exchange", "EX交換"});
    UIEx& ex = veil.Add<UIEx>();
    ex.uiController = controller;
    controller.uiEx = ex;

    ex.txEx =
        AddLabel(panel, Placement::At(anchor::kTop, {0, -112}, {800, 100}), "", {80, Typeface::Heavy, theme::kGold});
    // Amount and price both come from UIEx's constants, so the words on the card follow when those
    // change.
    ex.btnExX =
        addOffer(panel, "UIEx.btnExX", -235, Icon::Diamond, theme::kCyan, fmt::format("X {}", UIEx::kX), UIEx::priceX);
    ex.btnExCoin = addOffer(panel, "UIEx.btnExCoin", 235, Icon::Coin, theme::kGold,
                            fmt::format("{} COIN", UIEx::kCoins), UIEx::priceCoin);
    ex.txDescription =
        AddLabel(panel, Placement::At(anchor::kTop, {0, -598}, {940, 90}), "", {28, Typeface::Regular, theme::kQuiet});
    // Here the 50 is written out in both languages, so it does not follow any constant.
    ex.btnAddEx = AddButton(panel, "UIEx.btnAddEx", Placement::At(anchor::kBottom, {0, 40}, {640, 96}),
                            {"Watch an ad for +50 EX", "広告を見て +50 EX"}, Emphasis::Plain);
}

}  // namespace velmora
