// What a placed jib's object is made of.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/park/Jib.h"

namespace velmora {

// The objects that carry a jib's materials: the jib itself, or each part of a section.
std::vector<Object*> PartsOf(Object& jib);

// The other gate of a warp pair. Null for any other jib.
Object* TwinOf(Object& jib);

// The object as it stands now.
Jib RecordOf(Object& jib);

}  // namespace velmora
