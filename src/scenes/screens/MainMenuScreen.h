#pragma once

namespace velmora {

class Scene;
class UIController;

// The main menu's buttons and the back button.
void AddMainMenu(Scene& scene, UIController& controller);

}  // namespace velmora
