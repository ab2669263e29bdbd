// An on-screen stick. It publishes its deflection as two of Input's axes, and centres when it is let go or hidden.
//
// A PressButton on the same object, added after it, shares its finger. That button sees the first deflection at its
// press and the last at its release.
#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace velmora {

struct StickOptions {
    std::string horizontalAxis;
    std::string verticalAxis;
    float reach = 100;  // units to full deflection
    // Measures from where the finger came down, so that a press that is off centre deflects nothing.
    bool followsFinger = false;

    std::optional<PadStick> pad;  // moves it too, while it could be touched
    bool padPresses = false;      // and presses the object's PressButton for as long as it is off centre
};

class Stick : public Component, public PointerHandler {
public:
    explicit Stick(StickOptions options) : options_(std::move(options)) {}

    Handle<Widget> knob;  // a child, anchored at the centre

    Vec2 Value() const { return Length(byFinger_) >= Length(byPad_) ? byFinger_ : byPad_; }

    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerGone(const Pointer& pointer) override;

private:
    void onFrame() override;
    void onDisable() override;
    void followPad(Vec2 value);
    void publish();

    StickOptions options_;
    std::optional<int> finger_;
    Vec2 byFinger_;
    Vec2 byPad_;
};

}  // namespace velmora
