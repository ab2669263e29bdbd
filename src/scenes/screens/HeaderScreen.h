#pragma once

namespace velmora {

class Scene;
class UIController;

// The bar over the menus, and the copy of its counters that shows over dialogs.
void AddHeader(Scene& scene, UIController& controller);

}  // namespace velmora
