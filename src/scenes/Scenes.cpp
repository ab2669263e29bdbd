#include "scenes/Scenes.h"

#include "content/kit/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

void buildSoloPark(Scene& scene) {
    MeshBuilder ground;
    ground.Box(kDown, {1000, 2, 1000});
    scene.AddObject("ground").Add<MeshRenderer>(ground.Build(), MakeMaterial({.color = Color::Hex(0xb4b2ac)}));
    scene.AddObject("Main Camera", {0, 2, 0}).Add<Camera>();
}

}  // namespace

void RegisterScenes() {
    Scene::Register("SoloPark", buildSoloPark);
}

}  // namespace velmora
