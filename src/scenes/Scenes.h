// The game's scenes: each builds its objects and wires their components together.
#pragma once

namespace velmora {

class GameSound;
class Object;

inline constexpr const char* kFirstScene = "SoloPark";

void RegisterScenes();

// A battle's two tunes, on sources of their own beside the sound player: the one that loops while the room fills, and
// the one that plays through the battle.
void AddBattleMusic(Object& attach, GameSound& sound);

}  // namespace velmora
