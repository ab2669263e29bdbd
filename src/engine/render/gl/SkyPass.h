// Fills what no solid thing has covered with the sky: a gradient, the sun, and one read of a cloud texture.
#pragma once

#include "engine/render/Sky.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Uploads.h"

namespace velmora {

class SkyPass {
public:
    explicit SkyPass(Uploads& uploads);

    void Draw(const View& view, const Atmosphere& atmosphere, double now);

private:
    Uploads& uploads_;
    Shader shader_;
    TexturePtr clouds_;
};

}  // namespace velmora
