#pragma once

namespace velmora {

class Scene;
class UIController;

// The park browser with its three pages, and the pop-up of one park's owner, over the menu.
void AddParkBrowser(Scene& scene, UIController& controller);

}  // namespace velmora
