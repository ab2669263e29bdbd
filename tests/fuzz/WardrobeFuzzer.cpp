// The outfit string as other players send it, put on a real skater as a copy of another player's skater is dressed,
// in either form. Whatever the string, what the skater wears afterwards is wearable.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/Content.h"
#include "content/skater/Wardrobe.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "fuzz/Wearable.h"
#include "game/skater/SkaterEdit.h"
#include "support/Sandbox.h"

namespace {

using namespace velmora;
using namespace velmora::outfit;

// One skater for the whole run, as a room's copy keeps its skater while the outfits come.
struct Dresser {
    Sandbox sandbox;
    SkaterEdit* edit = dressed();

    static SkaterEdit* dressed() {
        RegisterContent();
        SkaterEdit& made = AddOutfit(Scene::Current().AddObject("skater"));
        made.SetSkater();
        return &made;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Dresser dresser;
    dresser.edit->SetAllTexStr({reinterpret_cast<const char*>(data), size}, false);
    dresser.sandbox.RunFrames(1);
    if (!IsWearable(dresser.edit->WearInfoes)) __builtin_trap();
    return 0;
}
