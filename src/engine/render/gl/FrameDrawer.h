// Puts a whole picture together from its cameras and the screens, and smooths its edges as the machine allows.
#pragma once

#include "engine/render/Display.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ViewDrawer.h"

namespace velmora {

class FrameDrawer {
public:
    // A software rasteriser can afford neither multisampling nor anisotropic filtering, nor the finer shadows.
    explicit FrameDrawer(bool software);

    // The target holds the frame until the next.
    const Target& DrawScreen(PixelSize size, Finish finish);
    Image Photograph(const Camera& camera, PixelSize size, PictureOptions options);

private:
    void drawCamera(const Camera& camera, Finish finish);
    void layOverScreen(const Target& layer);

    bool software_;
    int longestSide_;  // pixels
    Uploads uploads_;
    ViewDrawer views_;
    OverlayPass overlay_;
    Shader layOver_;
    Target screen_{Target::Depth::With};
    Target fine_;  // multisampled; or, in software, twice the size
    Target resolved_{Target::Depth::Without};
    Target photograph_{Target::Depth::With};
};

}  // namespace velmora
