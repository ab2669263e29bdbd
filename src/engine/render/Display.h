// Where frames go: a window, or memory. Until a window is opened or a picture asked for, nothing touches SDL or OpenGL.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Image.h"

namespace velmora {

class Camera;
struct PictureOptions;

// There is no display, or no OpenGL. Its message is one line, for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Finish {
    Live,   // as the window draws it on this machine
    Still,  // with smooth edges also where only a software rasteriser is at hand, which then takes a few times longer
};

class Display : public Tracked {
public:
    static Display& Current();

    Display();
    ~Display();

    // From now on every frame is drawn in a resizable window, and Device's screen size follows it, in pixels.
    void OpenWindow(const std::string& title, int width, int height);
    bool HasWindow() const;

    // Draws the scene and the screens as they are now, at Device's screen size. It needs no window and no display.
    Image ReadScreen(Finish finish = Finish::Still);
    // Draws a live frame in memory and waits until it is done. For measuring.
    void DrawAndFinish();

private:
    friend class Camera;
    struct Graphics;

    Graphics& graphics();
    Image photograph(const Camera& camera, int width, int height, PictureOptions options);
    void followWindowSize();
    void onPresent();

    std::unique_ptr<Graphics> graphics_;
};

}  // namespace velmora
