// Where the skater sets off in each mission, and which way.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace velmora {

struct MissionStart {
    Vec3 position;
    float heading = 270;  // degrees of yaw
};

// Nothing for a mission that does not exist.
std::optional<MissionStart> MissionStartOf(int mission);

}  // namespace velmora
