// Quiet textures that tile, for the surfaces of a park.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace velmora {

enum class Pattern { None, Slabs, Panels, Tiles, Checks, Bricks, Planks, Plywood, Asphalt, Weathered };

// A square of `pixels` a side that stands for `metres` of surface.
Image PaintPattern(Pattern pattern, Color first, Color second, float metres, int pixels);

}  // namespace velmora
