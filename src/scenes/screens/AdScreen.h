#pragma once

namespace velmora {

class Scene;
class UIController;

// The house placards, over everything else, and the scene's own ad wrappers. It needs the HUD to be there.
void AddAdScreen(Scene& scene, UIController& controller);

}  // namespace velmora
