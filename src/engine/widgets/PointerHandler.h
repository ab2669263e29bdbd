// For a component that wants the touches on its widget, and on those of its children that have no handler.
//
// Every handler on the object hears each event, in the order they were added. A finger stays with the object that it
// came down on, wherever it then goes.
#pragma once

#include "engine/core/Math.h"

namespace velmora {

struct Pointer {
    int id = 0;            // the finger; kKeyPointer for a key or a gamepad
    Vec2 position;         // screen pixels
    Vec2 start;            // where it came down
    Vec2 movement;         // since the last event, in canvas units
    bool isInside = true;  // a touch here would still reach this object
};

inline constexpr int kKeyPointer = -1;

class PointerHandler {
public:
    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    virtual void onDrag(const Pointer& /*pointer*/) {}
    // The finger was lifted.
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
    // Always the last that is heard of a finger: after onPointerUp, or in its place when the widget was hidden or a
    // scroll view took the finger over.
    virtual void onPointerGone(const Pointer& /*pointer*/) {}

    // If no handler on the object does, a finger that starts to drag goes to the nearest ancestor that does.
    virtual bool WantsDrags() const { return true; }
    // True if it used the turn. Otherwise its ancestors are asked.
    virtual bool onWheel(float /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace velmora
