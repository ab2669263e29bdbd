/*
 * Merges the deflection by a finger with that of a pad stick. Pointer events and the poll in
 * onFrame each keep a vector of their own. Value picks the longer, the finger winning a tie, and
 * publish then writes both axes and places the knob.
 */
#include "engine/widgets/Stick.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Screens.h"

namespace velmora {

void Stick::onPointerDown(const Pointer& pointer) {
    if (!finger_) finger_ = pointer.id;
    onDrag(pointer);
}

void Stick::onDrag(const Pointer& pointer) {
    const std::optional<WidgetFrame> frame = Owner().Require<Widget>().Frame();
    if (finger_ != pointer.id || !frame) return;

    const Vec2 from = options_.followsFinger ? pointer.start : frame->Center();
    const Vec2 value = (frame->ToLocal(pointer.position) - frame->ToLocal(from)) / options_.reach;
    // With a reach of 100, a pull of 150 units to the right gives 1.5 and is cut to a length of 1.
    byFinger_ = Length(value) > 1 ? Normalized(value) : value;
    publish();
}

void Stick::onPointerGone(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    finger_.reset();
    byFinger_ = {};
    publish();
}

void Stick::onFrame() {
    const Vec2 value = options_.pad ? Input::Current().Pad(*options_.pad) : Vec2();
    followPad(value != Vec2() && Screens::Current().CanTouch(Owner()) ? value : Vec2());
}

void Stick::onDisable() {
    byFinger_ = {};
    followPad({});
    // followPad returns early when the pad was already centred, so the finger's reset needs a
    // publish of its own.
    publish();
}

void Stick::followPad(Vec2 value) {
    if (value == byPad_) return;
    PressButton* button = options_.padPresses ? Owner().Get<PressButton>() : nullptr;
    const Pointer pointer{kKeyPointer};

    // The release goes out while the axes still hold the old deflection; the press below waits
    // until publish has written the new one.
    if (button && value == Vec2()) {
        if (IsRunning()) button->onPointerUp(pointer);
        button->onPointerGone(pointer);
    }
    const bool wasCentred = std::exchange(byPad_, value) == Vec2();
    publish();
    if (button && wasCentred) button->onPointerDown(pointer);
}

void Stick::publish() {
    const Vec2 value = Value();
    Input::Current().SetAxis(options_.horizontalAxis, value.x);
    Input::Current().SetAxis(options_.verticalAxis, value.y);
    if (knob) knob->position = value * options_.reach;
}

}  // namespace velmora
