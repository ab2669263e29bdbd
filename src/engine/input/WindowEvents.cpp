/*
 * Pumps SDL's event queue once a frame and feeds what it finds to Input as touches, key changes,
 * typing, wheel turns and stick moves. Pump first brings SDL's text input into line with the
 * focus, then hands each event to the handler for its kind, and sends the sticks last. Positions
 * leave here in pixels from the bottom left, whatever unit SDL used. The mouse position, the
 * finger slots and the gamepad sticks are kept between events, because later events depend on
 * them.
 */
#include "engine/input/WindowEvents.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
namespace {

constexpr int kMouseTouch = 0;

// From a share of the window, measured from its top left corner.
Vec2 toScreen(Vec2 share) {
    // SDL counts y downwards and Input counts it upwards, so y is flipped. On an 800 by 600 screen
    // the share (0.25, 0.25) becomes (200, 450).
    const Device& device = Device::Current();
    return Vec2(share.x, 1 - share.y) * Vec2(device.screenWidth, device.screenHeight);
}

// The mouse reports points, of which a dense screen has fewer than pixels.
Vec2 pointsToScreen(Uint32 windowId, int x, int y) {
    // Starts at one, so that an event whose window can no longer be found doesn't divide by zero.
    glm::ivec2 points(1);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    return toScreen(Vec2(x, y) / Vec2(points));
}

// By where the keys are, not by what a layout prints on them.
Vec2 keyStick(SDL_Scancode up, SDL_Scancode left, SDL_Scancode down, SDL_Scancode right) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // The bytes are promoted to int, so a difference can be negative, and opposite keys held
    // together cancel out. Normalizing keeps a diagonal as long as a single direction: up and
    // right give about (0.71, 0.71).
    return Normalized(Vec2(held[right] - held[left], held[up] - held[down]));
}

// Rescales what is left beyond the dead zone, so that the stick starts from zero at its edge
// instead of jumping to 0.2. A length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, and a corner longer
// than 1 is cut to 1.
Vec2 pastDeadZone(Vec2 stick) {
    constexpr float kDeadZone = 0.2f;
    return Normalized(stick) * Clamp01((Length(stick) - kDeadZone) / (1 - kDeadZone));
}

}  // namespace

WindowEvents::WindowEvents() {
    // SDL would otherwise make mouse events out of touches and touches out of mouse events, and
    // one press would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // if it fails, there are simply no gamepads
    // Matches wasTyping_, which starts out false: Pump calls SDL only when the two differ.
    SDL_StopTextInput();
}

WindowEvents::~WindowEvents() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::Pump() {
    // The exchange stores the new state and returns the old one, so SDL is told only on the pump
    // where the focus changes.
    if (std::exchange(wasTyping_, input_.isTyping) != input_.isTyping)
        input_.isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Comes after the polling, which is what brings SDL's keyboard state up to date.
    sendSticks();
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return FrameLoop::Current().RequestQuit();
        case SDL_WINDOWEVENT: return onWindow(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouse(event);
        // Uses the last known mouse position as the place of the turn.
        case SDL_MOUSEWHEEL: return input_.Feed(WheelTurn{mouse_, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event);
        case SDL_TEXTINPUT: return input_.Feed(Typing{event.text.text});
        case SDL_TEXTEDITING: return input_.Feed(Typing{event.edit.text, /*isDraft=*/true});
        default: return onGamepad(event);
    }
}

void WindowEvents::onWindow(const SDL_Event& event) {
    const int what = event.window.event;
    if (what == SDL_WINDOWEVENT_MINIMIZED) FrameLoop::Current().SetAppPaused(true);
    // A minimised window can come back maximised, so either event ends the pause.
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) FrameLoop::Current().SetAppPaused(false);
}

void WindowEvents::onMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        mouse_ = pointsToScreen(event.motion.windowID, event.motion.x, event.motion.y);
        // Without the left button a motion only updates mouse_, since there is no finger to move.
        if (isMouseDown_) input_.Feed(Touch{kMouseTouch, TouchPhase::Moved, mouse_});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        mouse_ = pointsToScreen(event.button.windowID, event.button.x, event.button.y);
        isMouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        input_.Feed(Touch{kMouseTouch, isMouseDown_ ? TouchPhase::Began : TouchPhase::Ended, mouse_});
    }
}

void WindowEvents::onFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is a mouse

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // A new finger takes the first free slot and a known one looks up its own. If fingers 7 and 9
    // are touches 1 and 2 and finger 7 lifts, the next to come down is touch 1 again, while 9
    // stays 2.
    auto slot = std::ranges::find(fingers_, phase == TouchPhase::Began ? -1 : finger.fingerId);
    // A finger whose start was never recorded has no touch to move or end.
    if (slot == fingers_.end() && phase != TouchPhase::Began) return;
    // Growing the vector invalidates the old iterator, so the one that emplace returns must
    // replace it.
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);

    *slot = phase == TouchPhase::Ended ? -1 : finger.fingerId;
    // Slots count from 1, which leaves 0 to the mouse.
    input_.Feed(Touch{static_cast<int>(slot - fingers_.begin()) + 1, phase, toScreen({finger.x, finger.y})});
}

void WindowEvents::onKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const auto send = [&](Key key) { input_.Feed(KeyChange{key, down}); };
    // True only for presses. A release is sent even while typing, so that a key held when a field
    // gains the focus doesn't stay held.
    const bool types = down && input_.isTyping;

    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return send(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return send(Key::Enter);
        case SDLK_BACKSPACE:
            // A key changes at most once in a frame, so the release takes effect first and the
            // press waits for the next.
            if (event.key.repeat) input_.Feed(KeyChange{Key::Backspace, false});  // so that holding it goes on deleting
            return send(Key::Backspace);
        case SDLK_SPACE: return types ? void() : send(Key::Action);
        case SDLK_r: return types ? void() : send(Key::R);
        default: return;
    }
}

void WindowEvents::onGamepad(const SDL_Event& event) {
    // SDL reports the buttons and axes of a gamepad only once it is open.
    if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // Lets go of the sticks and of A, which may have been held when the gamepad went away. All
        // gamepads write to the same two sticks.
        gamepadSticks_ = {};
        input_.Feed(KeyChange{Key::Action, false});
    }

    // The axes come as left x, left y, right x, right y, so axis 3 is stick 1, component 1. The
    // triggers come after them and are passed over.
    if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
        const int axis = event.caxis.axis % 2;
        // SDL's y is positive downwards, hence the negative divisor.
        gamepadSticks_[event.caxis.axis / 2][axis] =
            static_cast<float>(event.caxis.value) / (axis == 0 ? 32767.f : -32767.f);
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) input_.Feed(KeyChange{Key::Action, down});
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) input_.Feed(KeyChange{Key::Back, down});
    }
}

void WindowEvents::sendSticks() {
    const std::array keys{keyStick(SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D),
                          keyStick(SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT)};
    for (const PadStick stick : {PadStick::Left, PadStick::Right}) {
        const auto i = static_cast<std::size_t>(stick);
        // Keys win over the gamepad while any direction is held, but not during typing, when WASD
        // are letters and the arrows belong to the text.
        const Vec2 value = keys[i] != Vec2() && !input_.isTyping ? keys[i] : pastDeadZone(gamepadSticks_[i]);
        // Only a change is fed. Letting go therefore sends one zero, and a stick at rest sends
        // nothing.
        if (std::exchange(sentSticks_[i], value) != value) input_.Feed(PadMove{stick, value});
    }
}

}  // namespace velmora
