// The jibs that dress a park, or do something to a skater.
#pragma once

#include "content/jibs/JibModel.h"
#include "engine/core/Random.h"

namespace velmora {

JibDraft Tree();
JibDraft Billboard();
JibDraft StreetLamp();
JibDraft WarpGate();
JibDraft Trampoline();

// A lumpy ball of leaves, lighter on top.
void AddFoliage(MeshBuilder& mesh, Vec3 center, Vec3 radii, RandomSource& random, int segments);

}  // namespace velmora
