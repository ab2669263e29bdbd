/*
 * Builds the replay canvas: the camera controls, a sheet of saved videos, a sheet of shared ones,
 * and the full-screen button used while a replay is watched. UIReplay receives the handles, and
 * ProgressManager is given the link to it. Rows and thumbnails are not made here; three builder
 * functions are stored for UIReplay to fill its lists with. The controls and both sheets hang
 * under one hidden root, while the viewing button and the tap guard stand beside that root, so
 * they can be shown without it.
 */
#include "scenes/screens/ReplayScreen.h"

#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "game/modes/ProgressManager.h"
#include "game/ui/UIController.h"
#include "game/ui/UIReplay.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// The widths further down are worked out from this one and kRow. In the list sheet, a left margin
// of 36 and a right inset of 1340 - 620 - 36 = 684 leave the window exactly one row wide.
constexpr Vec2 kSheet(1340, 840);
constexpr Vec2 kRow(620, 160);
constexpr float kRowGap = 12;
constexpr float kRadius = 24;
constexpr Color kRecord = Color::Hex(0xff3b4e);

// The back button at the left, and what the replay is saved with at the right.
void addCorners(Widget& left, Widget& right, UIReplay& screen) {
    screen.btnRepBack = AddIconButton(left, "UIReplay.btnRepBack",
                                      Placement::At(anchor::kTopLeft, {44, -40}, Vec2(theme::kRoundButton)),
                                      Icon::ArrowBack, {"BACK", "戻る"});

    // Places a round button by its distance from the right edge. An x of -188 stands 144 to the
    // left of -44.
    const auto corner = [](float x) { return Placement::At(anchor::kTopRight, {x, -40}, Vec2(theme::kRoundButton)); };
    screen.btnRepList = AddIconButton(right, "UIReplay.btnRepList", corner(-44), Icon::VideoLibrary, {"SAVE", "保存"});
    screen.btnRepOverwrite =
        AddIconButton(right, "UIReplay.btnRepOverwrite", corner(-44), Icon::Save, {"OVERWRITE", "上書き"});
    // It shares the corner with the save button, so one of the two must be hidden; the save button
    // is the one that shows at first.
    Hidden(*screen.btnRepOverwrite);
    screen.btnRepShared =
        AddIconButton(right, "UIReplay.btnRepShared", corner(-188), Icon::Globe, {"SHARED", "みんなの"});
}

// The time, the camera's kind and its two sliders; those at the side move in with it on a wide screen.
void addOperator(Widget& root, Widget& right, UIReplay& screen) {
    // This and the level slider go into the root and stay centred; the upright slider and the
    // camera button go into right, and move with it.
    Widget& time = AddPlate(root, "time", Placement::At(anchor::kTop, {0, -40}, {330, 96}), {theme::kGlass, kInfinity});
    AddPlate(time, "dot", Placement::At(anchor::kLeft, {28, 0}, Vec2(26)), {kRecord, kInfinity});
    AddLabel(time, Placement::At(anchor::kLeft, {68, 0}, {130, 60}), {"REPLAY", "リプレイ"},
             {28, Typeface::Heavy, kWhite, anchor::kLeft});
    screen.txReplayTime = AddLabel(time, Placement::At(anchor::kRight, {-26, 0}, {130, 70}), "00",
                                   {48, Typeface::Heavy, theme::kCyan, anchor::kRight});
    screen.goTime = time.Owner();

    // Runs from -1 to 1 and starts in the middle, at 0; the upright one runs from 0 to 1, so its
    // middle is 0.5.
    screen.sliderH = AddSlider(root, "UIReplay.sliderH", Placement::At(anchor::kBottom, {0, 40}, {760, 90}), -1, 1, 0);
    screen.sliderV =
        AddSlider(right, "UIReplay.sliderV", Placement::At(anchor::kRight, {-44, -40}, {90, 500}), 0, 1, 0.5f);

    screen.btnCamSwitcher = AddIconButton(right, "UIReplay.btnCamSwitcher",
                                          Placement::At(anchor::kBottomRight, {-40, 40}, Vec2(theme::kRoundButton)),
                                          Icon::Videocam, {"CAMERA", "カメラ"});
    // The tag is a child of the button, centred near its top right corner, so it goes wherever the
    // button goes.
    Widget& tag = AddPlate(screen.btnCamSwitcher->Owner().Require<Widget>(), "number",
                           Placement::CenteredAt(anchor::kTopRight, {-8, -8}, {64, 44}), {theme::kCyan, kInfinity});
    screen.txCamSwitcher = AddLabel(tag, Placement::Fill(), "01", {28, Typeface::Heavy, theme::kNavy});
}

// Makes one row for a saved video. The slot number only goes into the widget's name; the texts
// stay empty and the ring hidden until the returned handles are used.
UIReplay::SlotRow addSlotRow(Widget& content, int slot) {
    Widget& row = AddPlate(content, "thmVideoSave" + std::to_string(slot), Placement::At(anchor::kTopLeft, {}, kRow),
                           {kWhite.WithAlpha(0.07f), kRadius});
    Widget& ring = AddPlate(row, "selected", Placement::Fill(), {theme::kCyan, kRadius, /*stroke=*/4});
    // A square of 160 - 24 = 136 with 12 to its left ends at 148. The texts start at 168, which
    // leaves 20 between them.
    Widget& frame =
        AddPlate(row, "frame", Placement::At(anchor::kLeft, {12, 0}, Vec2(kRow.y - 24)), {theme::kNavy, kRadius - 8});
    AddIcon(frame, Placement::Fill(), Icon::Add, 64, theme::kQuiet);
    UIReplay::SlotRow made;
    made.mark = Hidden(ring);
    made.picture = frame.AddChild("thumbnail", Placement::Fill(3)).Add<Picture>();
    made.title = AddLabel(row, Placement::At(anchor::kTopLeft, {kRow.y + 8, -16}, {200, 60}), "",
                          {44, Typeface::Heavy, theme::kCyan, anchor::kLeft});
    made.detail = AddLabel(row, Placement::Inset(kRow.y + 8, 76, 24, 14), "",
                           {.size = 28, .color = kWhite, .align = anchor::kTopLeft, .wraps = true});
    made.button = row.Add<Button>();
    return made;
}

// The row that sells another slot. Its contents never change, so the button is the only handle
// returned.
Handle<Button> addAddRow(Widget& content) {
    Widget& row = AddPlate(content, "thmVideoAdd", Placement::At(anchor::kTopLeft, {}, kRow),
                           {theme::kGold.WithAlpha(0.14f), kRadius});
    row.Add<Plate>(PlateStyle{theme::kGold.WithAlpha(0.6f), kRadius, /*stroke=*/2.5f});
    AddIcon(row, Placement::At(anchor::kLeft, {30, 0}, Vec2(70)), Icon::Add, 60, theme::kGold);
    AddLabel(row, Placement::Inset(110, 0, 150, 0), {"ONE MORE SLOT", "保存枠を追加"},
             {34, Typeface::Heavy, theme::kGold, anchor::kLeft});
    Widget& price =
        AddPlate(row, "price", Placement::At(anchor::kRight, {-20, 0}, {130, 64}), {theme::kNavy, kInfinity});
    AddIcon(price, Placement::At(anchor::kLeft, {12, 0}, Vec2(44)), Icon::Diamond, 36, theme::kCyan);
    // Fixed text, which does not follow a price set anywhere else.
    AddLabel(price, Placement::Inset(56, 0, 16, 0), "50", {34, Typeface::Heavy, kWhite, anchor::kRight});
    return row.Add<Button>();
}

// An icon and a number side by side, 202 units wide in all, so a second pair at 220 clears the
// first. The dash stands until a number is set.
Label& addCount(Widget& parent, float x, Icon icon) {
    AddIcon(parent, Placement::At(anchor::kLeft, {x, 0}, Vec2(52)), icon, 44, theme::kQuiet);
    return AddLabel(parent, Placement::At(anchor::kLeft, {x + 62, 0}, {140, 60}), "-",
                    {40, Typeface::Heavy, kWhite, anchor::kLeft});
}

void addInfo(Widget& panel, UIReplay& screen) {
    // The column right of the rows: 1340 - 696 - 40 = 604 wide. The hint fills it whenever the
    // details are hidden.
    Widget& side = panel.AddChild("side", Placement::Inset(kRow.x + 76, 120, 40, 40));
    AddLabel(side, Placement::Inset(20, 0, 20, 0),
             {"Tap an empty slot to keep\nthe last ten seconds,\nor a saved video to watch it.",
              "空き枠をタップすると\n直前の10秒間を保存します\n保存した動画は選ぶと再生できます"},
             {.size = 32, .color = theme::kQuiet, .wraps = true});

    // Fully opaque, because it covers the hint instead of replacing it. With any transparency the
    // hint would show through the details.
    Widget& info = AddPlate(side, "info", Placement::Fill(), {theme::kPanel.WithAlpha(1), kRadius});
    info.Add<Plate>(PlateStyle{theme::kCyan.WithAlpha(0.5f), kRadius, /*stroke=*/2});
    info.blocksTouches = true;
    screen.goInfo = Hidden(info);
    screen.txDate = AddLabel(info, Placement::At(anchor::kTopLeft, {30, -26}, {480, 50}), "",
                             {32, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    // The 300 left free at the bottom holds the counts, at 200 to 270, and two rows of buttons, at
    // 108 to 192 and 16 to 100.
    screen.txDetail = AddLabel(info, Placement::Inset(30, 90, 30, 300), "",
                               {.size = 34, .color = kWhite, .align = anchor::kTopLeft, .wraps = true});
    Widget& counts = info.AddChild("counts", Placement::At(anchor::kBottomLeft, {30, 200}, {480, 70}));
    screen.txNumView = addCount(counts, 0, Icon::Visibility);
    screen.txNumGood = addCount(counts, 220, Icon::ThumbUp);

    // Half of the 604-unit column after margins of 30 and a gap of 20 between the buttons: (1340 -
    // 620 - 116 - 60 - 20) / 2 = 262. The 116 is the 76 before the column and the 40 after it.
    const float half = (kSheet.x - kRow.x - 116 - 60 - 20) / 2;
    screen.btnPlay = AddButton(info, "UIReplay.btnPlay", Placement::At(anchor::kBottomLeft, {30, 108}, {half, 84}),
                               {"PLAY", "再生"}, Emphasis::Main);
    screen.btnEdit = AddButton(info, "UIReplay.btnEdit", Placement::At(anchor::kBottomRight, {-30, 108}, {half, 84}),
                               {"CAMERA", "カメラ編集"}, Emphasis::Plain);
    screen.btnDelete = AddButton(info, "UIReplay.btnDelete", Placement::At(anchor::kBottomLeft, {30, 16}, {half, 84}),
                                 {"DELETE", "削除"}, Emphasis::Plain);
    screen.btnRelease =
        AddButton(info, "UIReplay.btnRelease", Placement::At(anchor::kBottomRight, {-30, 16}, {half, 84}),
                  {"RELEASE", "公開"}, Emphasis::Plain);
}

void addList(Widget& canvas, UIReplay& screen) {
    const auto [veil, panel] = AddSheet(canvas, "replayList", kSheet, {"SAVED VIDEOS", "保存した動画"});
    // The replay goes on behind it.
    veil.Owner().Require<Plate>().color.a = 0.15f;
    screen.goList = veil.Owner();

    Widget& window = panel.AddChild("window", Placement::Inset(36, 120, kSheet.x - kRow.x - 36, 36));
    Widget& content = window.AddChild("UIReplay.goListContent", Placement::At(anchor::kTopLeft, {}, {}));
    content.Add<GridLayout>(1, kRow, Vec2(0, kRowGap));
    screen.goListContent = content;
    screen.contentRectList = window.Add<ScrollView>(content, ScrollAxis::Vertical);
    // Both builders are stored, not called, so the grid is still empty when the screen is
    // finished.
    screen.pfbThmSave = addSlotRow;
    screen.pfbThmAdd = addAddRow;
    addInfo(panel, screen);
}

constexpr float kSharedSide = 128;  // of a thumbnail in the shared list
constexpr float kSharedGap = 10;
constexpr int kSharedColumns = 6;
// Six thumbnails and five gaps: 768 + 50 = 818.
constexpr float kSharedGrid = kSharedColumns * kSharedSide + (kSharedColumns - 1) * kSharedGap;
// What the grid leaves of the sheet: 1340 - 36 - 818 - 24 - 36 = 426, the 24 being the gap between
// the two columns.
constexpr float kSharedInfoWidth = kSheet.x - 36 - kSharedGrid - 24 - 36;

UIReplay::SharedThumbnail addSharedThumbnail(Widget& content, int i) {
    Widget& cell = AddPlate(content, "thmVideo" + std::to_string(i),
                            Placement::At(anchor::kTopLeft, {}, Vec2(kSharedSide)), {theme::kNavy, kRadius / 2});
    AddIcon(cell, Placement::Fill(), Icon::Movie, 48, theme::kQuiet.WithAlpha(0.4f));
    UIReplay::SharedThumbnail made;
    made.picture = cell.AddChild("thumbnail", Placement::Fill(3)).Add<Picture>();
    // Added after the picture, so the ring of the chosen thumbnail lies over it.
    made.mark = Hidden(AddPlate(cell, "selector", Placement::Fill(), {theme::kCyan, kRadius / 2, /*stroke=*/5}));
    made.button = cell.Add<Button>();
    return made;
}

// Twelve dots that fade behind the first, which the screen turns one dot at a time.
Widget& addSpinner(Widget& parent) {
    Widget& spinner = parent.AddChild("spinner", Placement::At(anchor::kCenter, {}, Vec2(140)));
    for (int i = 0; i < 12; ++i) {
        const float angle = Radians(30 * static_cast<float>(i));
        // Dot 0 stands at the top, and the rest follow anticlockwise: dot 3, at 90 degrees, lands
        // at (-58, 0), on the left. The fading tail therefore trails a clockwise turn.
        const Placement dot = Placement::At(anchor::kCenter, Vec2(-std::sin(angle), std::cos(angle)) * 58.f, {20, 20});
        // Dividing by 13, not 12, keeps the last dot in sight: dot 11 still has an alpha of 2/13,
        // about 0.15.
        AddPlate(spinner, "dot", dot, {theme::kCyan.WithAlpha(1 - static_cast<float>(i) / 13), kInfinity});
    }
    return spinner;
}

void addSharedInfo(Widget& under, UIReplay& screen) {
    Widget& info = AddPlate(under, "info", Placement::Fill(), {theme::kPanel.WithAlpha(1), kRadius});
    info.Add<Plate>(PlateStyle{theme::kCyan.WithAlpha(0.5f), kRadius, /*stroke=*/2});
    screen.goShInfo = Hidden(info);
    Widget& frame =
        AddPlate(info, "frame", Placement::At(anchor::kTopLeft, {24, -24}, Vec2(170)), {theme::kNavy, kRadius / 2});
    screen.imgShThm = frame.AddChild("UIReplay.imgShThm", Placement::Fill(3)).Add<Picture>();
    // The text column begins at 214, 20 past the picture, and its 188 units end at 402, which
    // leaves the same margin of 24 as on the left.
    screen.txShName = AddLabel(
        info, Placement::At(anchor::kTopLeft, {214, -28}, {188, 100}), "",
        {.size = 32, .face = Typeface::Heavy, .color = theme::kCyan, .align = anchor::kTopLeft, .wraps = true});
    screen.txShDate = AddLabel(info, Placement::At(anchor::kTopLeft, {214, -140}, {188, 50}), "",
                               {.size = 24, .color = theme::kQuiet, .align = anchor::kTopLeft});
    screen.txShDetail = AddLabel(info, Placement::Inset(24, 216, 24, 220), "",
                                 {.size = 30, .color = kWhite, .align = anchor::kTopLeft, .wraps = true});

    // The panel's width less 24 at each side: 426 - 48 = 378.
    const Vec2 button(kSharedInfoWidth - 48, 84);
    screen.btnShPlay = AddButton(info, "UIReplay.btnShPlay", Placement::At(anchor::kBottom, {0, 116}, button),
                                 {"WATCH", "見る"}, Emphasis::Main);
    screen.btnShGood = AddButton(info, "UIReplay.btnShGood", Placement::At(anchor::kBottom, {0, 20}, button),
                                 {"GOOD", "グッド"}, Emphasis::Plain);
    Widget& good = screen.btnShGood->Owner().Require<Widget>();
    // Two thumbs in the same place inside the button, one white and one gold. Both start hidden,
    // and only one should show at a time.
    screen.goShGoodImg =
        Hidden(AddIcon(good, Placement::At(anchor::kLeft, {30, 0}, Vec2(52)), Icon::ThumbUp, 44, kWhite));
    screen.goShGoodImgY =
        Hidden(AddIcon(good, Placement::At(anchor::kLeft, {30, 0}, Vec2(52)), Icon::ThumbUp, 44, theme::kGold));
}

void addShared(Widget& canvas, UIReplay& screen) {
    const auto [veil, panel] = AddSheet(canvas, "replayShared", kSheet, {"SHARED VIDEOS", "みんなの動画"});
    veil.Owner().Require<Plate>().color.a = 0.15f;
    screen.goShared = Hidden(veil);

    // The right inset of 1340 - 36 - 818 = 486 makes this exactly as wide as the grid, so six
    // columns fit with nothing over.
    Widget& upper = panel.AddChild("upper", Placement::Inset(36, 120, kSheet.x - 36 - kSharedGrid, 36));
    screen.goShUpper = upper.Owner();
    // A child of the window and not of the grid, so the notice neither takes up a cell nor counts
    // as a thumbnail.
    screen.goShEmpty = Hidden(AddLabel(upper, Placement::Fill(),
                                       {"No video has been shared today.", "今日はまだ動画が公開されていません"},
                                       {.size = 32, .color = theme::kQuiet, .wraps = true}));
    Widget& content = upper.AddChild("UIReplay.goShContent", Placement::At(anchor::kTopLeft, {}, {}));
    content.Add<GridLayout>(kSharedColumns, Vec2(kSharedSide), Vec2(kSharedGap));
    screen.goShContent = content;
    screen.contentRectShared = upper.Add<ScrollView>(content, ScrollAxis::Vertical);
    screen.pfbThmVideo = addSharedThumbnail;

    Widget& under = panel.AddChild("under", Placement::Inset(36 + kSharedGrid + 24, 120, 36, 36));
    screen.goShUnder = under.Owner();
    addSharedInfo(under, screen);

    // Covers the sheet below its title, across both columns, and comes last so that the spinner
    // lies over them.
    Widget& loading = panel.AddChild("loading", Placement::Inset(0, 120, 0, 0));
    screen.goShLoading = Hidden(loading);
    // The spinner is kept apart from its parent: one handle shows and hides the loading layer, the
    // other is there to be turned.
    screen.rectShLoadRot = addSpinner(loading).Owner();
}

// While a saved replay is watched the whole screen is one button, which asks whether to stop.
void addViewing(Widget& canvas, UIReplay& screen) {
    // Hangs on the canvas and not on the replay root, so it can show while the controls are
    // hidden.
    Widget& whole = canvas.AddChild("UIReplay.btnScreen", Placement::Fill());
    whole.blocksTouches = true;
    screen.btnScreen = whole.Add<Button>();
    Widget& hint =
        AddPlate(whole, "hint", Placement::At(anchor::kBottom, {0, 40}, {520, 72}), {theme::kGlass, kInfinity});
    AddIcon(hint, Placement::At(anchor::kLeft, {22, 0}, Vec2(48)), Icon::Movie, 40, theme::kCyan);
    AddLabel(hint, Placement::Inset(80, 0, 24, 0), {"Tap to end viewing", "タップで視聴を終了"},
             {30, Typeface::Bold, kWhite, anchor::kLeft});
    // Hides the button's whole widget, and the hint inside it goes too.
    Hidden(*screen.btnScreen);
}

}  // namespace

// Call it once the controller and the progress manager exist; the screen keeps a link to the
// first, and the second gets a link to the screen.
void AddReplayScreen(Scene& scene, UIController& controller, ProgressManager& progress) {
    Canvas& canvas = AddCanvas(scene, "ReplayCanvas", kHudCanvas);
    UIReplay& screen = canvas.Add<UIReplay>();
    screen.uiController = controller;
    progress.uiReplay = screen;

    Widget& root = canvas.AddChild("replay", Placement::Fill());
    screen.GoReplay = Hidden(root);
    // The sheets go in before the side layers, so the corner buttons and the camera controls lie
    // in front of them.
    addList(root, screen);
    addShared(root, screen);
    Widget& left = root.AddChild("left", Placement::Fill());
    // Left and right are empty layers over the full screen. Moving one shifts the controls it
    // holds, so both must exist before the builders below can fill them.
    screen.rectRepLeft = left;
    Widget& right = root.AddChild("right", Placement::Fill());
    screen.rectRepRight = right;
    addOperator(root, right, screen);
    addCorners(left, right, screen);
    addViewing(canvas, screen);

    // Invisible and added last, so while it is shown it takes the touches meant for everything
    // before it on this canvas.
    Widget& guard = canvas.AddChild("tapGuard", Placement::Fill());
    guard.blocksTouches = true;
    screen.goTapGuard = Hidden(guard);
}

}  // namespace velmora
