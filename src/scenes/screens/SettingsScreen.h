#pragma once

namespace velmora {

class Scene;
class UIController;

// The settings panel, with its two information sheets.
void AddSettingsScreen(Scene& scene, UIController& controller);

}  // namespace velmora
