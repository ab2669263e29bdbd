#pragma once

namespace velmora {

class Scene;
class UIController;

// The panel on which EX is exchanged.
void AddExchangeScreen(Scene& scene, UIController& controller);

}  // namespace velmora
