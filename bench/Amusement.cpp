// The amusement park as the player sees it: riding from the start past the bears, the mounds and the ship, with the
// rides all turning round, drawn at 1280x720 with shadows.
#include <benchmark/benchmark.h>

#include "PlayedFrames.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

void amusementPark(benchmark::State& state) {
    TempFolder folder;
    Driver driver(DriverOptions{.locations = {.data = folder.Get()}, .size = {1280, 720}});
    TimePlayedFrames(
        state, driver,
        {"tap UITerms.btnAccept", "wait 1", "tap UIController.BtnMenu", "wait 0.5", "tap UIMainMenu.btnGoOther",
         "wait 1", "tap UIDialog.btnNo", "wait 1", "tap UIOtherPark.btnTabToll", "wait 0.3", "tap UIOtherPark.btnAmuse",
         "wait 2", "stick push 0 1", "wait 2"});
}

BENCHMARK(amusementPark)->Name("Frame/AmusementPark")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
}  // namespace velmora
