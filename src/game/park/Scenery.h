// Small components that keep the scenery moving.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class MeshRenderer;

// Turns about the vertical axis.
class Rotate : public Component {
    void onStart() override;
    void onFrame() override;

    Vec3 angle_;
};

// Rises for ever, dropping back each time it passes a height.
class Mover : public Component {
public:
    float hMax = 0;
    float height = 0;  // by which it drops
    float spd = 0;     // m in each physics step

private:
    void onStep() override;
};

// Gives a building random proportions and moves it further off.
class RdmBldPSR : public Component {
    void onStart() override;
};

// Slides a water surface's two textures.
class WaterScroll : public Component {
public:
    float scrollSpeed1 = -0.07f;  // texture widths a second
    float scrollSpeed2 = -0.07f;
    Handle<MeshRenderer> WaterRenderer;  // the object's own, unless set

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace velmora
