// A clip is baked in the frame that first plays it.
#include <benchmark/benchmark.h>

#include "content/skater/clips/Motion.h"

namespace velmora {
namespace {

void BakeClip(benchmark::State& state, std::vector<clips::Motion> (*family)()) {
    const std::vector<clips::Motion> motions = family();
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(clips::Bake(motions[next++ % motions.size()]));
}
BENCHMARK_CAPTURE(BakeClip, Riding, clips::RidingMotions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BakeClip, Flip, clips::FlipMotions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BakeClip, Grab, clips::GrabMotions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
