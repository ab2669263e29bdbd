#pragma once

namespace velmora {

class Scene;
class UIController;

// The trick list, hidden, at the right of the screen; the skater demonstrates at the left.
void AddTrickScreen(Scene& scene, UIController& controller);

}  // namespace velmora
