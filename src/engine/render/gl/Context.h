// An OpenGL context from SDL, current on this thread for as long as it lives.
#pragma once

#include <optional>
#include <string>

#include "engine/render/gl/Gl.h"

struct SDL_Window;

namespace velmora {

struct WindowRequest {
    std::string title;
    PixelSize size;
};

class Context {
public:
    // Without a window it needs no display. Throws DisplayError.
    explicit Context(const std::optional<WindowRequest>& window);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // There is no graphics processor behind it.
    bool IsSoftware() const;

    bool HasWindow() const { return hasWindow_; }
    bool IsMinimized() const;
    PixelSize WindowSize() const;
    void Swap();

private:
    void startVideo();
    void openSurface(const WindowRequest& request);
    [[noreturn]] void fail(const std::string& message);
    void close();

    bool hasWindow_;
    bool isSoftware_ = false;
    int swaps_ = 0;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace velmora
