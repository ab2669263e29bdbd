#pragma once

namespace velmora {

class BattleManager;
class Scene;
class TimeManager;
class UIController;

// The battle scene's overlay and the clock's displays, on a canvas of their own above the HUD. Hands them to the
// overlay, the clock and the screen controller.
void AddBattleScreen(Scene& scene, UIController& controller, BattleManager& battle, TimeManager& clock);

}  // namespace velmora
