// The amusement park: a play scene of rides and play objects round the paths and lawns, and no bots.
#pragma once

namespace velmora {

class CameraController;
class ParkEditor;
class Scene;

void BuildAmusementPark(Scene& scene);
// Everything that stands in the park, on a park's ground. The coaster puts `camera` on its train; without one it
// carries nobody.
void AddAttractions(Scene& scene, ParkEditor& park, CameraController* camera);

}  // namespace velmora
