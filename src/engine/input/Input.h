// What the player's fingers and keys are doing in this frame.
//
// Whoever hosts the game feeds events in, and they take effect at the next frame. A finger or a key changes between
// down and up at most once in a frame, so the rules never miss a quick tap: the second half waits for the next.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace velmora {

enum class Key { Back, Action, R, Backspace, Enter };
enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };
// The sticks of a gamepad, or the two clusters of keys that stand for them.
enum class PadStick { Left, Right };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // pixels from the bottom left

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct KeyChange {
    Key key;
    bool down;
};

struct PadMove {
    PadStick stick;
    Vec2 value;
};

struct Typing {
    std::string text;
    bool isDraft = false;  // an input method's unfinished word, which replaces the draft before it
};

struct WheelTurn {
    Vec2 position;
    float notches = 0;   // positive away from the player
    bool taken = false;  // by a listener; otherwise the turn becomes a pinch
};

using InputEvent = std::variant<Touch, KeyChange, PadMove, Typing, WheelTurn>;

class Input : public Tracked {
public:
    static Input& Current();
    Input();

    void Feed(InputEvent event);
    bool HasWaitingEvents() const { return !waiting_.empty(); }

    // Oldest first. One that has ended is still here for that frame.
    const std::vector<Touch>& Touches() const { return touches_; }

    // The primary pointer is the finger that came down while no other was. The mouse is a finger.
    bool PointerDown() const { return pointer_.phase == TouchPhase::Began; }
    bool PointerHeld() const { return pointerIsLive_ && !pointer_.IsOver(); }
    bool PointerUp() const { return pointerIsLive_ && pointer_.IsOver(); }
    Vec2 PointerPosition() const { return pointer_.position; }

    bool KeyDown(Key key) const { return KeyHeld(key) && changedKeys_[static_cast<int>(key)]; }
    bool KeyHeld(Key key) const { return heldKeys_[static_cast<int>(key)]; }
    bool KeyUp(Key key) const { return !KeyHeld(key) && changedKeys_[static_cast<int>(key)]; }

    // At most 1 long.
    Vec2 Pad(PadStick stick) const { return pads_[static_cast<int>(stick)]; }

    // -1..1, as an on-screen stick last published it; 0 for a name that none has.
    float Axis(std::string_view name) const;
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }

    // Set while a text field has the focus: letter keys then type, and do nothing else.
    bool isTyping = false;

    // Each event as it takes effect, for the widgets.
    Signal<const Touch&> touched;
    Signal<const KeyChange&> keyChanged;
    Signal<const Typing&> typed;
    Signal<WheelTurn&> wheelTurned;

private:
    void poll();
    // False when the event has to wait for the next frame.
    bool apply(const Touch& event);
    bool apply(const KeyChange& event);
    bool apply(const PadMove& event);
    bool apply(const Typing& event);
    bool apply(WheelTurn event);
    void continuePinch();

    std::deque<InputEvent> waiting_;
    std::vector<Touch> touches_;
    Touch pointer_{.phase = TouchPhase::Still};
    bool pointerIsLive_ = false;
    std::bitset<8> heldKeys_, changedKeys_;
    std::array<Vec2, 2> pads_;
    std::map<std::string, float, std::less<>> axes_;

    bool isPinching_ = false;  // the two touches are the wheel's
    float pinchNotches_ = 0;   // still to be acted out
};

}  // namespace velmora
