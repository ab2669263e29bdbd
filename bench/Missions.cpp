// The missions' scenery: a frame in each setting with the park of mission 0 standing in it, and taking a mission's
// picture with nothing but the scene's own models at hand.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/ParkEditor.h"
#include "game/ui/UIMissionPark.h"
#include "scenes/ParkScenery.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

// The camera turns on the spot above the park, so that every side of the scenery comes into view.
void frame(benchmark::State& state, int mission) {
    Sandbox sandbox;
    RegisterContent();
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::MISSIONPARK;
    ParkEditor& editor = AddPark(Scene::Current());
    editor.Init();
    db.CurrentMissionId = mission;
    db.ParkID = 3;
    db.dbJib->JsonParkMission = db.MissionPark(0);
    editor.ChangePark();

    Object& camera = Scene::Current().AddObject("camera", {30, 2, 0});
    camera.SetEulerAngles({8, 270, 0});
    camera.Add<Camera>();
    sandbox.RunSeconds(1);
    Display::Current().DrawAndFinish();

    for ([[maybe_unused]] auto iteration : state) {
        camera.Rotate({0, 0.6f, 0}, Space::World);
        sandbox.RunFrames(1);
        Display::Current().DrawAndFinish();
    }
}

// In the play scene, whose scenery the pictures share.
void picture(benchmark::State& state) {
    Sandbox sandbox;
    RegisterContent();
    DB::instance().gameMode = DB::GameMode::MISSIONPARK;
    AddPark(Scene::Current()).Init();
    int mission = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Resources::ReleaseUnused();
        state.ResumeTiming();
        Resources::Load<const Texture>(UIPopMissionPark::PicturePath(mission));
        mission = (mission + 1) % 20;
    }
}

BENCHMARK_CAPTURE(frame, City, 7)
    ->Name("Frame/Mission/City")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);
BENCHMARK_CAPTURE(frame, Sea, 12)
    ->Name("Frame/Mission/Sea")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);
BENCHMARK_CAPTURE(frame, Void, 19)
    ->Name("Frame/Mission/Void")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);
BENCHMARK(picture)->Name("Picture/Mission")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace velmora
