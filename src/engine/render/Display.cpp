/*
 * Keeps the OpenGL context and the frame drawer, and routes finished frames to the window or back
 * into memory. The graphics are made at the first need, without a window unless OpenWindow asked
 * for one. FrameLoop's present signal drives onPresent, which first copies the window's size into
 * Device, because each drawing of the screen takes its size from there.
 */
#include "engine/render/Display.h"

#include "engine/core/Launch.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
namespace {

PixelSize screenSize() {
    return glm::max(PixelSize(Device::Current().screenWidth, Device::Current().screenHeight), 1);
}

}  // namespace

struct Display::Graphics {
    explicit Graphics(const std::optional<WindowRequest>& window) : context(window), drawer(context.IsSoftware()) {}

    Context context;  // first, so that it outlives everything made in it
    FrameDrawer drawer;
};

Display& Display::Current() {
    return Launch::Current().Service<Display>();
}

Display::Display() {
    FrameLoop::Current().present.Add(this, &Display::onPresent);
}

// Defaulted here because unique_ptr can delete Graphics only where that type is complete.
Display::~Display() = default;

void Display::OpenWindow(const std::string& title, int width, int height) {
    // The old context and drawer go before new ones are made. If that throws, graphics_ stays null
    // and the next picture gets a windowless context.
    graphics_.reset();
    graphics_ = std::make_unique<Graphics>(WindowRequest{title, {width, height}});
    followWindowSize();
}

bool Display::HasWindow() const {
    return graphics_ && graphics_->context.HasWindow();
}

Image Display::ReadScreen(Finish finish) {
    return graphics().drawer.DrawScreen(screenSize(), finish).Read();
}

void Display::DrawAndFinish() {
    graphics().drawer.DrawScreen(screenSize(), Finish::Live);
    // OpenGL may only have queued the work; without this wait a measurement would miss much of it.
    glFinish();
}

Display::Graphics& Display::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(std::nullopt);
    return *graphics_;
}

Image Display::photograph(const Camera& camera, int width, int height, PictureOptions options) {
    return graphics().drawer.Photograph(camera, {width, height}, options);
}

void Display::followWindowSize() {
    const PixelSize size = glm::max(graphics_->context.WindowSize(), 1);
    Device::Current().screenWidth = size.x;
    Device::Current().screenHeight = size.y;
}

void Display::onPresent() {
    if (!HasWindow()) return;
    followWindowSize();
    // Checked after the size is followed; a minimised window gets neither a drawing nor a swap.
    if (graphics_->context.IsMinimized()) return;
    graphics_->drawer.DrawScreen(screenSize(), Finish::Live).CopyToWindow();
    graphics_->context.Swap();
}

}  // namespace velmora
