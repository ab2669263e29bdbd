// Turns what happens to the window, and on the mouse, keyboard, touch screen and gamepads, into Input's events.
//
// The mouse is touch 0. WASD is the left stick and the arrows the right; space, like a gamepad's A, is Key::Action;
// Esc is Key::Back. Minimising the window pauses the app, and merely losing the focus does not.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace velmora {

class WindowEvents {
public:
    // After the window has been opened.
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Once before each frame.
    void Pump();

private:
    void handle(const SDL_Event& event);
    void onWindow(const SDL_Event& event);
    void onMouse(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onGamepad(const SDL_Event& event);
    void sendSticks();

    Input& input_ = Input::Current();
    Vec2 mouse_;
    bool isMouseDown_ = false;
    std::vector<std::int64_t> fingers_;  // by touch id less one; -1 where there is none
    std::array<Vec2, 2> gamepadSticks_;
    std::array<Vec2, 2> sentSticks_;
    bool wasTyping_ = false;
};

}  // namespace velmora
