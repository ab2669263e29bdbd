// The kinds from 500 up: ready-made arrangements of other jibs.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace velmora {

struct SectionPart {
    int kind;
    Vec3 position;
    float yaw = 0;
    Vec3 scale = kOne;
    float pitch = 0;
};

// Empty for a kind that is no section.
std::vector<SectionPart> SectionParts(int kind);

}  // namespace velmora
