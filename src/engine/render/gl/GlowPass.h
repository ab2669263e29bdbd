// The halo round things on Layer::Glow. It works on small pictures, and only on the part of them that such things
// cover.
#pragma once

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Target.h"

namespace velmora {

class GlowPass {
public:
    explicit GlowPass(MeshPass& meshes);

    // `seen` is all that was drawn in `target`, in order.
    void Draw(const View& view, const Pieces& seen, const Shading& shading, float strength, const Target& target);

private:
    void drawSources(const View& view, const Pieces& seen, const Pieces& glowing, const Shading& shading,
                     const Rect& area);
    void blur(const Target& from, Target& to, Vec2 step, const Rect& area);

    MeshPass& meshes_;
    Shader blur_;
    Shader add_;
    Target sources_{Target::Depth::With};
    Target across_{Target::Depth::Without};
    Target halo_{Target::Depth::Without};
};

}  // namespace velmora
