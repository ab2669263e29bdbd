/*
 * Builds the canvas of the park editor: tool buttons, the board of jibs to add, the texture board,
 * the frame for taking a picture, and a pop-up that asks before adding. Handles go into
 * UIEditPark, which is also linked to the controller, the camera controller and the ParkEditor.
 * Buttons and pictures are stored by slot or finish number, not by their place on screen, so
 * vectors are sized before they are filled. Most boards start hidden and several share the same
 * space, so showing one generally means hiding another. The controller must already hold its
 * parkEditor.
 */
#include "scenes/screens/ParkEditScreen.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/park/Finishes.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditPark.h"
#include "game/ui/UIParkJibAddThm.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

constexpr float kEdge = 30;  // units from the screen's edges
constexpr float kGap = 16;
// The right board, the add board and the texture board all start from this offset, so a change
// here moves the three together.
constexpr float kSliderRoom = 150;  // the camera's upright slider stands at the right edge
constexpr float kRadius = 24;

// The add board: a kind to a cell, its picture over its count.
constexpr int kAddColumns = 7;  // as many as fit beside the right board at 4:3
constexpr Vec2 kAddCell{138, 170};
constexpr Vec2 kAddGap{12, 12};
// Seven cells and six gaps with 28 at each side: 7 * 150 - 12 + 56 = 1094. The last gap is taken
// off because nothing follows the seventh cell. The 28 must match the side insets of the board's
// window.
constexpr float kAddWidth = kAddColumns * (kAddCell.x + kAddGap.x) - kAddGap.x + 2 * 28;

// The texture board: a swatch to a cell.
constexpr Vec2 kSwatch{118, 118};

// The order of the kinds on the add board: ramps, then walls and ledges, rails, the rest, and the sections last.
std::vector<int> addBoardOrder() {
    // Starts with the slots in number order and moves the section kinds to the end. The partition
    // is stable, so each group keeps its order: if only slot 1 of 0 to 4 held a section, the
    // result would be 0, 2, 3, 4, 1.
    std::vector<int> slots;
    for (int slot = 0; slot < UIEditPark::kAddSlots; ++slot) slots.push_back(slot);
    std::stable_partition(slots.begin(), slots.end(),
                          [](int slot) { return UIEditPark::KindOfSlot(slot) < kFirstSectionKind; });
    return slots;
}

// The y is measured from the board's top and runs downwards as it gets more negative, so the n-th
// tool stands at -n strides.
Button& addTool(Widget& parent, std::string name, float y, Icon icon, const Words& caption) {
    return AddIconButton(parent, std::move(name), Placement::At(anchor::kTop, {0, y}, Vec2(theme::kRoundButton)), icon,
                         caption);
}

// Down the right, left of the camera's slider: what acts on the park, or on the selected jib.
void addRightBoard(Widget& canvas, UIEditPark& screen) {
    constexpr float kStride = theme::kRoundButton + kGap;
    Widget& board = canvas.AddChild(
        "RightBoard", Placement::At(anchor::kTopRight, {-kSliderRoom, -kEdge}, {theme::kRoundButton, 6 * kStride}));
    // One board, two handles: the object to switch it on and off, and the widget to move it.
    screen.RightBoard = board.Owner();
    screen.rectRight = board;
    board.Owner().SetActive(false);

    // The two sets of tools fill the same board. This one stays on inside the hidden board, so it
    // is what appears when the board is first shown.
    Widget& none = board.AddChild("noSelect", Placement::Fill());
    screen.onNoSelectBoard = none.Owner();
    screen.btnAdd = addTool(none, "UIEditPark.btnAdd", 0, Icon::Add, {"ADD", "追加"});
    screen.btnTexAll = addTool(none, "UIEditPark.btnTexAll", -kStride, Icon::Palette, {"TEXTURE", "テクスチャ"});
    // SAVE and RELEASE stand in the same place, and both are left on here, so the choice between
    // them has to be made before the board is used.
    screen.btnReserve = addTool(none, "UIEditPark.btnReserve", -2 * kStride, Icon::Save, {"SAVE", "保存"});
    screen.btnRelease = addTool(none, "UIEditPark.btnRelease", -2 * kStride, Icon::Publish, {"RELEASE", "公開"});
    screen.btnEnd = addTool(none, "UIEditPark.btnEnd", -3 * kStride, Icon::Check, {"DONE", "終了"});

    Widget& some = board.AddChild("select", Placement::Fill());
    screen.onSelectBoard = Hidden(some);
    screen.btnMove = addTool(some, "UIEditPark.btnMove", 0, Icon::Move, {"MOVE", "移動"});
    screen.btnRot = addTool(some, "UIEditPark.btnRot", -kStride, Icon::Rotate, {"TURN", "回転"});
    screen.btnScale = addTool(some, "UIEditPark.btnScale", -2 * kStride, Icon::Scale, {"SIZE", "サイズ"});
    screen.btnCopy = addTool(some, "UIEditPark.btnCopy", -3 * kStride, Icon::Copy, {"COPY", "コピー"});
    screen.btnTexEach = addTool(some, "UIEditPark.btnTexEach", -4 * kStride, Icon::Palette, {"TEXTURE", "テクスチャ"});
    // The sixth and last place: the board is six strides high, and a seventh tool would hang out
    // below it.
    screen.btnRemove = addTool(some, "UIEditPark.btnRemove", -5 * kStride, Icon::Delete, {"REMOVE", "削除"});
}

void addUndoRedo(Widget& canvas, UIEditPark& screen) {
    Widget& board = canvas.AddChild("UndoRedoBoard", Placement::Fill());
    screen.UndoRedoBoard = Hidden(board);
    const Vec2 size(theme::kRoundButton);
    screen.btnUndo = AddIconButton(board, "UIEditPark.btnUndo", Placement::At(anchor::kTopLeft, {kEdge, -kEdge}, size),
                                   Icon::Undo, {"UNDO", "元に戻す"});
    screen.btnRedo = AddIconButton(board, "UIEditPark.btnRedo",
                                   Placement::At(anchor::kTopLeft, {kEdge + size.x + kGap, -kEdge}, size), Icon::Redo,
                                   {"REDO", "やり直す"});
    // These reach the widgets through the buttons, so the buttons must be stored first.
    screen.rectUndo = screen.btnUndo->Owner().Require<Widget>();
    screen.rectRedo = screen.btnRedo->Owner().Require<Widget>();
}

// Fills one cell. The slot number, not the position on the board, picks the kind, the name and the
// index of the button.
void addSlot(Widget& grid, UIEditPark& screen, int slot) {
    Widget& cell = AddPlate(grid, fmt::format("UIEditPark.btnsThmObject[{}]", slot),
                            Placement::At(anchor::kTopLeft, {}, kAddCell), {kWhite.WithAlpha(0.07f), kRadius});
    UIParkJibAddThm& thumbnail = cell.Add<UIParkJibAddThm>();
    thumbnail.imgThm =
        cell.AddChild("picture", Placement::At(anchor::kTop, {0, -4}, Vec2(kAddCell.x - 8))).Add<Thumbnail>();
    // The picture depends on the slot alone, so it is set once, here; the count and the price stay
    // blank until they are filled in.
    thumbnail.imgThm->Show(UIEditPark::PictureOfKind(UIEditPark::KindOfSlot(slot)));
    thumbnail.txHaveNum =
        AddLabel(cell, Placement::At(anchor::kBottom, {0, 6}, {kAddCell.x - 12, 34}), "", {26, Typeface::Bold});
    // Takes the same strip as the count, so only one of the two may show. The price starts hidden.
    Widget& price = cell.AddChild("price", Placement::At(anchor::kBottom, {0, 6}, {kAddCell.x - 12, 34}));
    AddIcon(price, Placement::At(anchor::kLeft, {14, 0}, Vec2(34)), Icon::Diamond, 30, theme::kCyan);
    thumbnail.txCoinNum = AddLabel(price, Placement::Inset(50, 0, 10, 0), "", {28, Typeface::Heavy, theme::kCyan});
    thumbnail.goCoin = Hidden(price);
    screen.btnsThmObject[slot] = cell.Add<Button>();
}

void addAddBoard(Widget& canvas, UIEditPark& screen) {
    constexpr float kHeight = 1080 - 2 * kEdge;
    // Stands left of the right board: past the slider's room, one round button and a gap.
    Widget& board = AddPanel(
        canvas, "AddBoard",
        Placement::At(anchor::kTopRight, {-kSliderRoom - theme::kRoundButton - kGap, -kEdge}, {kAddWidth, kHeight}));
    screen.AddBoard = Hidden(board);
    AddLabel(board, Placement::At(anchor::kTopLeft, {32, -24}, {400, 60}), {"ADD A JIB", "ジブを追加"},
             {44, Typeface::Heavy, theme::kCyan, anchor::kLeft});
    Widget& purse =
        AddPlate(board, "purse", Placement::At(anchor::kTopRight, {-28, -24}, {240, 60}), {theme::kNavy, kInfinity});
    AddIcon(purse, Placement::At(anchor::kLeft, {16, 0}, Vec2(44)), Icon::Diamond, 38, theme::kCyan);
    screen.txXHeaderNum =
        AddLabel(purse, Placement::Inset(70, 0, 20, 0), "0", {36, Typeface::Heavy, kWhite, anchor::kRight});

    Widget& window = board.AddChild("window", Placement::Inset(28, 104, 28, 28));
    Widget& grid = window.AddChild("grid", Placement::At(anchor::kTopLeft, {}, {}));
    grid.Add<GridLayout>(kAddColumns, kAddCell, kAddGap);
    window.Add<ScrollView>(grid, ScrollAxis::Vertical);
    // Sized before the loop because the slots arrive in board order. Appending would put a button
    // at its place on the board and break the match between index and slot.
    screen.btnsThmObject.resize(UIEditPark::kAddSlots);
    for (const int slot : addBoardOrder()) addSlot(grid, screen, slot);
}

void addAddPop(Widget& canvas, UIEditPark& screen) {
    Widget& veil = AddVeil(canvas, "addPop");
    // The veil is the parent of the panel, so hiding it hides the whole pop-up.
    screen.addPop = Hidden(veil);
    Widget& panel = AddPanel(veil, "panel", Placement::At(anchor::kCenter, {}, {640, 620}));
    Widget& frame = AddPlate(panel, "picture", Placement::At(anchor::kTop, {0, -40}, Vec2(280)),
                             {kWhite.WithAlpha(0.07f), kRadius});
    screen.imgAddPopThm = frame.AddChild("thumbnail", Placement::Fill(6)).Add<Thumbnail>();
    screen.txAddPop = AddLabel(panel, Placement::At(anchor::kTop, {0, -340}, {560, 60}), "", {40, Typeface::Bold});
    Widget& price = panel.AddChild("price", Placement::At(anchor::kTop, {0, -410}, {260, 60}));
    screen.goAddPopXThm =
        AddIcon(price, Placement::At(anchor::kLeft, {20, 0}, Vec2(54)), Icon::Diamond, 46, theme::kCyan).Owner();
    screen.txAddPopXNum = AddLabel(price, Placement::Inset(80, 0, 20, 0), "0", {50, Typeface::Heavy, theme::kCyan});
    // Two buttons share the panel's width with three margins of 40: (640 - 120) / 2 = 260 each.
    const float half = (640 - 3 * 40) / 2.f;
    screen.btnAddPopNo = AddButton(panel, "UIEditPark.btnAddPopNo",
                                   Placement::At(anchor::kBottomLeft, {40, 40}, {half, theme::kButtonHeight}),
                                   {"NO", "いいえ"}, Emphasis::Plain);
    screen.btnAddPopYes = AddButton(panel, "UIEditPark.btnAddPopYes",
                                    Placement::At(anchor::kBottomRight, {-40, 40}, {half, theme::kButtonHeight}),
                                    {"YES", "はい"}, Emphasis::Main);
}

// Makes a scrolling sheet for the finishes from first to first + count - 1. The ids run on across
// the sheets, so the rail sheet, with first 15 and count 13, fills entries 15 to 27 of the shared
// vectors, which must already have their full size. The sheet is returned still showing; the
// caller decides whether to hide it.
Widget& addSwatches(Widget& board, std::string name, int first, int count, UIEditPark& screen) {
    constexpr int kColumns = 8;
    Widget& sheet = board.AddChild(std::move(name), Placement::Inset(24, 120, 24, 24));
    Widget& grid = sheet.AddChild("grid", Placement::At(anchor::kTopLeft, {}, {}));
    grid.Add<GridLayout>(kColumns, kSwatch, Vec2(kGap));
    sheet.Add<ScrollView>(grid, ScrollAxis::Vertical);
    for (int id = first; id < first + count; ++id) {
        Widget& cell = AddPlate(grid, fmt::format("UIEditPark.btnsThmTex[{}]", id),
                                Placement::At(anchor::kTopLeft, {}, kSwatch), {kWhite.WithAlpha(0.07f), kRadius});
        screen.imgsThmTex[id] = cell.AddChild("swatch", Placement::Fill(4)).Add<Thumbnail>();
        screen.btnsThmTex[id] = cell.Add<Button>();
    }
    return sheet;
}

// Along the bottom, over the camera's level slider, which it hides.
void addTextureBoard(Widget& canvas, UIEditPark& screen) {
    // Eight strides of 134 count one gap too many, so 32 is added where the margins need 48: 1072
    // + 32 = 1104, less 24 at each side, leaves 1056 = 8 * 118 + 7 * 16.
    constexpr Vec2 kSize{8 * (kSwatch.x + kGap) + 32, 420};
    Widget& board =
        AddPanel(canvas, "TextureBoard",
                 Placement::At(anchor::kBottomRight, {-kSliderRoom - theme::kRoundButton - kGap, kEdge}, kSize));
    screen.TextureBoard = Hidden(board);

    const Words tabs[] = {
        {"GROUND", "地面"}, {"BANK", "バンク"}, {"EDGE", "エッジ"}, {"RAIL", "レール"}, {"CONTAINER", "コンテナ"}};
    // Five tabs and four gaps of 8 between margins of 24: (1104 - 48 - 32) / 5 = 204.8. Both this
    // sum and the captions above are fixed at five, so a new tab must be added in all three
    // places, kTabCount included.
    const float width = (kSize.x - 48 - 4 * 8) / 5;
    for (int tab = 0; tab < UIEditPark::kTabCount; ++tab) {
        Widget& button = AddPlate(board, fmt::format("UIEditPark.btnsTabTex[{}]", tab),
                                  Placement::At(anchor::kTopLeft, {24 + tab * (width + 8), -24}, {width, 80}),
                                  {theme::kNavy.WithAlpha(0.55f), kRadius});
        // A second plate on the same object draws the rim round the tab's fill.
        button.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.25f), kRadius, /*stroke=*/2});
        AddLabel(button, Placement::Fill(10), tabs[tab], {28, Typeface::Bold});
        // Appended in step with the loop, so the index in both vectors is the tab's number.
        screen.imgsTabTex.emplace_back(button.Owner().Require<Plate>());
        screen.btnsTabTex.emplace_back(button.Add<Button>());
    }

    screen.btnsThmTex.resize(kJibFinishCount);
    screen.imgsThmTex.resize(kJibFinishCount);
    // The finishes are split by number: 0 to 14, 15 to 27, and 28 up to the last. A finish
    // inserted in the middle shifts these bounds.
    constexpr int kFirstRail = 15, kFirstContainer = 28;
    // Five tabs share three sheets laid over one another. The first stays on, so the board has
    // swatches when it opens.
    screen.texBankBoard = addSwatches(board, "bank", 0, kFirstRail, screen).Owner();
    screen.texRailBoard = Hidden(addSwatches(board, "rail", kFirstRail, kFirstContainer - kFirstRail, screen));
    screen.texCtnBoard =
        Hidden(addSwatches(board, "container", kFirstContainer, kJibFinishCount - kFirstContainer, screen));
}

// Bars at the sides frame the picture that will be taken; the buttons stand outside it.
void addCaptureBoard(Widget& canvas, UIEditPark& screen) {
    constexpr float kBarWidth = 240;
    Widget& board = canvas.AddChild("captureBoard", Placement::Fill());
    screen.captureBoard = Hidden(board);
    screen.rectBlackL =
        AddPlate(board, "barL", Placement::At(anchor::kLeft, {0, 0}, {kBarWidth, 1080}), {kBlack.WithAlpha(0.55f)});
    // With the pivot on the screen's edge, a change of width moves only the bar's inner side. The
    // right bar mirrors this.
    screen.rectBlackL->pivot = anchor::kLeft;
    screen.rectBlackR =
        AddPlate(board, "barR", Placement::At(anchor::kRight, {0, 0}, {kBarWidth, 1080}), {kBlack.WithAlpha(0.55f)});
    screen.rectBlackR->pivot = anchor::kRight;
    screen.btnCaptureCancel =
        AddIconButton(board, "UIEditPark.btnCaptureCancel",
                      Placement::At(anchor::kBottomLeft, {kEdge + 20, kEdge}, Vec2(theme::kRoundButton)), Icon::Close,
                      {"CANCEL", "キャンセル"});
    screen.btnCapture =
        AddIconButton(board, "UIEditPark.btnCapture",
                      Placement::At(anchor::kBottomRight, {-kEdge - 20, kEdge}, Vec2(theme::kRoundButton * 1.3f)),
                      Icon::Camera, {"CAPTURE", "撮影"});
}

// A cyan frame round the screen says that a jib is selected.
void addOutline(Widget& canvas, UIEditPark& screen) {
    // The clear plate only provides the widget; the stroke added next is the part that is seen.
    // The inset of 6 keeps it inside the screen.
    Widget& outline = AddPlate(canvas, "outline", Placement::Fill(6), {kClear, 20});
    outline.Add<Plate>(PlateStyle{theme::kCyan, 20, /*stroke=*/6});
    screen.goOutline = Hidden(outline);
}

}  // namespace

void AddParkEditScreen(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "UIEditPark", kPanelCanvas);
    UIEditPark& screen = canvas.Add<UIEditPark>();
    controller.uiEditPark = screen;
    screen.uiController = controller;
    screen.cameraController = controller.cameraController;
    screen.parkEditor = controller.parkEditor;
    // The editor gets a link back to the screen, so parkEditor must be set on the controller
    // before this point.
    controller.parkEditor->uiEditPark = screen;

    // The order of these calls is the order of the layers: the outline goes in first, under the
    // boards, and the pop-up last, over them.
    addOutline(canvas, screen);
    addUndoRedo(canvas, screen);
    addRightBoard(canvas, screen);
    // The two boards beside the right board move with it on a wide screen.
    Widget& beside = canvas.AddChild("beside", Placement::Fill());
    // Moving this one widget shifts both boards at once, while each is still shown and hidden
    // through its own handle.
    screen.rectAdd = beside;
    addTextureBoard(beside, screen);
    addAddBoard(beside, screen);
    addCaptureBoard(canvas, screen);
    addAddPop(canvas, screen);
}

}  // namespace velmora
