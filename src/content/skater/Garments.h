// Reads a model's name, and makes the model.
#pragma once

#include <string_view>

#include "content/skater/LayeredRenderer.h"

namespace velmora {

// For a part ("out_w3_l_tp2_hood"), a body ("person_robot"), a tattoo ("tattoo_m") or "skateboard". Null when there is
// no such thing.
GarmentPtr MakeGarment(std::string_view name);

}  // namespace velmora
