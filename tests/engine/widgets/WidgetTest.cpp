/*
 * Feeds touches, keys, pad moves and typing to the widgets of a canvas and checks what they
 * report. Each event gets a frame of its own, so it is dealt with before the next arrives. Touches
 * are aimed from a widget's centre in canvas units and sent in pixels, y upwards. Clicks of the
 * plain buttons land in one shared counter.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Screens.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Stick.h"
#include "engine/widgets/TextField.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// The screen is 960 x 540, so a canvas unit is half a pixel.
class Widgets : public testing::Test {
protected:
    void feed(InputEvent event) {
        Input::Current().Feed(std::move(event));
        sandbox.RunFrames(1);
    }
    void touch(int finger, TouchPhase phase, const Widget& on, Vec2 units = {}) {
        feed(Touch{finger, phase, on.Frame().value().Center() + units / 2.f});
    }
    void tap(const Widget& on) {
        // Read once, so that press and release share a point even if the widget moves or goes in
        // between.
        const Vec2 point = on.Frame().value().Center();
        feed(Touch{0, Began, point});
        feed(Touch{0, Ended, point});
    }
    Widget& addButton(Widget& parent, const Placement& placement) {
        Widget& widget = parent.AddChild("button", placement);
        widget.Add<Button>().onClick.Add(&sandbox, [this] { ++clicks; });
        return widget;
    }
    static Vec2 axes() { return {Input::Current().Axis("X"), Input::Current().Axis("Y")}; }

    Sandbox sandbox{{.device = {.screenWidth = 960, .screenHeight = 540}}};
    // Must stay below sandbox: members are initialised in the order of declaration, and this one
    // already uses the current scene.
    Canvas& canvas = Scene::Current().AddObject("canvas").Add<Canvas>();
    int clicks = 0;
};

TEST_F(Widgets, AnchorsFollowTheScreensShape) {
    Widget& panel = canvas.AddChild("panel", Placement::Inset(100, 0, 20, 80));
    const Widget& corner = panel.AddChild("corner", Placement::At(anchor::kBottomRight, {-10, 10}, {100, 60}));
    // The panel ends 10 px from the right and 40 px from the bottom, so the centre is 960 - 10 - 5
    // - 25 = 920 across and 40 + 5 + 15 = 60 up.
    EXPECT_EQ(corner.Frame()->Center(), Vec2(920, 60));

    Device::Current().screenWidth = 1440;
    Device::Current().screenHeight = 1080;
    // The scale follows the height here: at 1080 a unit is a whole pixel, so the 80 units from the
    // right edge give 1440 - 80 = 1360.
    EXPECT_EQ(corner.Frame()->Center(), Vec2(1360, 120));

    panel.SetTopOffset(-500);
    // The top edge now lies at 1080 - 500 = 580 and the bottom stays at 80.
    EXPECT_EQ(panel.Frame()->size.y, 500);
    EXPECT_EQ(panel.Frame()->origin.y, 80);
}

TEST_F(Widgets, TwoFingersWorkAStickAndAButtonAtOnce) {
    Widget& stick = canvas.AddChild("stick", Placement::At(anchor::kBottomLeft, {}, {300, 300}));
    stick.Add<Stick>(StickOptions{"X", "Y"});
    const Widget& button = addButton(canvas, Placement::At(anchor::kBottomRight, {}, {200, 200}));

    touch(0, Began, stick, {0, 50});
    touch(1, Began, button);
    // The reach is 100 units, so 50 gives 0.5; the 900 below is cut to 1.
    EXPECT_EQ(axes(), Vec2(0, 0.5f));
    EXPECT_LT(button.squeeze, 1);

    touch(0, Moved, stick, {900, 0});
    touch(1, Ended, button);
    EXPECT_EQ(axes(), Vec2(1, 0));
    EXPECT_EQ(clicks, 1);

    stick.Owner().SetLocalScale(kZero);
    sandbox.RunFrames(1);
    EXPECT_EQ(axes(), Vec2()) << "a hidden stick lets go";
}

TEST_F(Widgets, AButtonOnAStickSeesTheDeflectionByFingerAndByKeys) {
    Widget& stick = canvas.AddChild("stick", Placement::Fill(300));
    stick.Add<Stick>(StickOptions{"X", "Y", 100, /*followsFinger=*/true, PadStick::Right});
    std::vector<Vec2> released;
    stick.Add<PressButton>(Key::Action).onRelease.Add(&sandbox, [&](const Pointer&) { released.push_back(axes()); });

    touch(0, Began, stick, {80, 80});
    // The stick's centre went to where the finger landed, so moving from 80 to 20 is -60 of 100.
    // The release is heard before the stick returns to rest.
    touch(0, Ended, stick, {80, 20});
    feed(PadMove{PadStick::Right, {-1, 0}});
    const auto pressSpace = [&] {
        for (const bool down : {true, false}) feed(KeyChange{Key::Action, down});
    };
    pressSpace();

    // Under the dialog the key no longer reaches the button and the pad's deflection reads as
    // zero, hence two releases and not three.
    canvas.AddChild("dialog", Placement::Fill()).blocksTouches = true;
    pressSpace();
    EXPECT_THAT(released, ElementsAre(Vec2(0, -0.6f), Vec2(-1, 0)));
    EXPECT_EQ(axes(), Vec2());
}

TEST_F(Widgets, AClickNeedsBothEndsOnAnUncoveredButton) {
    Widget& button = addButton(canvas, Placement::At(anchor::kCenter, {}, {200, 100}));
    button.AddChild("caption", Placement::Fill()).Add<Label>("OK");
    touch(0, Began, button);
    // The button reaches 100 units to the side, so 300 is well off it.
    touch(0, Ended, button, {300, 0});

    Canvas& over = Scene::Current().AddObject("over").Add<Canvas>(1);
    over.blocksTouches = true;
    tap(button);
    EXPECT_FALSE(Screens::Current().CanTouch(button.Owner()));
    EXPECT_EQ(clicks, 0);

    over.Owner().Destroy();
    // The button has to bear being destroyed in the middle of its own click.
    button.Owner().Get<Button>()->onClick.Add(&sandbox, [&] { button.Owner().Destroy(); });
    tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListScrollsGlidesClipsAndSettlesAtItsEnd) {
    Widget& window = canvas.AddChild("window", Placement::At(anchor::kCenter, {}, {400, 300}));
    Widget& content = window.AddChild("content", Placement::At(anchor::kTopLeft, {}, {}));
    content.Add<GridLayout>(1, Vec2(400, 100), Vec2());
    const ScrollView& scroll = window.Add<ScrollView>(content, ScrollAxis::Vertical);
    for (int row = 0; row < 8; ++row) addButton(content, {}).Add<Label>(std::to_string(row));
    sandbox.RunFrames(1);
    // Rows are 100 high and the window 300, so row 3 starts just below the edge, where it is
    // neither seen nor touched.
    EXPECT_THAT(Screens::Current().VisibleTexts(), ElementsAre("0", "1", "2"));
    EXPECT_FALSE(Screens::Current().CanTouch(*content.Owner().Children()[3]));

    touch(0, Began, window);
    // The moves scroll 160 units; the speed at release carries the list the other 340, to its end
    // at 800 - 300 = 500. A drag is no click, though it began on a button.
    for (const float y : {40.f, 80.f, 120.f, 160.f}) touch(0, Moved, window, {0, y});
    touch(0, Ended, window, {0, 160});
    EXPECT_EQ(clicks, 0);
    sandbox.RunSeconds(2);
    EXPECT_EQ(scroll.Offset(), 500);
    EXPECT_THAT(Screens::Current().VisibleTexts(), ElementsAre("5", "6", "7"));

    tap(window);
    feed(WheelTurn{window.Frame()->Center(), 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_TRUE(Input::Current().Touches().empty()) << "a turn over a list is no pinch";
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    Widget& track = canvas.AddChild("track", Placement::At(anchor::kCenter, {}, {80, 480}));
    std::vector<float> values;
    track.Add<Slider>(-1.f, 1.f, 0.f).onChange.Add(&sandbox, [&](float value) { values.push_back(value); });
    touch(0, Began, track, {0, 100});
    touch(0, Moved, track, {300, -400});
    touch(0, Ended, track, {300, -450});
    // 100 gives 0.5, so full travel is 200 each way, 40 short of the track's ends. -400 is cut to
    // -1, and the release at -450 changes nothing, so it reports nothing.
    EXPECT_THAT(values, ElementsAre(0.5f, -1));
}

TEST_F(Widgets, TypingGoesToTheFocusedFieldByWholeCharacters) {
    Widget& box = canvas.AddChild("box", Placement::At(anchor::kCenter, {}, {400, 100}));
    std::vector<std::string> entered;
    box.Add<TextField>(box.Add<Label>(), 4u).onEndEdit.Add(&sandbox, [&](const std::string& text) {
        entered.push_back(text);
    });

    feed(Typing{"unheard"});
    tap(box);
    feed(Typing{"すけ", /*isDraft=*/true});
    EXPECT_THAT(Screens::Current().VisibleTexts(), ElementsAre("すけ"));
    // Replaces the draft. The newline is dropped and the limit of 4 characters leaves Aスケー;
    // backspace then removes the whole ー, not one of its three bytes.
    feed(Typing{"A\nスケート"});
    feed(KeyChange{Key::Backspace, true});
    // A touch in the screen's corner, off the box, ends the editing.
    feed(Touch{0, Began, {1, 1}});
    EXPECT_THAT(entered, ElementsAre("Aスケ"));
    EXPECT_FALSE(Input::Current().isTyping);
}

}  // namespace
}  // namespace velmora
