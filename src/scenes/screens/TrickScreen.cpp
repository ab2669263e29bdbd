/*
 * Builds the trick editor out of four panels that share two places: the table and the list of
 * tricks to get at the right, the inventory and the manual's help to the left of them.
 * AddTrickScreen links UIEditTrick with the controller, hides the common parent, and lets one
 * helper per panel fill the editor's fields. The table holds eight slots around a total, with one
 * layer over them for each jump mode. Two panels in the same place cover each other, so the editor
 * gets a separate object for each to switch.
 */
#include "scenes/screens/TrickScreen.h"

#include <array>

#include <fmt/core.h>

#include "engine/widgets/ScrollView.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/UITrickRows.h"
#include "scenes/screens/Theme.h"
#include "scenes/screens/TrickRows.h"

namespace velmora {
namespace {

// Side by side, the two panels just fill a 4:3 screen.
constexpr float kMainWidth = 820;
// 24 + 820 + 12 + 560 + 24 = 1440, the 4:3 width for a height of 1080. A wider panel no longer
// fits there.
constexpr float kSideWidth = 560;
constexpr float kPanelHeight = 922;
constexpr float kMargin = 24;
constexpr float kGap = 10;

// The slots lie as the ollie stick chooses them: clockwise from the top.
constexpr std::array<Vec2, 8> kSlotCells{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
// Three columns and two gaps fill the table between its margins: (820 - 48 - 20) / 3 is about
// 250.7.
constexpr Vec2 kSlotSize{(kMainWidth - 2 * kMargin - 2 * kGap) / 3, 184};

struct Tip {
    Icon icon;
    Words words;
};

// The Japanese texts carry their own line breaks, while the English ones rely on the label's
// wrapping. The rules told here, such as the eight jumps, are plain text, so they have to be kept
// in step with the game by hand.
const Tip kManualTips[] = {
    {Icon::Swipe,
     {"Hold the ollie button, slide towards a trick's slot and let go. No slide is a plain ollie.",
      "オーリーボタンを押したまま、\nトリックの方向へスライドして\n離します。動かさずに離すと\nオーリーになります。"}},
    {Icon::Spin,
     {"To spin or flip, flick the left stick as you crouch or just after you jump.",
      "しゃがみ中かジャンプ直後に\n左スティックをはじくと、\nスピンや宙返りができます。"}},
    {Icon::Shuffle,
     {"Mix them up: a repeated trick scores less, and takes eight jumps to recover.",
      "同じトリックを続けると\nスコアが下がり、その後\n8回のジャンプで元に戻ります。"}},
};

Widget& addTitledPanel(Widget& screen, std::string name, bool isSide, const Words& title) {
    // A side panel's right edge is 24 + 820 + 12 = 856 from the screen's, which leaves 12 between
    // it and the main panel.
    const Vec2 corner{-kMargin - (isSide ? kMainWidth + 12 : 0), kMargin};
    const Vec2 size{isSide ? kSideWidth : kMainWidth, kPanelHeight};
    Widget& panel = AddPanel(screen, std::move(name), Placement::At(anchor::kBottomRight, corner, size));
    // In the table the title ends at 36 + 296 = 332, before the mode switch, which begins at 820 -
    // 24 - 440 = 356. A side panel has no switch, so its title gets the full 560 - 72 = 488.
    AddLabel(panel, Placement::At(anchor::kTopLeft, {36, -36}, {isSide ? 488 : 296, 66}), title,
             {44, Typeface::Heavy, kWhite, anchor::kLeft});
    return panel;
}

// Measured for a main panel; the 772 - 24 = 748 of its width would not fit in a side panel.
void addHint(Widget& parent, const Words& hint) {
    AddLabel(parent, Placement::At(anchor::kTopLeft, {36, -128}, {kMainWidth - 72, 40}), hint,
             {26, Typeface::Regular, theme::kQuiet, anchor::kLeft});
}

// The window is the fixed frame and the content is what scrolls inside it. The content starts
// without a size or rows, and its grid has one column.
ScrollView& addList(Widget& panel, std::string name, float top) {
    Widget& window = panel.AddChild("window", Placement::Inset(kMargin, top, kMargin, kMargin));
    Widget& content = window.AddChild(std::move(name), Placement::At(anchor::kTopLeft, {}, {}));
    // Row height and gap add up to UIEditTrick::kRowPitch again, so a change of kGap alters the
    // rows' height but not their pitch. The width comes from the panel's own size, which works
    // because addTitledPanel gives it a fixed one.
    content.Add<GridLayout>(1, Vec2(panel.size.x - 2 * kMargin, UIEditTrick::kRowPitch - kGap), Vec2(0, kGap));
    return window.Add<ScrollView>(content, ScrollAxis::Vertical);
}

Placement slotAt(Vec2 cell) {
    // Cells count from the centre, with y upwards: {1, 1} lands at about {260.7, 182}. The shift
    // of -12 puts the grid between 187 and 759 below the panel's top, clear of the hint that ends
    // at 168 and of the buttons that start at 788.
    return Placement::At(anchor::kCenter, cell * (kSlotSize + kGap) + Vec2(0, -12), kSlotSize);
}

// One half of the switch. What it returns lies over the slots and is shown in that mode: the half lit, a hint, and on
// each slot its turn or its direction.
Object& addMode(Widget& table, bool isManual, Handle<Button>& button) {
    const Words caption = isManual ? Words{"MANUAL", "マニュアル"} : Words{"AUTO", "オート"};
    // Manual takes the right half and auto the one 220 to its left; together they cover the
    // switch's 440.
    const Placement half = Placement::At(anchor::kTopRight, {-kMargin - (isManual ? 0 : 220), -kMargin}, {220, 90});
    Widget& unlit = table.AddChild(isManual ? "UIEditTrick.btnTglManual" : "UIEditTrick.btnTglAuto", half);
    AddLabel(unlit, Placement::Fill(20), caption, {30, Typeface::Bold, theme::kQuiet});
    // The button belongs to the unlit half, which hangs on the table and not on the mode's layer,
    // so hiding a layer leaves its button in place to be tapped.
    button = unlit.Add<Button>();

    Widget& mode = table.AddChild("mode", Placement::Fill());
    // The layer fills the table, so `half` and slotAt give the same places in it as in the table
    // itself.
    Widget& lit = AddPlate(mode.AddChild("half", half), "lit", Placement::Fill(6), {kWhite, kInfinity});
    AddLabel(lit, Placement::Fill(14), caption, {30, Typeface::Heavy, theme::kNavy});
    addHint(mode, isManual ? Words{"Slide the ollie button towards a trick. Tap a slot to change it.",
                                   "スライドした方向のトリックが出ます。タップで入れ替え。"}
                           : Words{"Each jump does the next trick. Tap a slot to change it.",
                                   "ジャンプするたびに順番に出ます。タップで入れ替え。"});

    for (std::size_t slot = 0; slot < kSlotCells.size(); ++slot) {
        Widget& badge = AddPlate(mode.AddChild("slot", slotAt(kSlotCells[slot])), "badge",
                                 Placement::At(anchor::kTopLeft, {12, -11}, {38, 38}), {theme::kQuiet, kInfinity});
        if (isManual) {
            // The arrow points right when unturned, and slot 0 is at the top: 90 degrees. Each
            // step clockwise takes off 45, so slot 2 gets 0 and slot 4 gets -90. The cast comes
            // before the subtraction because an unsigned result would wrap around from slot 3 on.
            AddIcon(badge, Placement::Fill(), Icon::ArrowForward, 28, theme::kNavy)
                .Owner()
                .Rotate({0, 0, 90 - 45 * static_cast<float>(slot)});
        } else {
            // Turns are shown from 1. Words has no constructor for a single std::string, hence
            // c_str(); it copies the text, so the temporary may go afterwards.
            AddLabel(badge, Placement::Fill(), std::to_string(slot + 1).c_str(), {24, Typeface::Heavy, theme::kNavy});
        }
    }
    return mode.Owner();
}

void addTable(Widget& screen, UIEditTrick& editor) {
    Widget& table = addTitledPanel(screen, "table", false, {"TRICK LIST", "トリックリスト"});
    editor.goTable = table.Owner();
    // The size before the append is the new slot's index, so tableTricks[2] is the cell {1, 0}, at
    // the right. The badges in addMode go by the same order, and tableTricks must be empty at the
    // start.
    for (const Vec2& cell : kSlotCells) {
        const std::string name = fmt::format("UIEditTrick.tableTricks[{}]", editor.tableTricks.size());
        editor.tableTricks.emplace_back(MakeTrickBox(table.AddChild(name, slotAt(cell))));
    }

    // The cell {0, 0} is missing from kSlotCells, which leaves the middle of the ring for the
    // total.
    Widget& middle = table.AddChild("total", slotAt({0, 0}));
    AddLabel(middle, Placement::At(anchor::kCenter, {0, 42}, {220, 36}), {"TOTAL SCORE", "合計スコア"},
             {24, Typeface::Bold, theme::kQuiet});
    editor.txTotal =
        AddLabel(middle, Placement::At(anchor::kCenter, {0, -16}, {220, 86}), "", {68, Typeface::Heavy, theme::kGold});

    AddPlate(table, "switch", Placement::At(anchor::kTopRight, Vec2(-kMargin), {440, 90}),
             {kWhite.WithAlpha(0.1f), kInfinity});
    // After the slots and the switch's plate, so that badges and lit halves lie on top of them.
    editor.goAuto = addMode(table, false, editor.btnTglAuto);
    editor.goManual = addMode(table, true, editor.btnTglManual);

    // Two buttons and the margins take 2 * 376 + 48 = 800 of the 820, which leaves 20 between
    // them.
    constexpr Vec2 kButtonSize{376, theme::kButtonHeight};
    editor.btnLvUp =
        AddButton(table, "UIEditTrick.btnLvUp", Placement::At(anchor::kBottomLeft, {kMargin, 30}, kButtonSize),
                  {"Level up", "レベルアップ"}, Emphasis::Plain);
    editor.btnNewTrick =
        AddButton(table, "UIEditTrick.btnNewTrick", Placement::At(anchor::kBottomRight, {-kMargin, 30}, kButtonSize),
                  {"Get tricks", "トリック獲得"}, Emphasis::Main);
}

void addInventory(Widget& screen, UIEditTrick& editor) {
    Widget& panel = addTitledPanel(screen, "inventory", true, {"YOUR TRICKS", "所持トリック"});
    editor.goInventory = panel.Owner();
    editor.scrollInventory = addList(panel, "UIEditTrick.listUtbAir", 128);
}

void addGetList(Widget& screen, UIEditTrick& editor) {
    Widget& panel = addTitledPanel(screen, "getTrick", false, {"GET TRICKS", "トリック獲得"});
    editor.goGetTrick = panel.Owner();
    AddLabel(panel, Placement::At(anchor::kTopRight, {-36, -32}, {430, 74}),
             {"Tap a trick to watch it.\nGet it again to raise its LV cap.",
              "タップでお手本を再生します。\n再獲得でLV上限が上がります。"},
             {26, Typeface::Regular, theme::kQuiet, anchor::kRight});
    // Starts at 128, below the note at the right, which ends at 32 + 74 = 106.
    editor.scrollGetTrick = addList(panel, "UIEditTrick.listUtgb", 128);
}

void addHowTo(Widget& screen, UIEditTrick& editor) {
    Widget& panel = addTitledPanel(screen, "howManual", true, {"MANUAL MODE", "マニュアルの操作"});
    editor.goHowManual = panel.Owner();
    float y = -128;
    for (const Tip& tip : kManualTips) {
        AddIcon(panel, Placement::At(anchor::kTopLeft, {32, y}, {68, 68}), tip.icon, 56, theme::kCyan);
        AddLabel(panel, Placement::At(anchor::kTopLeft, {120, y}, {410, 156}), tip.words,
                 {.size = 28, .face = Typeface::Regular, .align = anchor::kTopLeft, .wraps = true});
        // Tips start at 128, 304 and 480, and the last ends at 636. The OK button begins at 922 -
        // 148 - 104 = 670, so a fourth tip would run into it.
        y -= 176;
    }

    const auto at = [](float up) {
        return Placement::At(anchor::kBottom, {0, up}, {kSideWidth - 2 * kMargin, theme::kButtonHeight});
    };
    editor.btnHowOk = AddButton(panel, "UIEditTrick.btnHowOk", at(148), "OK", Emphasis::Main);
    editor.btnHowOkDont =
        AddButton(panel, "UIEditTrick.btnHowOkDont", at(30), {"Don't show again", "今後表示しない"}, Emphasis::Plain);
}

}  // namespace

void AddTrickScreen(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "TrickCanvas", kMenuCanvas);
    // On the canvas and not on the child that is hidden below, so the component's own object stays
    // active while the screen is away.
    UIEditTrick& editor = canvas.Add<UIEditTrick>();
    editor.uiController = controller;
    controller.uiEditTrick = editor;

    Widget& screen = canvas.AddChild("trick", Placement::Fill());
    editor.goTrick = Hidden(screen);
    addTable(screen, editor);
    addInventory(screen, editor);
    addGetList(screen, editor);
    addHowTo(screen, editor);
}

}  // namespace velmora
