// A line through points of the world, drawn as a ribbon that faces the camera.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace velmora {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;  // m; never drawn thinner than a pixel or two
    Color color;
    bool onTop = false;  // shows through everything

    void Submit(DrawList& list) override;
};

}  // namespace velmora
