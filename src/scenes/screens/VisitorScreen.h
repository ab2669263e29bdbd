// The visitor list, opened from the main menu.
#pragma once

namespace velmora {

class Scene;
class UIController;

void AddVisitorList(Scene& scene, UIController& controller);
// The prefab of one visit's row.
void RegisterVisitorRows();

}  // namespace velmora
