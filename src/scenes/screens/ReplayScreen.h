#pragma once

namespace velmora {

class ProgressManager;
class Scene;
class UIController;

// The replay screen over the skate screen: its camera controls, the save slots and the viewing of a saved video.
void AddReplayScreen(Scene& scene, UIController& controller, ProgressManager& progress);

}  // namespace velmora
