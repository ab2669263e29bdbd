/*
 * Two kinds of button driven by pointer events: one remembers a single finger and clicks if it
 * lifts inside, the other counts every press on it. Both show their state through the widget's
 * tint and squeeze.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Screens.h"

namespace velmora {
namespace {

void showPress(Object& object, bool pressed, float opacity = 1) {
    Widget& widget = object.Require<Widget>();
    widget.tint = kWhite.Shaded(pressed ? 0.78f : 1).WithAlpha(opacity);
    widget.squeeze = pressed ? 0.95f : 1;
}

}  // namespace

void Button::SetInteractable(bool interactable) {
    // The finger is kept, so a press in progress can still click if the button is interactable
    // again when it lifts.
    interactable_ = interactable;
    show(false);
}

void Button::onPointerDown(const Pointer& pointer) {
    if (!interactable_ || finger_) return;
    finger_ = pointer.id;
    show(true);
}

void Button::onDrag(const Pointer& pointer) {
    if (finger_ == pointer.id) show(pointer.isInside);
}

void Button::onPointerUp(const Pointer& pointer) {
    // onPointerGone comes after this, so finger_ is still set while onClick runs.
    if (finger_ == pointer.id && pointer.isInside && interactable_) onClick.Emit();
}

void Button::onPointerGone(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    finger_.reset();
    show(false);
}

void Button::show(bool pressed) {
    showPress(Owner(), pressed && interactable_, interactable_ ? 1 : 0.4f);
}

void PressButton::onPointerDown(const Pointer& pointer) {
    ++fingers_;
    showPress(Owner(), true);
    onPress.Emit(pointer);
}

void PressButton::onPointerUp(const Pointer& pointer) {
    onRelease.Emit(pointer);
}

void PressButton::onPointerGone(const Pointer& /*pointer*/) {
    // With two fingers down, lifting one leaves the count at 1 and the button stays dark.
    showPress(Owner(), --fingers_ > 0);
}

void PressButton::onFrame() {
    if (!key_) return;
    const Input& input = Input::Current();
    const Pointer pointer{kKeyPointer};

    if (input.KeyDown(*key_) && Screens::Current().CanTouch(Owner())) {
        isKeyHeld_ = true;
        onPointerDown(pointer);
    } else if (!input.KeyHeld(*key_) && std::exchange(isKeyHeld_, false)) {
        // A key let go while the widget has no frame gives no onRelease, just the end of the
        // press.
        if (Owner().Require<Widget>().Frame()) onPointerUp(pointer);
        onPointerGone(pointer);
    }
}

void PressButton::onDisable() {
    if (std::exchange(isKeyHeld_, false)) onPointerGone({kKeyPointer});
}

}  // namespace velmora
