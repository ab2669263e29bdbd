/*
 * Every frame, after animation, works out where in front of the camera the model must stand to
 * cover the widget, and hides it when the widget is not shown.
 */
#include "engine/widgets/ModelStage.h"

#include <cmath>

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

namespace velmora {

void ModelStage::onDisable() {
    if (model) model->SetActive(false);
}

void ModelStage::onAfterAnimation() {
    const std::optional<WidgetFrame> frame = Owner().Require<Widget>().Frame();
    const bool isShown = frame && frame->IsOnScreen() && frame->size.y > 0;
    model->SetActive(isShown);
    if (!isShown) return;

    // At one depth, a height on the screen is a height in front of the camera.
    const Device& device = Device::Current();
    const Vec2 screen(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
    // Half the height that the camera sees at a distance of 1.
    const float halfHeight = std::tan(Radians(eye->fieldOfView / 2));
    const Vec2 foot = frame->ToScreen({frame->size.x / 2, 0});
    const Vec2 head = frame->ToScreen({frame->size.x / 2, frame->size.y});
    // With a 60 degree view, a 2 m model in a widget half the screen high stands about 3.46 m
    // away.
    const float distance = height / ((head.y - foot.y) / screen.y * 2 * halfHeight);
    const Vec2 across = (foot / screen * 2.f - 1.f) * Vec2(halfHeight * screen.x / screen.y, halfHeight);
    model->SetLocalPosition((kRight * across.x + kUp * across.y + kForward) * distance);
    // The half turn makes it face back towards the camera.
    model->SetLocalRotation(Euler({0, 180 + turn, 0}));
}

}  // namespace velmora
