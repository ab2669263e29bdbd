// The flat layer over the 3D picture. The widgets describe it as quads and the renderer draws them.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Launch.h"
#include "engine/core/Signal.h"
#include "engine/render/Texture.h"

namespace velmora {

struct OverlayCorner {
    Vec2 position;  // screen pixels from the bottom left
    Vec2 uv;        // (0, 0) is the top left corner of the texture's picture
    Color color;    // multiplies the texture
};

struct OverlayQuad {
    std::array<OverlayCorner, 4> corners;  // in order round the quad, either way
    TexturePtr texture;                    // null for plain colour
    Rect clip;                             // screen pixels; nothing is drawn outside it
};

struct Overlay {
    static Overlay& Current() { return Launch::Current().Service<Overlay>(); }

    // Emitted whenever a frame is drawn. Listeners append their quads, back to front. Quads are blended as sRGB, the
    // way a designer's tools do it.
    Signal<std::vector<OverlayQuad>&> paint;
};

}  // namespace velmora
