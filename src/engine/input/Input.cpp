/*
 * Queues raw input events and turns them into state that holds still for a frame. Feed() only
 * stores an event; once a frame, poll() retires the last frame's phases and then applies events in
 * order until one answers false, which leaves it and all behind it for the next frame. That way a
 * quick press and release are seen in separate frames. Wheel turns that nobody takes are played as
 * a pinch of two made-up fingers in the same touch list.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
namespace {

// As shares of the screen's width.
constexpr float kPinchGap = 0.4f;
constexpr float kPinchPerNotch = 0.07f;

}  // namespace

Input& Input::Current() {
    return Launch::Current().Service<Input>();
}

Input::Input() {
    FrameLoop::Current().poll.Add(this, &Input::poll);
}

void Input::Feed(InputEvent event) {
    waiting_.push_back(std::move(event));
}

float Input::Axis(std::string_view name) const {
    const auto found = axes_.find(name);
    return found == axes_.end() ? 0 : found->second;
}

void Input::poll() {
    changedKeys_.reset();
    // Must come before the phases are reset to Still, or a finger that is over would never be
    // removed. It has been visible as over for one frame by now.
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Still;
    if (pointer_.IsOver()) pointerIsLive_ = false;
    pointer_.phase = TouchPhase::Still;
    // Must precede continuePinch(), which indexes both fingers.
    if (touches_.empty()) isPinching_ = false;
    if (isPinching_) continuePinch();

    // In order: whatever comes after an event that must wait, waits too.
    while (!waiting_.empty() && std::visit([this](const auto& event) { return apply(event); }, waiting_.front())) {
        waiting_.pop_front();
    }
}

bool Input::apply(const Touch& event) {
    if (isPinching_) return false;

    const auto known = std::ranges::find(touches_, event.id, &Touch::id);
    const bool begins = event.phase == TouchPhase::Began;
    // A finger that came down or lifted in this frame keeps that phase until the next, so its
    // following event waits.
    if (known != touches_.end() && (known->phase == TouchPhase::Began || known->IsOver())) return false;
    if (begins == (known != touches_.end())) return true;  // a finger can't come down twice, or move before it has

    // Only a finger that comes down while no other is down becomes the pointer. If the pointer
    // lifts while a second finger stays, that second one does not take over.
    if (begins && std::ranges::all_of(touches_, &Touch::IsOver)) {
        // The old pointer lifted in this very frame and must be seen to do so first.
        if (pointerIsLive_) return false;
        pointerIsLive_ = true;
        pointer_.id = event.id;
    }
    if (pointerIsLive_ && pointer_.id == event.id) pointer_ = event;

    (begins ? touches_.emplace_back() : *known) = event;
    touched.Emit(event);
    return true;
}

bool Input::apply(const KeyChange& event) {
    const int key = static_cast<int>(event.key);
    if (heldKeys_[key] == event.down) return true;
    // A second change of the same key waits, so a tap within one frame still reads as held for a
    // frame.
    if (changedKeys_[key]) return false;

    heldKeys_[key] = event.down;
    changedKeys_[key] = true;
    keyChanged.Emit(event);
    return true;
}

bool Input::apply(const PadMove& event) {
    // A diagonal of (1, 1) shrinks to about (0.71, 0.71), while a gentle push keeps its strength.
    pads_[static_cast<int>(event.stick)] = Length(event.value) > 1 ? Normalized(event.value) : event.value;
    return true;
}

bool Input::apply(const Typing& event) {
    typed.Emit(event);
    return true;
}

// Two fingers come down, spread or close, and lift: a frame for each. They are neither a pointer nor a touch on a
// widget.
bool Input::apply(WheelTurn event) {
    // Further turns add up only in the frame in which the fingers come down. This test precedes
    // Emit() so that a waiting turn is announced once.
    if (isPinching_ && touches_[0].phase != TouchPhase::Began) return false;
    wheelTurned.Emit(event);
    if (event.taken || (!isPinching_ && !touches_.empty())) return true;

    if (!std::exchange(isPinching_, true)) {
        const Vec2 half(kPinchGap / 2 * static_cast<float>(Device::Current().screenWidth), 0);
        touches_ = {{-1, TouchPhase::Began, event.position - half}, {-2, TouchPhase::Began, event.position + half}};
    }
    pinchNotches_ += event.notches;
    return true;
}

void Input::continuePinch() {
    // At most 4 notches move the right finger by 0.28 of the width, so the gap of 0.4 stays within
    // 0.12 to 0.68 and the fingers never cross. The exchange leaves 0, which makes the next frame
    // lift them.
    const float notches = std::clamp(std::exchange(pinchNotches_, 0), -4.f, 4.f);
    touches_[1].position.x += notches * kPinchPerNotch * static_cast<float>(Device::Current().screenWidth);
    for (Touch& touch : touches_) touch.phase = notches != 0 ? TouchPhase::Moved : TouchPhase::Ended;
}

}  // namespace velmora
