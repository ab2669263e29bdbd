#pragma once

namespace velmora {

class Scene;
class UIController;

// The menu's battle entry: the trick list, its total and class, the day's count and the two battles.
void AddTrickBattlePanel(Scene& scene, UIController& controller);

}  // namespace velmora
