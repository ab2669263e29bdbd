/*
 * Builds two canvases, a browser of other players' parks and a pop-up about a single park's owner.
 * The builders only make widgets: they store handles in UIOtherPark and UIPopGoPark, and each of
 * these is linked with the UIController in both directions. Park cells are not made up front;
 * addParkRow is handed over as a function, to be run when there are rows to add. The controller's
 * cameraController must be set before AddParkBrowser runs, because the pop-up hangs its figure on
 * that camera.
 */
#include "scenes/screens/ParkBrowserScreen.h"

#include "content/skater/Wardrobe.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ModelStage.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "game/replay/CameraController.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/UIController.h"
#include "game/ui/UIOtherPark.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// Narrow enough at 4:3 to keep clear of the back button in the corner.
constexpr Vec2 kSheet(1080, 860);
constexpr float kSide = 24;
// The tabs start 116 below the sheet's top and are 80 high, so they end at 196; the pages begin 14
// units under them.
constexpr float kPagesTop = 210;
// Four cells and three gaps fill a page exactly: 4 * 246 + 3 * 16 = 1032, which is the sheet's
// 1080 less 24 at each side. Change one of these numbers and the others must follow.
constexpr Vec2 kCell(246, 296);
constexpr float kGap = 16;
constexpr float kRadius = 22;
// With a step of 350 the three tabs span 2 * 350 + 330 = 1030 of the strip's 1032 units, so they
// cannot grow wider.
constexpr Vec2 kTab(330, 80);

// Makes one cell and returns the handles the browser needs to fill it. Its placement carries only
// a size, since the page's GridLayout sets the position.
UIOtherPark::ParkRow addParkRow(Widget& content) {
    Widget& row =
        AddPlate(content, "thmPark", Placement::At(anchor::kTopLeft, {}, kCell), {kWhite.WithAlpha(0.07f), kRadius});
    Widget& frame =
        AddPlate(row, "frame", Placement::At(anchor::kTop, {0, -8}, Vec2(kCell.x - 16)), {theme::kNavy, kRadius - 6});
    // The icon goes in before the picture, which then lies over it and leaves three units of the
    // frame as a rim.
    AddIcon(frame, Placement::Fill(), Icon::Park, 72, kWhite.WithAlpha(0.12f));
    UIOtherPark::ParkRow made;
    made.picture = frame.AddChild("thumbnail", Placement::Fill(3)).Add<Picture>();
    made.name =
        AddLabel(row, Placement::At(anchor::kBottom, {0, 6}, {kCell.x - 20, 54}), "", {28, Typeface::Bold, kWhite});
    made.button = row.Add<Button>();
    return made;
}

// Hands back two things by two routes, the button through the reference and the caption as the
// result, so that one statement fills both of the browser's fields.
Label& addTab(Widget& tabs, Handle<Button>& button, const char* name, float x, Icon icon, const Words& caption) {
    Widget& tab =
        AddPlate(tabs, name, Placement::At(anchor::kCenter, {x, 0}, kTab), {kWhite.WithAlpha(0.08f), kInfinity});
    button = tab.Add<Button>();
    AddIcon(tab, Placement::At(anchor::kLeft, {24, 0}, Vec2(52)), icon, 44, theme::kCyan);
    return AddLabel(tab, Placement::Inset(84, 0, 20, 0), caption, {34, Typeface::Heavy, kWhite});
}

// A page of rows that scrolls, four to a line.
Object& addRowsPage(Widget& pages, const char* name, const char* contentName, Handle<Widget>& content) {
    // Three layers with separate jobs: the page is switched on and off, the window scrolls, and
    // the inner widget is the grid that takes the rows. Only the last goes out through content.
    Widget& page = pages.AddChild(name, Placement::Fill());
    Widget& window = page.AddChild("window", Placement::Fill());
    Widget& inner = window.AddChild(contentName, Placement::At(anchor::kTopLeft, {}, {}));
    inner.Add<GridLayout>(4, kCell, Vec2(kGap));
    window.Add<ScrollView>(inner, ScrollAxis::Vertical);
    content = inner;
    return page.Owner();
}

// The page without rows: it needs no grid or scroll view, but returns its object so that it can be
// switched like the other two.
Object& addTollPage(Widget& pages, UIOtherPark& browser) {
    Widget& page = pages.AddChild("toll", Placement::Fill());
    AddIcon(page, Placement::At(anchor::kCenter, {0, 170}, Vec2(180)), Icon::Trophy, 160, theme::kGold);
    AddLabel(page, Placement::At(anchor::kCenter, {0, 10}, {900, 130}),
             {"A coaster, a kart circuit, a big wheel, a ball pit\nand more: rides and games for every skater.",
              "コースター、カート、観覧車、ボールプールなど\nみんなで遊べるアトラクションがいっぱい"},
             {36, Typeface::Bold, theme::kQuiet, anchor::kCenter, true});
    browser.btnAmuse =
        AddButton(page, "UIOtherPark.btnAmuse", Placement::At(anchor::kCenter, {0, -170}, {520, theme::kButtonHeight}),
                  {"AMUSEMENT PARK", "アミューズメントパーク"}, Emphasis::Main);
    return page.Owner();
}

void addBrowser(Widget& canvas, UIController& controller, UIOtherPark& browser) {
    const auto [veil, panel] = AddSheet(canvas, "otherPark", kSheet, {"OTHER PARKS", "みんなのパーク"});
    browser.uiController = controller;
    controller.uiOtherPark = browser;
    browser.goOther = veil.Owner();
    // Stores the function itself; no row is made here.
    browser.pfbThm = addParkRow;

    Widget& tabs = panel.AddChild("tabs", Placement::At(anchor::kTop, {0, -116}, {kSheet.x - 2 * kSide, kTab.y}));
    const float step = kTab.x + 20;
    browser.txTabNew = addTab(tabs, browser.btnTabNew, "UIOtherPark.btnTabNew", -step, Icon::Publish, {"NEW", "新着"});
    browser.txTabPick =
        addTab(tabs, browser.btnTabPick, "UIOtherPark.btnTabPick", 0, Icon::Medal, {"FEATURED", "注目"});
    browser.txTabToll =
        addTab(tabs, browser.btnTabToll, "UIOtherPark.btnTabToll", step, Icon::Trophy, {"AMUSEMENT", "遊園地"});

    Widget& pages = panel.AddChild("pages", Placement::Inset(kSide, kPagesTop, kSide, kSide));
    browser.goNew = addRowsPage(pages, "new", "UIOtherPark.goContentNew", browser.goContentNew);
    browser.goPick = addRowsPage(pages, "pick", "UIOtherPark.goContentPick", browser.goContentPick);
    browser.goToll = addTollPage(pages, browser);
    // The pages fill the same rectangle, so they start switched off and would otherwise lie on top
    // of one another. The loop reads the handles set just above and has to come after them.
    for (Object* page : {browser.goNew.Get(), browser.goPick.Get(), browser.goToll.Get()}) page->SetActive(false);
}

// The owner stands beside their park, dressed as they last were.
void addFigure(Widget& panel, UIController& controller, UIPopGoPark& pop, Vec2 at, Vec2 size) {
    Widget& stage = panel.AddChild("UIPopGoPark.stage", Placement::At(anchor::kTopLeft, at, size));
    AddPlate(stage, "floor", Placement::At(anchor::kBottom, {0, -10}, {size.x, 30}),
             {theme::kCyan.WithAlpha(0.16f), kInfinity});

    // Both the camera controller and its child of this name must exist by now, as each is
    // dereferenced at once.
    Object& eye = *controller.cameraController->Owner().FindChild("Front Camera");
    // As a child of the camera the figure keeps its place before it, wherever the camera goes.
    Object& figure = eye.AddChild("UIPopGoPark.skaterEdit");
    figure.SetLayer(Layer::Front);
    SkaterEdit& edit = AddOutfit(figure);
    edit.IsUI = true;
    figure.SetActive(false);
    pop.skaterEdit = edit;

    ModelStage& shown = stage.Add<ModelStage>();
    shown.eye = eye.Get<Camera>();
    shown.model = figure;
    shown.height = 2.2f;
    shown.turn = 22;
}

void addPop(Widget& canvas, UIController& controller, UIPopGoPark& pop) {
    constexpr Vec2 kPop(1180, 700);
    constexpr float kMargin = 40;
    constexpr float kPicture = 460;
    constexpr float kInfo = 320;
    pop.uiController = controller;
    controller.uiPopGoPark = pop;

    Widget& root = canvas.AddChild("parkPop", Placement::Fill());
    pop.goPop = Hidden(root);
    pop.goBlack = AddVeil(root, "black").Owner();
    // Lowered by half the header's height, which centres the panel in the space under the header.
    Widget& panel = AddPanel(root, "panel", Placement::At(anchor::kCenter, {0, -theme::kHeaderHeight / 2}, kPop));
    panel.Owner().Require<Plate>().color.a = 1;
    panel.blocksTouches = true;

    Widget& frame = AddPlate(panel, "picture", Placement::At(anchor::kTopLeft, {kMargin, -kMargin}, Vec2(kPicture)),
                             {theme::kNavy, kRadius});
    AddIcon(frame, Placement::Fill(), Icon::Park, 140, kWhite.WithAlpha(0.12f));
    pop.imgPark = frame.AddChild("thumbnail", Placement::Fill(4)).Add<Picture>();

    const float left = kMargin + kPicture + kMargin;
    AddLabel(panel, Placement::At(anchor::kTopLeft, {left, -56}, {kInfo, 40}), {"OWNER", "オーナー"},
             {28, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    Widget& line = panel.AddChild("name", Placement::At(anchor::kTopLeft, {left, -100}, {kInfo, 70}));
    pop.txName =
        AddLabel(line, Placement::At(anchor::kLeft, {}, {kInfo, 70}), "", {44, Typeface::Heavy, kWhite, anchor::kLeft});
    // Under the name, which may take the whole line.
    Widget& tag = AddPlate(panel, "UIPopGoPark.rectTxPark", Placement::At(anchor::kTopLeft, {left, -184}, {130, 48}),
                           {theme::kCyan.WithAlpha(0.18f), kInfinity});
    AddLabel(tag, Placement::Fill(), {"PARK", "パーク"}, {26, Typeface::Heavy, theme::kCyan});
    pop.rectTxPark = tag;

    // The columns work out as left = 40 + 460 + 40 = 540 and right = 540 + 320 + 20 = 880, which
    // leaves the figure 260 by 514.
    const float right = left + kInfo + 20;
    addFigure(panel, controller, pop, {right, -130}, {kPop.x - right - kMargin, kPop.y - 130 - 56});

    // The visit button and the notice that no park is open share this placement, so only one may
    // show at a time. The notice starts hidden.
    const Placement action = Placement::At(anchor::kBottomLeft, {left, kMargin}, {kInfo, theme::kButtonHeight});
    pop.btnGoPark = AddButton(panel, "UIPopGoPark.btnGoPark", action, {"VISIT", "遊びに行く"}, Emphasis::Main);
    Widget& closed = AddPlate(panel, "notOpen", action, {kWhite.WithAlpha(0.08f), kInfinity});
    AddIcon(closed, Placement::At(anchor::kLeft, {24, 0}, Vec2(56)), Icon::Lock, 46, theme::kQuiet);
    AddLabel(closed, Placement::Inset(86, 0, 20, 0), {"No park released yet", "パーク未公開"},
             {30, Typeface::Bold, theme::kQuiet});
    pop.goNotOpen = Hidden(closed);

    pop.btnClose = AddIconButton(panel, "UIPopGoPark.btnClose", Placement::At(anchor::kTopRight, {-24, -20}, Vec2(96)),
                                 Icon::Close, "");
}

}  // namespace

// The two components sit on the canvases themselves, not on the widgets they show and hide, so
// hiding the pop-up's root does not switch off UIPopGoPark's own object.
void AddParkBrowser(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "ParkBrowserCanvas", kPanelCanvas);
    addBrowser(canvas, controller, canvas.Add<UIOtherPark>());
    // Also over the visitor list, from which it opens too.
    Canvas& pop = AddCanvas(scene, "ParkPopCanvas", kPopCanvas);
    addPop(pop, controller, pop.Add<UIPopGoPark>());
}

}  // namespace velmora
