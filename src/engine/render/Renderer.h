// The base of every component that is seen. It is drawn while it runs, by the cameras that look at its object's layer.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class DrawList;

class Renderer : public Component {
public:
    float maxDistance = kInfinity;  // m from the camera, beyond which it is left out

    // Adds what there is to draw. Called once for each camera, and only when a picture is being made.
    virtual void Submit(DrawList& list) = 0;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace velmora
