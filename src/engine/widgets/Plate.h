// A rectangle of colour with smooth, round corners: a panel, a pill, a disc, a ring or a soft shadow.
#pragma once

#include <optional>

#include "engine/widgets/Graphic.h"

namespace velmora {

struct PlateStyle {
    Color color;
    float radius = 0;             // kInfinity makes a pill or a disc
    float stroke = 0;             // above 0, only a border this wide is drawn
    std::optional<Color> bottom;  // fades from `color` at the top to this
    float blur = 0;               // the width of a soft edge, half inside and half out
    Vec2 offset;
};

class Plate : public Graphic, public PlateStyle {
public:
    explicit Plate(const PlateStyle& style = {}) : PlateStyle(style) {}

    void Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) override;
};

}  // namespace velmora
