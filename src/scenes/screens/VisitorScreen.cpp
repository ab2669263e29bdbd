/*
 * Builds the visitor list as a sheet, and registers the prefab for its rows. AddVisitorList
 * creates the sheet, puts UIVisitor on its veil, links it with the controller, and adds a head
 * count, column titles, an empty scrolling list and an invitation that takes the list's place. The
 * rows come from the prefab, which makeVisitorBar fills in. Rows and titles share the column
 * constants, which is what keeps them in line.
 */
#include "scenes/screens/VisitorScreen.h"

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/UIController.h"
#include "game/ui/UIVisitor.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

constexpr Vec2 kPanelSize{1120, 860};
constexpr float kMargin = 40;
constexpr float kGap = 16;  // between rows
// The gap is taken out of the pitch that UIVisitor sets, so row and gap together still make
// kRowPitch.
constexpr float kRowHeight = UIVisitor::kRowPitch - kGap;
constexpr float kRowWidth = kPanelSize.x - 2 * kMargin;
constexpr float kListTop = 176;  // below the title and the column titles
constexpr float kRadius = 24;
constexpr Color kCard = Color::Hex(0x1a2742);

// The columns, from the row's left edge: the face, the name over the time, and the EX at the right.
constexpr float kFaceSide = 110;
// 20 of margin, 110 of face and 24 of space put the name at 154.
constexpr float kNameLeft = 20 + kFaceSide + 24;
constexpr float kExWidth = 220;

constexpr LabelStyle kTitleStyle{24, Typeface::Bold, theme::kQuiet, anchor::kLeft};

void makeVisitorBar(Widget& row) {
    auto& bar = row.Add<UIVisitorBar>();
    row.Add<Plate>(PlateStyle{kCard, kRadius});
    bar.btnThis = row.Add<Button>();

    // The skateboard lies below the picture, which is added after it and 4 smaller on each side,
    // so a loaded face covers the icon and leaves a thin frame.
    Widget& frame = AddPlate(row, "face", Placement::At(anchor::kLeft, {20, 0}, Vec2(kFaceSide)),
                             {kWhite.WithAlpha(0.1f), kRadius / 2});
    AddIcon(frame, Placement::Fill(), Icon::Skateboard, 64,
            kWhite.WithAlpha(0.2f));  // until the face comes, if it does
    bar.imgFace = frame.AddChild("picture", Placement::Fill(4)).Add<Picture>();

    // What the face and the EX column leave: 1040 - 154 - 220 = 666. The name ends at 820, just
    // where the number's box begins.
    constexpr float nameWidth = kRowWidth - kNameLeft - kExWidth;
    bar.txName = AddLabel(row, Placement::At(anchor::kLeft, {kNameLeft, 22}, {nameWidth, 52}), "",
                          {40, Typeface::Heavy, kWhite, anchor::kLeft});
    bar.txTime = AddLabel(row, Placement::At(anchor::kLeft, {kNameLeft, -30}, {nameWidth, 36}), "",
                          {26, Typeface::Regular, theme::kQuiet, anchor::kLeft});
    // The number ends 96 from the right. The fixed "EX" after it takes 28 to 88, so 8 stay between
    // them, and a longer number grows to the left.
    bar.txEx = AddLabel(row, Placement::At(anchor::kRight, {-96, 0}, {kExWidth - 96, 60}), "",
                        {48, Typeface::Heavy, theme::kGold, anchor::kRight});
    AddLabel(row, Placement::At(anchor::kRight, {-28, -4}, {60, 40}), "EX", {28, Typeface::Heavy, theme::kGold});
}

void addColumnTitles(Widget& panel, UIVisitor& visitor) {
    // Inset by the margin on both sides, the strip is as wide as a row, 1120 - 80 = 1040, so
    // kNameLeft and the -28 at the right mean the same places as in makeVisitorBar. It ends at 124
    // + 40 = 164, which is 12 above the list.
    Widget& titles =
        panel.AddChild("titles", {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -124}, {-2 * kMargin, 40}});
    AddLabel(titles, Placement::At(anchor::kLeft, {kNameLeft, 0}, {400, 40}), {"SKATER / DATE", "スケーター / 日時"},
             kTitleStyle);
    // The title style again, but aligned to the right, so that the word ends where a row's "EX"
    // box does.
    AddLabel(titles, Placement::At(anchor::kRight, {-28, 0}, {300, 40}), {"EARNED", "獲得"},
             {kTitleStyle.size, kTitleStyle.face, kTitleStyle.color, anchor::kRight});
    visitor.goTxLists = Hidden(titles);
}

void addList(Widget& panel, UIVisitor& visitor) {
    Widget& window = panel.AddChild("window", Placement::Inset(kMargin, kListTop, kMargin, kMargin));
    // Starts without a size or rows. UIVisitor gets this object as the parent for its rows, and
    // the grid places them in one column.
    Widget& content = window.AddChild("UIVisitor.goListContent", Placement::At(anchor::kTopLeft, {}, {}));
    content.Add<GridLayout>(1, Vec2(kRowWidth, kRowHeight), Vec2(0, kGap));
    window.Add<ScrollView>(content, ScrollAxis::Vertical);
    visitor.goListContent = content;
}

// For a park that was never released.
void addInvitation(Widget& panel, UIVisitor& visitor) {
    // Begins at 130 and so covers the list and nearly all of the column titles. Showing it
    // together with them would lay the texts over each other.
    Widget& invitation = panel.AddChild("close", Placement::Inset(kMargin, 130, kMargin, kMargin));
    AddIcon(invitation, Placement::At(anchor::kTop, {0, -40}, Vec2(160)), Icon::Publish, 150, theme::kCyan);
    visitor.txCloseA =
        AddLabel(invitation, Placement::At(anchor::kTop, {0, -240}, {960, 80}), "", {56, Typeface::Heavy});
    // The style is given by position: after the alignment come wrapping and a line spacing of 1.4.
    // Both texts are left empty here.
    visitor.txCloseB = AddLabel(invitation, Placement::At(anchor::kTop, {0, -360}, {960, 220}), "",
                                {38, Typeface::Regular, theme::kQuiet, anchor::kCenter, true, 1.4f});
    visitor.goClose = Hidden(invitation);
}

}  // namespace

void AddVisitorList(Scene& scene, UIController& controller) {
    // Sheet holds references, so the const applies to the pair and not to the widgets, which can
    // still be given components and children.
    const auto [veil, panel] =
        AddSheet(AddCanvas(scene, "VisitorCanvas", kPanelCanvas), "visitor", kPanelSize, {"Visitors", "訪問者"});
    // On the veil, which is also what shows and hides the sheet, so here the component's object is
    // switched together with what it controls.
    UIVisitor& visitor = veil.Add<UIVisitor>();
    visitor.uiController = controller;
    controller.uiVisitor = visitor;

    // The icon's right edge is at 214 and the number's box starts at 28 + 176 = 204, both from the
    // right. The number is aligned to the left, so it stays 10 from the icon however many digits
    // it has.
    AddIcon(panel, Placement::At(anchor::kTopRight, {-214, -44}, Vec2(56)), Icon::People, 50, theme::kCyan);
    visitor.txVisitorNum = AddLabel(panel, Placement::At(anchor::kTopRight, {-28, -40}, {176, 64}), "",
                                    {48, Typeface::Heavy, kWhite, anchor::kLeft});
    addColumnTitles(panel, visitor);
    addList(panel, visitor);
    addInvitation(panel, visitor);
}

void RegisterVisitorRows() {
    // The root gets its Widget here, before makeVisitorBar adds the row's parts to it. The inner
    // function captures nothing, so the prefab depends on no panel and can be registered before or
    // after AddVisitorList.
    Resources::Add<const Prefab>(UIVisitor::kBarPrefab, [] {
        return std::make_shared<Prefab>(Prefab{"row", [](Object& root) { makeVisitorBar(root.Add<Widget>()); }});
    });
}

}  // namespace velmora
