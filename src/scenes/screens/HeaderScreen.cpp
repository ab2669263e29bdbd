/*
 * Builds the bar along the top with the player's name and the X and COIN counters, plus a second
 * set of counters on a canvas of its own. Both bars use the same placement and the same
 * addCounters, so the two sets lie exactly over each other. Both start hidden and have separate
 * handles, so each set has to be shown and given its numbers.
 */
#include "scenes/screens/HeaderScreen.h"

#include "engine/widgets/TextField.h"
#include "game/ui/UIController.h"
#include "game/ui/UIHeader.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// Anchored to both top corners, so the width of 0 means nothing added to the full width.
const Placement kBar{anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {}, {0, theme::kHeaderHeight}};

Label& addCounter(Widget& bar, float right, const char* unit, Icon icon, Color color) {
    Widget& pill =
        AddPlate(bar, unit, Placement::At(anchor::kRight, {-right, 0}, {290, 72}), {Color::Hex(0x1b2c4d), kInfinity});
    AddIcon(pill, Placement::At(anchor::kLeft, {12, 0}, Vec2(54)), icon, 48, color);
    AddLabel(pill, Placement::At(anchor::kLeft, {70, 0}, {70, 40}), unit, {24, Typeface::Heavy, color, anchor::kLeft});
    return AddLabel(pill, Placement::Inset(140, 0, 28, 0), "", {40, Typeface::Heavy, kWhite, anchor::kRight});
}

void addCounters(Widget& bar, Handle<Label>& x, Handle<Label>& coin) {
    // The X pill stands 354 from the right: the coin pill's margin of 44, its width of 290 and a
    // gap of 20.
    x = addCounter(bar, 354, "X", Icon::Diamond, theme::kCyan);
    coin = addCounter(bar, 44, "COIN", Icon::Coin, theme::kGold);
}

void addName(Widget& bar, UIHeader& header) {
    constexpr Vec2 kSize(600, 90);
    constexpr std::size_t kMostTyped = 60;  // more than a name may have, so that the player is told how many too many
    const LabelStyle style{44, Typeface::Heavy, kWhite, anchor::kLeft};
    const Placement whole = Placement::At(anchor::kLeft, {}, kSize);

    // Has no size of its own: name, pencil and field all hang on this one point, so moving
    // rectName moves them together.
    Widget& group = bar.AddChild("name", Placement::At(anchor::kLeft, {44, 0}, {}));
    header.rectName = group;
    Widget& base = group.AddChild("UIHeader.btnNameBase", whole);
    header.btnNameBase = base.Add<Button>();
    header.txName = AddLabel(base, whole, "", style);

    Widget& pencil = group.AddChild("UIHeader.btnName", Placement::At(anchor::kLeft, {4, 0}, Vec2(kSize.y)));
    AddIcon(pencil, Placement::Fill(), Icon::Pencil, 46, theme::kCyan);
    header.btnName = pencil.Add<Button>();
    Hidden(pencil);

    // Starts 20 further left than the name and insets its text by 20, so the text does not jump
    // sideways when editing starts.
    Widget& field = AddPlate(group, "UIHeader.inputName", Placement::At(anchor::kLeft, {-20, 0}, kSize + Vec2(40, 0)),
                             {theme::kNavy, 20});
    field.Add<Plate>(PlateStyle{theme::kCyan, 20, /*stroke=*/3});
    header.inputName = field.Add<TextField>(AddLabel(field, Placement::Inset(20, 0, 20, 0), "", style), kMostTyped);
    Hidden(field);
}

}  // namespace

void AddHeader(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "HeaderCanvas", kMenuCanvas);
    UIHeader& header = canvas.Add<UIHeader>();
    header.uiController = controller;
    controller.uiHeader = header;

    Widget& bar = AddPlate(canvas, "header", kBar, {theme::kPanel});
    bar.blocksTouches = true;
    header.goHeader = Hidden(bar);
    addName(bar, header);
    addCounters(bar, header.txX, header.txCoin);

    Widget& over = AddCanvas(scene, "CountersCanvas", kCountersCanvas).AddChild("headerOver", kBar);
    header.goHeaderOver = Hidden(over);
    addCounters(over, header.txXOver, header.txCoinOver);
}

}  // namespace velmora
