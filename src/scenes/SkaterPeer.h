// The prefab "SkaterPeer": the object of every skater, whether the player's, a bot's or a remote copy.
#pragma once

namespace velmora {

// An instance starts as a remote copy, without physics; see Skater for the set-ups that follow.
void RegisterSkaterPeer();

}  // namespace velmora
