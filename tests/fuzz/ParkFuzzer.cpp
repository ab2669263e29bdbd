// The park text, as the own park's file holds it and as parks arrive from the cloud and in replays. A text that reads
// must read again, the same, once written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/park/ParkJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    const std::optional<JibListForJson> park = ReadParkJson({reinterpret_cast<const char*>(data), size});
    if (!park) return 0;
    const std::string once = WriteParkJson(*park);
    if (ReadParkJson(once) != park || WriteParkJson(*ReadParkJson(once)) != once) __builtin_trap();
    return 0;
}
