/*
 * Builds the battle panel at the bottom right of a canvas of its own and hands its labels, buttons
 * and trick chips to a UITrickBattle component. AddTrickBattlePanel links that component and the
 * controller both ways, hides the panel, then fills it from top to bottom through the helpers.
 * These share the size constants, so the vertical places of the rows, the total and the battle
 * cards depend on one another. Labels whose text changes are created empty and reached later
 * through the component's fields.
 */
#include "scenes/screens/TrickBattleScreen.h"

#include <fmt/core.h>

#include "game/ui/UIController.h"
#include "game/ui/UITrickBattle.h"
#include "game/ui/UITrickRows.h"
#include "scenes/screens/Theme.h"
#include "scenes/screens/TrickRows.h"

namespace velmora {
namespace {

// Where the trick list stands, so that the menu skater shows the tricks beside it.
constexpr Vec2 kPanel{820, 922};
constexpr float kMargin = 24;
constexpr float kGap = 10;
constexpr int kRows = 8;
// Two columns fill the panel between its margins: (820 - 48 - 10) / 2 = 381 wide, which suits the
// 380 or so that MakeTrickChip is laid out for.
constexpr Vec2 kRow{(kPanel.x - 2 * kMargin - kGap) / 2, 96};
constexpr float kRowsTop = 128;

void addTitle(Widget& panel, UITrickBattle& entry) {
    AddLabel(panel, Placement::At(anchor::kTopLeft, {36, -36}, {360, 66}), {"BATTLE", "バトル"},
             {44, Typeface::Heavy, kWhite, anchor::kLeft});

    Widget& chip = AddPlate(panel, "class", Placement::At(anchor::kTopRight, {-kMargin, -kMargin}, {250, 90}),
                            {kWhite.WithAlpha(0.1f), kInfinity});
    AddIcon(chip, Placement::At(anchor::kLeft, {18, 0}, Vec2(56)), Icon::Medal, 48, theme::kGold);
    AddLabel(chip, Placement::At(anchor::kLeft, {80, 0}, {90, 40}), {"CLASS", "クラス"},
             {24, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    entry.txClass = AddLabel(chip, Placement::At(anchor::kRight, {-28, 0}, {70, 70}), "",
                             {56, Typeface::Heavy, theme::kGold, anchor::kRight});
    // The class chip reaches 24 + 250 = 274 from the right edge, so 290 leaves 16 between it and
    // the count.
    entry.txCount = AddLabel(panel, Placement::At(anchor::kTopRight, {-290, -40}, {200, 40}), "",
                             {26, Typeface::Bold, theme::kQuiet, anchor::kRight});
}

void addTricks(Widget& panel, UITrickBattle& entry) {
    // Stretched between the panel's top corners, less both margins: 820 - 48 = 772 wide. Four rows
    // and three gaps make 4 * 96 + 3 * 10 = 414, so the block ends 542 below the panel's top.
    Widget& rows = panel.AddChild(
        "tricks",
        {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -kRowsTop}, {-2 * kMargin, 4 * kRow.y + 3 * kGap}});
    entry.rectTrick = rows;
    for (int k = 0; k < kRows; ++k) {
        // Down the left column, then down the right, in the order of the trick list.
        const int column = k / 4, line = k % 4;
        // Offsets count upwards, hence the minus. For k = 5 the column is 1 and the line is 1,
        // which gives {391, -106}.
        const Vec2 at{column * (kRow.x + kGap), -line * (kRow.y + kGap)};
        Widget& row =
            rows.AddChild(fmt::format("UITrickBattle.utbs[{}]", k), Placement::At(anchor::kTopLeft, at, kRow));
        // Appending in loop order keeps a chip's index in utbs equal to the k in its name,
        // provided that utbs was empty before.
        entry.utbs.emplace_back(MakeTrickChip(row));
    }
}

void addTotal(Widget& panel, UITrickBattle& entry) {
    // Begins 20 below the rows, at 128 + 414 + 20 = 562, and ends at 692. The battle cards start
    // at 922 - 30 - 180 = 712, so higher rows or a larger gap soon push the strip into them.
    constexpr float kTop = kRowsTop + 4 * kRow.y + 3 * kGap + 20;
    Widget& strip = AddPlate(panel, "total", Placement::At(anchor::kTop, {0, -kTop}, {kPanel.x - 2 * kMargin, 130}),
                             {kWhite.WithAlpha(0.06f), 22});
    AddLabel(strip, Placement::At(anchor::kLeft, {30, 30}, {300, 36}), {"TOTAL SCORE", "合計スコア"},
             {24, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    entry.txTotal = AddLabel(strip, Placement::At(anchor::kLeft, {30, -16}, {300, 76}), "",
                             {64, Typeface::Heavy, theme::kGold, anchor::kLeft});
    entry.btnEdit = AddButton(strip, "UITrickBattle.btnEdit", Placement::At(anchor::kRight, {-16, 0}, {230, 92}),
                              {"Edit", "編集"}, Emphasis::Plain);
    // An icon needs a Widget for its parent and btnEdit refers to the Button, so the widget is
    // fetched from the object that carries both.
    AddIcon(entry.btnEdit->Owner().Require<Widget>(), Placement::At(anchor::kLeft, {26, 0}, Vec2(44)), Icon::Pencil,
            38);
}

// The two battles side by side, each with who it is against.
Button& addBattle(Widget& panel, const char* name, float x, Icon icon, const Words& caption, const Words& detail) {
    // (772 - 16) / 2 = 378. The 16 is the space between the cards and has to match the one in
    // kHalf.
    constexpr Vec2 kSize{(kPanel.x - 2 * kMargin - 16) / 2, 180};
    Widget& card = AddPlate(panel, name, Placement::At(anchor::kBottom, {x, 30}, kSize),
                            {theme::kCyan, 30, 0, Color::Hex(0x12b2e0)});
    AddIcon(card, Placement::At(anchor::kTop, {0, -16}, Vec2(64)), icon, 58, theme::kNavy);
    AddLabel(card, Placement::At(anchor::kBottom, {0, 52}, {kSize.x - 30, 50}), caption,
             {40, Typeface::Heavy, theme::kNavy});
    AddLabel(card, Placement::At(anchor::kBottom, {0, 18}, {kSize.x - 30, 32}), detail,
             {22, Typeface::Bold, theme::kNavy.WithAlpha(0.7f)});
    // The Button goes on the card itself, so the object with the field's name is also the one that
    // carries the Button.
    return card.Add<Button>();
}

}  // namespace

void AddTrickBattlePanel(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "TrickBattleCanvas", kMenuCanvas);
    // The component sits on the canvas and not on the panel, so hiding the panel does not switch
    // off the component's own object.
    UITrickBattle& entry = canvas.Add<UITrickBattle>();
    entry.uiController = controller;
    controller.uiTrickBattle = entry;

    Widget& panel = AddPanel(canvas, "UITrickBattle.goTrickBattle",
                             Placement::At(anchor::kBottomRight, {-kMargin, kMargin}, kPanel));
    entry.goTrickBattle = Hidden(panel);
    addTitle(panel, entry);
    addTricks(panel, entry);
    addTotal(panel, entry);
    // How far each card's centre is from the panel's middle: (772 + 16) / 4 = 197. A card 378 wide
    // then spans 8 to 386, which leaves 16 between the two and 24 to the panel's edge at 410.
    constexpr float kHalf = (kPanel.x - 2 * kMargin + 16) / 4;
    entry.btnBattleTen = addBattle(panel, "UITrickBattle.btnBattleTen", -kHalf, Icon::People,
                                   {"10 SKATERS", "10人バトル"}, {"Everyone for themselves", "全員がライバル"});
    entry.btnBattleThree = addBattle(panel, "UITrickBattle.btnBattleThree", kHalf, Icon::Trophy, {"3 VS 3", "3vs3"},
                                     {"Team battle", "チームバトル"});
}

}  // namespace velmora
