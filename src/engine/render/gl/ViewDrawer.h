// Draws what one camera sees: shadows, solid things, the sky, see-through things, the selection's outline, the glow.
#pragma once

#include <optional>

#include "engine/render/Stage.h"
#include "engine/render/gl/GlowPass.h"
#include "engine/render/gl/ShadowMaps.h"
#include "engine/render/gl/SkyPass.h"

namespace velmora {

struct ViewOptions {
    bool background = true;
    bool softShadows = false;
};

class ViewDrawer {
public:
    ViewDrawer(Uploads& uploads, int shadowSide);

    // Over what the target holds, unless the camera has a background.
    void Draw(const DrawList& list, const Target& target, ViewOptions options);

private:
    Shading prepareLight(const DrawList& list, const Lighting& lighting, ViewOptions options);
    Pieces piecesInSight(const DrawList& list);
    void outlineSelection(const View& view, const Pieces& seen);

    Uploads& uploads_;
    MeshPass meshes_;
    GlowPass glow_;
    GlBuffer viewBlock_;
    int shadowSide_;  // texels
    // These take a moment to make, and many pictures need neither.
    std::optional<ShadowMaps> shadows_;
    std::optional<SkyPass> sky_;
};

}  // namespace velmora
