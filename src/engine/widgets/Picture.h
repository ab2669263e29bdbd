// A texture over a widget. Without one it shows nothing.
#pragma once

#include "engine/widgets/Graphic.h"

namespace velmora {

class Picture : public Graphic {
public:
    explicit Picture(TexturePtr shown = nullptr) : texture(std::move(shown)) {}

    TexturePtr texture;
    Color color;
    bool keepsShape = true;  // as large as fits, rather than stretched

    void Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) override;
};

}  // namespace velmora
