/*
 * Converts between screen pixels and the world, picks the main camera and hands pictures to the
 * display. Both conversions build a View on each call from the screen's present size and the
 * object's pose. They undo each other, so a change to one must be matched in the other.
 */
#include "engine/render/Camera.h"

#include <stdexcept>

#include "engine/core/Device.h"
#include "engine/render/Display.h"
#include "engine/render/Stage.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

// The rules ask these questions, so the answers come from the true pose and not from the blended one.
View screenView(const Camera& camera) {
    const Device& device = Device::Current();
    return View(camera, camera.Owner().WorldMatrix(), Vec2(device.screenWidth, device.screenHeight));
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = Stage::Current().CamerasInOrder(/*overScreens=*/false);
    return cameras.empty() ? nullptr : cameras.front();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const View view = screenView(*this);
    // Pixels become -1..1 and then half-spans: x = 1440 on a screen 1920 wide gives 0.5, halfway
    // from the middle to the right edge.
    const Vec2 offset = (point / view.size * 2.f - 1.f) * view.halfSpan;
    const Vec3 across = view.right * offset.x + view.up * offset.y;
    if (orthographic) return {view.eye + across + view.forward * nearClip, view.forward};
    // Before it is normalized, forward + across reaches exactly 1 m ahead, so scaling it by
    // nearClip lands on the near plane.
    return {view.eye + (view.forward + across) * nearClip, Normalized(view.forward + across)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const View view = screenView(*this);
    const Vec3 fromEye = point - view.eye;
    const float ahead = Dot(fromEye, view.forward);
    Vec2 offset = Vec2(Dot(fromEye, view.right), Dot(fromEye, view.up)) / view.halfSpan;
    // A point level with the eye would divide by zero. Behind the camera the negative distance
    // mirrors the offset, so check z before using x and y.
    if (!orthographic && ahead != 0) offset /= ahead;
    return {(offset + 1.f) * 0.5f * view.size, ahead};
}

Image Camera::RenderToImage(int width, int height, PictureOptions options) const {
    constexpr int kLongestSide = 4096;
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        throw std::invalid_argument("a picture's sides must be from 1 to 4096 pixels");
    }
    return Display::Current().photograph(*this, width, height, options);
}

}  // namespace velmora
