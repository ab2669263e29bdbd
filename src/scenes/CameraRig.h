// The cameras of a play scene.
#pragma once

namespace velmora {

class CameraController;
class Scene;

// "Main Camera", with the "Front Camera" that draws Layer::Front over the screens.
CameraController& AddCameraRig(Scene& scene);

}  // namespace velmora
