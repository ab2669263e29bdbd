#pragma once

namespace velmora {

class ProgressManager;
class Scene;
class UIController;

// The sticks and the HUD, on two canvases that are hidden until there is a skater. Hands them to the two controllers,
// and the sticks' touch areas to the dialog.
void AddSkateScreen(Scene& scene, UIController& controller, ProgressManager& progress);

}  // namespace velmora
