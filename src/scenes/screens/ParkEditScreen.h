#pragma once

namespace velmora {

class Scene;
class UIController;

// The boards round the park while the player designs it.
void AddParkEditScreen(Scene& scene, UIController& controller);

}  // namespace velmora
