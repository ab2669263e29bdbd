#include "engine/widgets/Slider.h"

#include <algorithm>

namespace velmora {
namespace {

// From one end of the knob's travel to the other. It stops half its own width short of each end of the widget.
Vec2 travelIn(Vec2 size) {
    return size - std::min(size.x, size.y);
}

}  // namespace

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, min, max);
    if (std::exchange(value_, value) != value) onChange.Emit(value);
}

void Slider::onDrag(const Pointer& pointer) {
    const std::optional<WidgetFrame> frame = Owner().Require<Widget>().Frame();
    if (!frame) return;
    const Vec2 travel = travelIn(frame->size);
    const float share =
        glm::dot(frame->ToLocal(pointer.position) - frame->size / 2.f, travel) / glm::dot(travel, travel);
    SetValue(Lerp(min, max, share + 0.5f));
}

void Slider::onAfterAnimation() {
    const std::optional<WidgetFrame> frame = Owner().Require<Widget>().Frame();
    if (knob && frame && max > min) knob->position = travelIn(frame->size) * ((value_ - min) / (max - min) - 0.5f);
}

}  // namespace velmora
