// Small components that screens and scenes use here and there.
#pragma once

#include "engine/widgets/Button.h"

namespace velmora {

class Sun;

// A button that acts at its press and at its release, and measures the drag between them.
class ButtonUD : public PressButton {
public:
    explicit ButtonUD(std::optional<Key> key = std::nullopt);

    Action ActBtnDown;
    Action ActBtnUp;
    Vec2 DistanceDrag;  // screen pixels
};

// Fades its object's material in and out.
class BlinkCursor : public Component {
    void onFrame() override;

    float alp_ = 0;
    bool isup_ = false;
};

// A marker that turns on the spot.
class EntryPoint : public Component {
    void onFrame() override;
};

// Measures the frame rate once the scene has settled, and takes the shadows away from a device that is far too slow.
class FpsView : public Component {
public:
    Handle<Sun> light;

private:
    void onStart() override;
    void onFrame() override;

    int frameCount_ = 0;
    float prevTime_ = 0;
    bool onWait_ = true;
    int countNum_ = 0;
    float totalNum_ = 0;
};

}  // namespace velmora
