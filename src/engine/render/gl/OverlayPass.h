// Draws the screens: the quads of Overlay, in as few calls as their textures and clips allow.
#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Uploads.h"

namespace velmora {

class OverlayPass {
public:
    explicit OverlayPass(Uploads& uploads);

    // Over the target in use, which has that size.
    void Draw(const std::vector<OverlayQuad>& quads, PixelSize size);

private:
    Uploads& uploads_;
    Shader shader_;
    GlVertexArray layout_;
    GlBuffer corners_;
};

}  // namespace velmora
