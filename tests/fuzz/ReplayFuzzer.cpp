// The replay text, as the slots' files hold it and as shared replays arrive. A replay that reads must read again, the
// same, once written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/replay/ReplayDataForJson.h"

namespace {

constexpr int kFrames = 500;  // the recorder's window

// Some names that the game knows, so that a window can get through.
const velmora::ReplayNames kNames{
    .isTrick = [](int id) { return id >= 0 && id < 150; },
    .isClip = [](std::string_view clip) { return clip == "IdleHigh" || clip == "Push" || clip == "Rand"; },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    const auto replay = ReadReplayJson({reinterpret_cast<const char*>(data), size}, kFrames, kNames);
    if (!replay) return 0;
    const std::string once = WriteReplayJson(*replay);
    const auto again = ReadReplayJson(once, kFrames, kNames);
    if (again != replay || WriteReplayJson(*again) != once) __builtin_trap();
    return 0;
}
