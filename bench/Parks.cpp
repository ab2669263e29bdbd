// A park of 200 jibs: deploying it, and drawing it.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/jibs/JibKinds.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/park/ParkEditor.h"
#include "scenes/ParkScenery.h"
#include "support/ParkTexts.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

// Every kind, sections included; a visited park is not held to the player's stock.
std::string everyKind() {
    return ParkText(JibGrid(200, JibKinds()));
}

ParkEditor& emptyVisitedPark() {
    RegisterContent();
    DB::instance().gameMode = DB::GameMode::OTHERPARK;
    ParkEditor& editor = AddPark(Scene::Current());
    editor.Init();
    return editor;
}

// From cold: the models, their textures and their collision trees are all built in it.
void deploy(benchmark::State& state) {
    const std::string text = everyKind();
    Sandbox sandbox;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        sandbox.Relaunch();
        ParkEditor& editor = emptyVisitedPark();
        state.ResumeTiming();

        editor.deployPark(text);
        sandbox.RunSteps(1);
    }
}

// The camera rides a circle through the park, so that redrawing the shadows counts.
void frame(benchmark::State& state) {
    Sandbox sandbox;
    emptyVisitedPark().deployPark(everyKind());
    Object& camera = Scene::Current().AddObject("camera", {70, 2, 0});
    camera.SetEulerAngles({3, 340, 0});
    camera.Add<Camera>();
    sandbox.RunSeconds(1);
    Display::Current().DrawAndFinish();

    for ([[maybe_unused]] auto iteration : state) {
        camera.RotateAround(kZero, kUp, -0.15f);
        sandbox.RunFrames(1);
        Display::Current().DrawAndFinish();
    }
}

BENCHMARK(deploy)->Name("Deploy/Park")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(frame)->Name("Frame/Park")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
}  // namespace velmora
