#include "scenes/Scenes.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/park/ParkEditor.h"
#include "scenes/ParkScenery.h"
#include "scenes/SkaterPeer.h"

namespace velmora {
namespace {

void buildSoloPark(Scene& scene) {
    AddPark(scene).Init();
    Object& camera = scene.AddObject("Main Camera", {123, 2, 0});
    camera.SetEulerAngles({3, 270, 0});
    camera.Add<Camera>();
}

}  // namespace

void RegisterScenes() {
    RegisterSkaterPeer();
    Scene::Register("SoloPark", buildSoloPark);
}

}  // namespace velmora
