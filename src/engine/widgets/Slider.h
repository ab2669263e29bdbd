// A value chosen along a widget's longer side: from its left end, or from its bottom.
#pragma once

#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace velmora {

class Slider : public Component, public PointerHandler {
public:
    Slider(float least, float most, float start) : min(least), max(most), value_(start) {}

    float min;
    float max;
    Handle<Widget> knob;  // a child, anchored at the centre

    float Value() const { return value_; }
    // Clamped to the range. Notifies, as a finger would, when that changes the value.
    void SetValue(float value);
    Signal<float> onChange;

    void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
    void onDrag(const Pointer& pointer) override;

private:
    void onAfterAnimation() override;

    float value_;
};

}  // namespace velmora
