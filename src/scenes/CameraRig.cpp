#include "scenes/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/scene/Scene.h"
#include "game/replay/CameraController.h"

namespace velmora {

CameraController& AddCameraRig(Scene& scene) {
    // Behind the spot where a new player starts.
    Object& rig = scene.AddObject("Main Camera", {123, 1.5f, 0});
    rig.SetEulerAngles({3, 270, 0});
    rig.Add<Camera>();
    rig.Add<Glow>().SetEnabled(false);

    Camera& front = rig.AddChild("Front Camera").Add<Camera>();
    front.layers = {Layer::Front};
    front.order = 1;
    front.overScreens = true;
    front.background = Background::None;
    return rig.Add<CameraController>();
}

}  // namespace velmora
