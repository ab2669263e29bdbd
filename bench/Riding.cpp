// The whole game in the own park: starting it, stepping it, drawing it, and keeping it running.
#include <numeric>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "drive/Driver.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/modes/ProgressManager.h"
#include "game/park/ParkEditor.h"
#include "support/OwnPark.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

// A player who has accepted the terms, and stands in a generated park with five bots.
class Player {
public:
    Player() {
        Relaunch();
        driver_->Run("tap UITerms.btnAccept");
        driver_->Run("wait 0.5");
    }

    void Quit() { driver_.reset(); }
    void Relaunch() { driver_.emplace(DriverOptions{.locations = {.data = folder_.Get()}}); }
    Driver* operator->() { return &*driver_; }

private:
    TempFolder folder_;
    std::optional<Driver> driver_;
};

// Every launch builds its models, textures, clips and shaders anew. Loading the program's libraries is not in it.
void launch(benchmark::State& state) {
    Player player;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        player.Quit();
        state.ResumeTiming();

        player.Relaunch();
        Display::Current().DrawAndFinish();
        if (DB::instance().Skaters.empty()) state.SkipWithError("the first frame is not playable");
    }
}

void tenSkaters(benchmark::State& state, int jibCount) {
    Player player;
    PrepareOwnPark({}, /*withBots=*/false);
    player.Relaunch();

    // Only a visited park may hold more than 200 jibs. These kinds are the slabs, ramps, ledges and rails.
    std::vector<int> kinds(45);
    std::iota(kinds.begin(), kinds.end(), 0);
    ProgressManager& progress = *Scene::Current().FindComponent<ProgressManager>();
    DB::instance().gameMode = DB::GameMode::OTHERPARK;
    progress.parkEditor->deployPark(ParkText(JibGrid(jibCount, kinds)));
    DB::instance().gameMode = DB::GameMode::MYPARK;

    progress.defBotNum = 9;
    for (int i = 0; i < progress.defBotNum; ++i) progress.PutBot(false);
    player->Run("stick push 0.2 1");
    player->Run("wait 30");

    for ([[maybe_unused]] auto iteration : state) FrameLoop::Current().RunFrame(Time::kStep);
    state.counters["skaters"] = static_cast<double>(DB::instance().Skaters.size());
}

// The player pushes from the start into the park and across it.
void frame(benchmark::State& state) {
    Player player;
    player->Run("stick push 0 1");
    player->Run("wait 2");
    Display::Current().DrawAndFinish();

    for ([[maybe_unused]] auto iteration : state) {
        player->RunFrame();
        Display::Current().DrawAndFinish();
    }
}

// The heap after ten minutes of riding, by when the clips have been baked, and after an hour more.
void anHour(benchmark::State& state) {
    Player player;
    const auto heapAfter = [&player](int minutes) {
        for (int jump = 0; jump < minutes * 12; ++jump) {
            if (jump % 12 == 0) player->Run("tap UISkate.btnReturn");
            for (const char* command : {"press UISkate.btnOllie", "wait 0.5", "release UISkate.btnOllie", "wait 4.5"}) {
                player->Run(command);
            }
        }
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    };

    player->Run("stick push 0 1");
    state.counters["MB before"] = heapAfter(10);
    for ([[maybe_unused]] auto iteration : state) state.counters["MB after"] = heapAfter(60);
}

BENCHMARK(launch)->Name("Launch/FirstFrame")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(tenSkaters, , 200)->Name("Step/TenSkaters")->Unit(benchmark::kMicrosecond)->Iterations(15000);
BENCHMARK_CAPTURE(tenSkaters, , 1000)
    ->Name("Step/TenSkaters/1000Jibs")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(15000);
BENCHMARK(frame)->Name("Frame/OwnPark")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(900);
BENCHMARK(anHour)->Name("Memory/AnHour")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace velmora
