// The game's scenes: each builds its objects and wires their components together.
#pragma once

namespace velmora {

class GameSound;
class Object;
class Scene;

inline constexpr const char* kFirstScene = "SoloPark";

void RegisterScenes();

// What every play scene holds, from the park and the camera to the screens. Returns "Attach", the object that carries
// the sound and the screen and progress controllers.
Object& BuildPlayScene(Scene& scene);

// A battle's two tunes, on sources of their own beside the sound player: the one that loops while the room fills, and
// the one that plays through the battle.
void AddBattleMusic(Object& attach, GameSound& sound);

}  // namespace velmora
