// Every kind of jib, as the prefab "Prefab/jib/NNN". docs/parks.md lists what the rules count on in them.
#pragma once

#include <vector>

namespace velmora {

void RegisterJibs();

// Those that have a model, in order.
std::vector<int> JibKinds();

}  // namespace velmora
