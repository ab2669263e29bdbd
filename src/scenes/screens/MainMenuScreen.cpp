/*
 * Builds the main menu's widgets and stores handles to them in UIMainMenu and UIController.
 * AddMainMenu makes the canvas, links those two components both ways, then passes the menu to the
 * helpers for the tile grid, the side column and the visitors' sheet. No click handlers are bound
 * here, and figures that change start as empty labels. The button group and the back button start
 * out hidden, and each can be shown without the other because they hang from different canvases.
 */
#include "scenes/screens/MainMenuScreen.h"

#include "game/ui/UIController.h"
#include "game/ui/UIMainMenu.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

constexpr Vec2 kTile(272, 250);
constexpr float kGap = 20;
constexpr float kRadius = 28;

// A card that can be pressed: a filled plate, a thin pale rim as a second Plate on the same
// object, and a Button. It answers the Widget so that callers can add icons and labels to it. They
// then fetch the button with Require<Button>(), which counts on it having been added here.
Widget& addCard(Widget& parent, const char* name, const Placement& placement) {
    Widget& card = AddPlate(parent, name, placement, {Color{0.05f, 0.12f, 0.27f, 0.92f}, kRadius, 0, theme::kPanel});
    card.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.2f), kRadius, /*stroke=*/2});
    card.Add<Button>();
    return card;
}

// Two columns at the right: what the player makes, and where the player goes.
void addTiles(Widget& root, UIMainMenu& menu) {
    const auto tile = [&](const char* name, Vec2 cell, Icon icon, const Words& caption) -> Button& {
        // Cells count from the top left, while y grows upwards. The right column (x = 1) gets 0
        // and the left one -(272 + 20) = -292; rows 0, 1 and 2 get 270, 0 and -270. The 1s are the
        // last column and the middle row, so they change if the grid grows.
        const Vec2 offset = Vec2(cell.x - 1, 1 - cell.y) * (kTile + kGap);
        // Half the header's height is taken off, so that the grid is centred in the space below
        // the bar and not on the whole screen.
        Widget& card =
            addCard(root, name, Placement::At(anchor::kRight, offset - Vec2(0, theme::kHeaderHeight / 2), kTile));
        AddIcon(card, Placement::At(anchor::kCenter, {0, 34}, Vec2(130)), icon, 116,
                cell.x == 0 ? theme::kCyan : theme::kGold);
        AddLabel(card, Placement::At(anchor::kBottom, {0, 30}, {kTile.x - 36, 50}), caption, {34, Typeface::Heavy});
        return card.Owner().Require<Button>();
    };
    menu.btnEditSkater = tile("UIMainMenu.btnEditSkater", {0, 0}, Icon::Hanger, {"SKATER", "スケーター"});
    menu.btnEditTrick = tile("UIMainMenu.btnEditTrick", {0, 1}, Icon::Skateboard, {"TRICKS", "トリック"});
    menu.btnEditPark = tile("UIMainMenu.btnEditPark", {0, 2}, Icon::Tools, {"EDIT PARK", "パーク編集"});
    menu.btnGoMission = tile("UIMainMenu.btnGoMission", {1, 0}, Icon::Flag, {"MISSION", "ミッション"});
    menu.btnGoOther = tile("UIMainMenu.btnGoOther", {1, 1}, Icon::Globe, "OtherPark");
    menu.btnGoOnline = tile("UIMainMenu.btnGoOnline", {1, 2}, Icon::Trophy, {"BATTLE", "バトル"});
    // Shares cell {1, 0} with btnGoMission and starts hidden. Code that shows one of the two has
    // to hide the other, or they lie on top of each other.
    menu.btnGoMy = tile("UIMainMenu.btnGoMy", {1, 0}, Icon::Home, "MyPark");
    Hidden(*menu.btnGoMy);
}

void addSideButtons(Widget& root, UIMainMenu& menu) {
    constexpr Vec2 kSize(270, 108);
    // Has no size of its own: the cards hang from this point, so moving it moves the whole column.
    menu.rectSide = root.AddChild("side", Placement::At(anchor::kLeft, {44, 340}, {}));
    float top = 0;
    const auto card = [&](const char* name, Icon icon) -> Widget& {
        Widget& added = addCard(*menu.rectSide, name, Placement::At(anchor::kTopLeft, {0, -top}, kSize));
        AddIcon(added, Placement::At(anchor::kLeft, {20, 0}, Vec2(64)), icon, 56, theme::kCyan);
        // The next card goes 108 + 20 = 128 further down, so the four stand at 0, -128, -256 and
        // -384. Their order on screen is simply the order of the calls below.
        top += kSize.y + kGap;
        return added;
    };
    // Caption above, figure below. The figure comes in by reference, so that the menu's own handle
    // is set to the new label.
    const auto counter = [&](const char* name, Icon icon, const Words& caption, Handle<Label>& figure) -> Button& {
        Widget& added = card(name, icon);
        AddLabel(added, Placement::Inset(98, 12, 16, 66), caption, {22, Typeface::Bold, theme::kQuiet, anchor::kLeft});
        figure = AddLabel(added, Placement::Inset(98, 40, 16, 10), "", {44, Typeface::Heavy, kWhite, anchor::kLeft});
        return added.Owner().Require<Button>();
    };

    Widget& settings = card("UIMainMenu.btnSetting", Icon::Settings);
    AddLabel(settings, Placement::Inset(98, 0, 16, 0), {"Settings", "設定"},
             {34, Typeface::Heavy, kWhite, anchor::kLeft});
    menu.btnSetting = settings.Owner().Require<Button>();
    menu.btnEx = counter("UIMainMenu.btnEx", Icon::Swap, {"EX EXCHANGE", "EX交換"}, menu.txEx);
    menu.btnClass = counter("UIMainMenu.btnClass", Icon::Medal, {"CLASS", "クラス"}, menu.txClass);
    menu.btnVisitor = counter("UIMainMenu.btnVisitor", Icon::People, {"VISITORS", "訪問者"}, menu.txVisitor);
}

void addVisitNews(Widget& canvas, UIMainMenu& menu) {
    const auto [veil, panel] = AddSheet(canvas, "infoVisit", {860, 480}, {"Visitors", "訪問者"});
    // The sheet is a child of the canvas and not of mainBtns, so hiding the button group doesn't
    // hide it.
    menu.goInfoVisit = veil.Owner();
    menu.txInfoVisit = AddLabel(panel, Placement::Inset(60, 120, 60, 170), "", {46});
    menu.btnCloseInfoVisit =
        AddButton(panel, "UIMainMenu.btnCloseInfoVisit",
                  Placement::At(anchor::kBottom, {0, 46}, {380, theme::kButtonHeight}), "OK", Emphasis::Main);
}

}  // namespace

void AddMainMenu(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "MainMenuCanvas", kMenuCanvas);
    UIMainMenu& menu = canvas.Add<UIMainMenu>();
    menu.uiController = controller;
    controller.uiMainMenu = menu;

    Widget& root = canvas.AddChild("mainBtns", Placement::Fill());
    menu.goMainBtns = Hidden(root);
    // The wider the screen, the further in from its edge, so that they stay near the skater.
    addTiles(root.AddChild("tiles", {{0.75f, 0}, {0.75f, 1}, anchor::kCenter, {316, 0}, {}}), menu);
    addSideButtons(root, menu);
    addVisitNews(canvas, menu);

    // The same 44 from the left as the side column, so that the two line up.
    const Placement corner = Placement::At(anchor::kBottomLeft, {44, 40}, Vec2(theme::kRoundButton));
    controller.BtnBack = AddIconButton(AddCanvas(scene, "BackCanvas", kBackCanvas), "UIController.BtnBack", corner,
                                       Icon::ArrowBack, {"BACK", "もどる"});
    Hidden(*controller.BtnBack);
}

}  // namespace velmora
