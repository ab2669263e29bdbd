// The part of a play scene that holds a park: sun, sky, ground, surroundings and the park root.
#pragma once

namespace velmora {

class ParkEditor;
class Scene;

// The park itself appears with ParkEditor::Init. The sun is on the object named "Sun".
ParkEditor& AddPark(Scene& scene);

}  // namespace velmora
