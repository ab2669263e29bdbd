// The outfit string, as the save holds it and as other players send it: both forms, then mended as the skater does
// before putting it on. What is mended must be wearable, and the string of a grid must read back as that grid.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/Wearable.h"
#include "support/Sandbox.h"

namespace {

using namespace velmora;
using namespace velmora::outfit;

void checkGrid(const Outfit& grid) {
    Outfit again = kDefaultOutfit;
    if (!ReadOutfit(OutfitText(grid), again) || again != grid) __builtin_trap();
    Outfit mended = grid;
    Mend(mended);
    if (!IsWearable(mended)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sandbox sandbox;  // the draws of an old outfit come from the launch's random source
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Outfit grid = kDefaultOutfit;
    ReadOutfit(text, grid);
    checkGrid(grid);
    for (const bool isRandom : {false, true}) {
        ConvertOldOutfit(text, isRandom, grid);
        checkGrid(grid);
    }
    return 0;
}
