/*
 * The building blocks that the screens share, from a bare plate up to a complete sheet. The larger
 * helpers call the smaller ones, so colours, outlines and touch blocking are decided in one place.
 * Each helper adds a child to the given parent and returns a reference to the part that callers
 * need next. Labels with different texts in the two languages get a component that keeps them in
 * the chosen one.
 */
#include "scenes/screens/Theme.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Scene.h"
#include "game/data/Language.h"

namespace velmora {
namespace {

// Rewrites the label on enabling, so a hidden one appears in the right language at once, and again
// on each animate call, so a change of language shows without a rebuild. Text that other code
// writes to such a label is therefore overwritten.
class FollowsLanguage : public Component {
public:
    FollowsLanguage(Label& label, Words words) : label_(label), words_(std::move(words)) {}

private:
    void onEnable() override { onAnimate(); }
    void onAnimate() override { label_.text = IsJapanese() ? words_.japanese : words_.english; }

    Label& label_;  // on the same object
    Words words_;
};

}  // namespace

Canvas& AddCanvas(Scene& scene, std::string name, CanvasOrder order) {
    return scene.AddObject(std::move(name)).Add<Canvas>(order);
}

Widget& AddPlate(Widget& parent, std::string name, const Placement& placement, const PlateStyle& style) {
    Widget& widget = parent.AddChild(std::move(name), placement);
    widget.Add<Plate>(style);
    return widget;
}

Widget& AddVeil(Widget& parent, std::string name) {
    Widget& veil = AddPlate(parent, std::move(name), Placement::Fill(), {theme::kNavy.WithAlpha(0.4f)});
    veil.blocksTouches = true;
    return veil;
}

Widget& AddPanel(Widget& parent, std::string name, const Placement& placement) {
    Widget& panel = AddPlate(parent, std::move(name), placement, {theme::kPanel, theme::kPanelRadius});
    panel.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.16f), theme::kPanelRadius, /*stroke=*/2});
    panel.blocksTouches = true;
    return panel;
}

Label& AddLabel(Widget& parent, const Placement& placement, const Words& words, const LabelStyle& style) {
    Widget& widget = parent.AddChild("label", placement);
    Label& label = widget.Add<Label>(words.english, style);
    // Words that are the same in both languages get no follower. That suits labels whose text the
    // game fills in later, since nothing here then resets it.
    if (words.english != words.japanese) widget.Add<FollowsLanguage>(label, words);
    return label;
}

Label& AddIcon(Widget& parent, const Placement& placement, Icon icon, float size, Color color) {
    // The Icon value is itself the code point of a glyph in the icon typeface, so an icon is drawn
    // as a label of one character.
    const std::string glyph = EncodeUtf8(std::u32string(1, static_cast<char32_t>(icon)));
    return AddLabel(parent, placement, glyph.c_str(), {size, Typeface::Icons, color});
}

Button& AddButton(Widget& parent, std::string name, const Placement& placement, const Words& caption,
                  Emphasis emphasis) {
    const bool isMain = emphasis == Emphasis::Main;
    const PlateStyle main{theme::kCyan, kInfinity, 0, Color::Hex(0x12b2e0)};
    Widget& widget =
        AddPlate(parent, std::move(name), placement, isMain ? main : PlateStyle{kWhite.WithAlpha(0.1f), kInfinity});
    // A plain button is nearly transparent and needs the outline to show its shape; the main one
    // has a solid fill.
    if (!isMain) widget.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.45f), kInfinity, /*stroke=*/2.5f});

    AddLabel(widget, Placement::Inset(36, 0, 36, 0), caption,
             {40, isMain ? Typeface::Heavy : Typeface::Bold, isMain ? theme::kNavy : kWhite});
    return widget.Add<Button>();
}

Widget& AddRoundButton(Widget& parent, std::string name, const Placement& placement, const Words& caption) {
    Widget& widget = AddPlate(parent, std::move(name), placement, {theme::kGlass, kInfinity});
    widget.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.4f), kInfinity, /*stroke=*/2.5f});
    widget.Add<Button>();
    // The circle narrows towards its bottom, so the caption gets 70% of the width: 84 for a button
    // of 120. The placement must carry a real size for this.
    AddLabel(widget, Placement::At(anchor::kBottom, {0, 21}, {placement.size.x * 0.7f, 26}), caption, {20});
    return widget;
}

Button& AddIconButton(Widget& parent, std::string name, const Placement& placement, Icon icon, const Words& caption) {
    Widget& button = AddRoundButton(parent, std::move(name), placement, caption);
    AddIcon(button, Placement::At(anchor::kCenter, {0, 15}, Vec2(60)), icon, 54);
    return button.Owner().Require<Button>();
}

Slider& AddSlider(Widget& parent, std::string name, const Placement& placement, float least, float most, float start) {
    Widget& widget = parent.AddChild(std::move(name), placement);
    // The inset makes the track 16 thick whichever way the slider lies. For 400 by 64 it is 64 / 2
    // - 8 = 24, which leaves 352 by 16. This too needs a placement with a fixed size.
    AddPlate(widget, "track", Placement::Fill(std::min(placement.size.x, placement.size.y) / 2 - 8),
             {theme::kGlass, kInfinity});
    Slider& slider = widget.Add<Slider>(least, most, start);
    slider.knob = AddPlate(widget, "knob", Placement::At(anchor::kCenter, {}, Vec2(64)), {theme::kCyan, kInfinity});
    return slider;
}

// Put content into the panel, but show and hide the veil, which carries both. The sheet starts
// hidden.
Sheet AddSheet(Widget& parent, std::string name, Vec2 size, const Words& title) {
    Widget& veil = AddVeil(parent, std::move(name));
    Hidden(veil);
    Widget& panel = AddPanel(veil, "panel",
                             Placement::At(anchor::kCenter, {0, size.y < 950 ? -theme::kHeaderHeight / 2 : 0}, size));
    // A sheet's panel is opaque, unlike a plain one. AddPanel puts two plates on it, the fill
    // first and then the outline, and it is the fill that has to be reached here.
    panel.Owner().Require<Plate>().color.a = 1;
    AddLabel(panel, Placement::At(anchor::kTop, {0, -34}, {size.x - 200, 70}), title,
             {52, Typeface::Heavy, theme::kCyan});
    return {veil, panel};
}

// Deactivates the whole object, not just the component passed in, so a label or button will do as
// the handle. Returning the object lets callers hide and store it in one statement.
Object& Hidden(Component& widget) {
    widget.Owner().SetActive(false);
    return widget.Owner();
}

}  // namespace velmora
