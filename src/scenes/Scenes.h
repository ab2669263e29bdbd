// The game's scenes: each builds its objects and wires their components together.
#pragma once

namespace velmora {

inline constexpr const char* kFirstScene = "SoloPark";

void RegisterScenes();

}  // namespace velmora
