// Where a visitor is set down in the featured parks that are ridden from the top of a roll-in.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace velmora {

// The point in that owner's park, or none if the park has none. `r`, from 0 up to 1, picks among a park's points.
std::optional<Vec3> FeaturedStart(const std::string& owner, float r);

}  // namespace velmora
