// The colours that an outfit can have.
#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace velmora {

// By outfit::Palette. The three for cloth hold the same hues in the same places.
std::vector<std::vector<Color>> OutfitPalettes();

}  // namespace velmora
