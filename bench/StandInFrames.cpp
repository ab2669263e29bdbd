// Frames of the stand-in park, seen while riding round it, so that the redrawing of shadows is counted in.
#include <benchmark/benchmark.h>

#include "StandInPark.h"
#include "engine/render/Display.h"
#include "engine/scene/Time.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

void standInFrame(benchmark::State& state, StandInLoad load) {
    Sandbox sandbox;
    StandInPark park(load);
    const auto frame = [&] {
        sandbox.RunFrames(1);
        park.Ride(Time::Now());
        Display::Current().DrawAndFinish();
    };
    for (int i = 0; i < 3; ++i) frame();  // compiles and uploads
    for (auto _ : state) frame();
}

void inRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(standInFrame, park, {})->Name("Frame/StandIn/Park")->Apply(inRealTime);
BENCHMARK_CAPTURE(standInFrame, skaters, {.skaters = 6, .hud = true})
    ->Name("Frame/StandIn/SixSkaters")
    ->Apply(inRealTime);
BENCHMARK_CAPTURE(standInFrame, balls, {.skaters = 1, .balls = 1000, .hud = true})
    ->Name("Frame/StandIn/Balls")
    ->Apply(inRealTime);

}  // namespace
}  // namespace velmora
