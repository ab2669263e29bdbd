// A ten-skater battle as the player sees it: the player and nine bots riding an arena, drawn at 1280x720 with shadows.
#include <benchmark/benchmark.h>

#include "PlayedFrames.h"
#include "drive/Driver.h"
#include "game/data/DB.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

void battle(benchmark::State& state) {
    TempFolder folder;
    Driver driver(DriverOptions{.locations = {.data = folder.Get()}, .size = {1280, 720}});
    TimePlayedFrames(state, driver,
                     {"tap UITerms.btnAccept", "wait 1", "tap UIController.BtnMenu", "wait 0.5",
                      "tap UIMainMenu.btnGoOnline", "wait 0.5", "tap UITrickBattle.btnBattleTen", "wait 0.3",
                      "tap UIDialog.btnYes", "until 150 GO!", "stick push 0.3 1", "wait 5"});
    state.counters["skaters"] = static_cast<double>(DB::instance().Skaters.size());
}

BENCHMARK(battle)->Name("Frame/Battle")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
}  // namespace velmora
