// Binary data. It is a type apart from text because the store keeps the two in different forms. No bytes means "none".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Bytes = std::vector<std::uint8_t>;

inline Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace velmora
