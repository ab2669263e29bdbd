// The base of what a widget shows. Several on one object are drawn in the order they were added.
#pragma once

#include <vector>

#include "engine/render/Overlay.h"
#include "engine/widgets/Widget.h"

namespace velmora {

class Graphic : public Component {
public:
    // Called only when a frame is drawn.
    virtual void Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) = 0;

protected:
    // `box` is in the widget's units; the texture coordinates are those at its min and its max.
    static OverlayQuad quadOf(const WidgetFrame& frame, const Rect& box, Color color, TexturePtr texture = nullptr,
                              Vec2 uvMin = {0, 1}, Vec2 uvMax = {1, 0}) {
        const auto corner = [&](glm::bvec2 atMax) {
            return OverlayCorner{frame.ToScreen(glm::mix(box.min, box.max, atMax)), glm::mix(uvMin, uvMax, atMax),
                                 color};
        };
        return {{corner({false, false}), corner({false, true}), corner({true, true}), corner({true, false})},
                std::move(texture),
                frame.clip};
    }
};

}  // namespace velmora
