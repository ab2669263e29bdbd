/*
 * Builds the dialog with its question, spinner and three buttons, hidden behind a veil on its own
 * canvas, and returns it for the caller to wire up.
 */
#include "scenes/screens/DialogScreen.h"

#include "game/ui/UIDialog.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// Twelve dots that fade behind the first, which the dialog turns one dot at a time.
Widget& addSpinner(Widget& panel) {
    Widget& spinner = panel.AddChild("spinner", Placement::CenteredAt(anchor::kBottom, {0, 130}, {110, 110}));
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees from the top, going left: dot 3 lies at (-46, 0). Dividing by 13,
        // not 12, keeps the last dot faintly visible, at 1 - 11/13, about 0.15.
        const float angle = Radians(30 * static_cast<float>(i));
        const Placement dot = Placement::At(anchor::kCenter, Vec2(-std::sin(angle), std::cos(angle)) * 46.f, {16, 16});
        AddPlate(spinner, "dot", dot, {theme::kCyan.WithAlpha(1 - static_cast<float>(i) / 13), kInfinity});
    }
    return spinner;
}

}  // namespace

UIDialog& AddDialog(Scene& scene) {
    Canvas& canvas = AddCanvas(scene, "DialogCanvas", kDialogCanvas);
    UIDialog& dialog = canvas.Add<UIDialog>();
    Widget& veil = AddVeil(canvas, "dialog");
    dialog.goDialog = Hidden(veil);

    Widget& panel = AddPanel(veil, "panel", Placement::At(anchor::kCenter, {}, {1000, 520}));
    panel.Owner().Require<Plate>().color.a = 1;
    dialog.txQuestion =
        AddLabel(panel, Placement::Inset(60, 50, 60, 190), "", {.size = 46, .wraps = true, .lineSpacing = 1.4f});
    dialog.goLoadRot = addSpinner(panel).Owner();

    // OK covers the middle from -190 to 190 and so overlaps No (-405 to -25) and Yes (25 to 405).
    // None is hidden here, so show either the pair or OK.
    const auto at = [](float x) { return Placement::At(anchor::kBottom, {x, 56}, {380, theme::kButtonHeight}); };
    dialog.btnNo = AddButton(panel, "UIDialog.btnNo", at(-215), {"No", "いいえ"}, Emphasis::Plain);
    dialog.btnYes = AddButton(panel, "UIDialog.btnYes", at(215), {"Yes", "はい"}, Emphasis::Main);
    dialog.btnOk = AddButton(panel, "UIDialog.btnOk", at(0), "OK", Emphasis::Main);
    return dialog;
}

}  // namespace velmora
