// What clothes are made of: weaves, patterns, logos and tattoo ink.
#pragma once

#include <vector>

#include "content/skater/WearModel.h"

namespace velmora {

// The textures under "Texture/inr/", "Texture/out/", "Texture/pants/" and "Texture/tattoo/".
void RegisterFabrics();

// By the slots in `cloth`, before any print is chosen.
std::vector<MaterialPtr> ClothMaterials(const WearRequest& request);

// By print.
std::vector<MaterialPtr> ShirtMaterials();
std::vector<MaterialPtr> PantsMaterials();

}  // namespace velmora
