// The park text, as the own park's file holds it and as parks arrive from the cloud and in replays: read, then each
// row decoded into a jib as the editor places it, in either form and under each repair. A text that reads must read
// again, the same, once written back; a jib is finite and within the bounds of the world, and a jib written back as a
// row decodes as the same jib.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/park/JibCodec.h"
#include "game/park/ParkJson.h"

namespace {

using namespace velmora;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

void checkJib(const Jib& jib) {
    constexpr float kFarthest = 10000;  // m, as the codec keeps them
    check(IsFinite(jib.pos) && IsFinite(jib.rot) && IsFinite(jib.sca));
    check(glm::all(glm::lessThanEqual(glm::abs(jib.pos), Vec3(kFarthest))));
    check(jib.sca.x != 0 && jib.sca.y != 0 && jib.sca.z != 0);
    const Jib again = DecodeJib(EncodeJib(jib));
    check(EncodeJib(again) == EncodeJib(jib));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<JibListForJson> park = ReadParkJson({reinterpret_cast<const char*>(data), size});
    if (!park) return 0;
    const std::string once = WriteParkJson(*park);
    check(ReadParkJson(once) == park && WriteParkJson(*ReadParkJson(once)) == once);

    for (const JJ& row : park->parkInfo) {
        checkJib(DecodeJib(row));
        for (const auto& repair :
             {std::optional<RepairLimits>(), std::optional(kNewParkLimits), std::optional(kEditedParkLimits)}) {
            if (const std::optional<Jib> jib = DecodeOlderJib(row, repair)) checkJib(*jib);
        }
    }
    return 0;
}
