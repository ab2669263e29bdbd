// The materials that a player can give to jibs and to the ground: "Material/jib/N" and "Material/floor/N", each named
// by its path. Jib materials 0-14 are for banks and edges, 15-27 for rails and 28-33 for containers.
#pragma once

#include "engine/render/Material.h"

namespace velmora {

inline constexpr int kJibFinishCount = 34;
inline constexpr int kFloorFinishCount = 15;

inline constexpr int kDefaultBank = 11;
inline constexpr int kDefaultEdge = 9;
inline constexpr int kDefaultRail = 16;
inline constexpr int kDefaultContainer = 30;
inline constexpr int kDefaultFloor = 2;

void RegisterFinishes();

MaterialPtr JibFinish(int id);
MaterialPtr FloorFinish(int id);
// Matt white, for things that carry their colours in their vertices.
MaterialPtr PlainFinish();

}  // namespace velmora
