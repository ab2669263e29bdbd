/*
 * Puts the main camera and its CameraController on one object, with a second camera on a child so
 * that it follows the first, and a canvas for the two sliders that are handed to the controller.
 */
#include "scenes/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/scene/Scene.h"
#include "game/replay/CameraController.h"
#include "scenes/screens/Theme.h"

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
    // It draws later than the main camera, and a background of its own would cover that picture.
    front.background = Background::None;
    front.ownSun = Vec3{34, 28, 0};  // from above the left shoulder

    CameraController& controller = rig.Add<CameraController>();
    Canvas& canvas = AddCanvas(scene, "CameraCanvas", kMenuCanvas);
    controller.sliderH =
        AddSlider(canvas, "CameraController.sliderH", Placement::At(anchor::kBottom, {0, 30}, {700, 90}), -1, 1, 0);
    controller.sliderV =
        AddSlider(canvas, "CameraController.sliderV", Placement::At(anchor::kRight, {-30, 0}, {90, 500}), 0, 1, 0.6f);
    controller.SetSlider(false);
    return controller;
}

}  // namespace velmora
