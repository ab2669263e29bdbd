#pragma once

namespace velmora {

class Scene;
class UIController;
class MissionManager;

// The mission list with its pop-up, over the menu.
void AddMissionList(Scene& scene, UIController& controller);
// What an attempt puts over the park: the count-down, the clock, the result, the reward and the way to the trick list.
void AddMissionPlay(Scene& scene, UIController& controller, MissionManager& missions);

}  // namespace velmora
