// Dressing/New: putting on a random outfit of which nothing is built yet, up to the meshes that will be drawn.
// Dressing/Again is its floor: the same outfits with every model and texture at hand. Both count the triangles worn.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/skater/LayeredRenderer.h"
#include "content/skater/Wardrobe.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/data/NewPlayer.h"
#include "game/skater/SkaterEdit.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

void dressing(benchmark::State& state, bool isNew) {
    Sandbox sandbox;
    RegisterContent();
    SkaterEdit& edit = AddOutfit(Scene::Current().AddObject("skater"));
    edit.SetSkater();

    double near = 0, far = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Outfit grid;
        do {
            grid = kDefaultOutfit;
            DrawRandomOutfit(grid);
        } while (!outfit::IsHuman(grid[outfit::kPerson].item));
        const std::string text = OutfitText(grid);
        edit.SetAllTexStr(isNew ? kDefaultWear : text, false);
        sandbox.RunFrames(1);
        if (isNew) Resources::ReleaseUnused();
        state.ResumeTiming();

        edit.SetAllTexStr(text, false);
        for (LayeredRenderer* part : edit.Owner().GetAllInChildren<LayeredRenderer>()) {
            part->Refit();
            near += static_cast<double>(part->mesh->TriangleCount());
            far += static_cast<double>(part->farMesh->TriangleCount());
        }
    }
    state.counters["triangles"] = {near, benchmark::Counter::kAvgIterations};
    state.counters["far"] = {far, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(dressing, New, true)->Name("Dressing/New")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dressing, Again, false)->Name("Dressing/Again")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
