// Arithmetic for counters whose terms come from a file or from other players, and so may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

// The sum, held within the range of an int.
constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

}  // namespace velmora
