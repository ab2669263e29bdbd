// Both ends' decoders of the room messages. A message that decodes must decode again, the same, once encoded.
#include <cstddef>
#include <cstdint>

#include "services/rooms/Wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::rooms::wire;
    const std::span<const std::uint8_t> bytes(data, size);
    // Whatever reads must read again, the same, once written back.
    if (const auto message = DecodeClient(bytes)) {
        const Bytes once = Encode(*message);
        if (!DecodeClient(once) || Encode(*DecodeClient(once)) != once) __builtin_trap();
    }
    if (const auto message = DecodeServer(bytes)) {
        const Bytes once = Encode(*message);
        if (!DecodeServer(once) || Encode(*DecodeServer(once)) != once) __builtin_trap();
    }
    return 0;
}
