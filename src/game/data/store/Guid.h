// A GUID, as the store can hold one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/store/Bytes.h"

namespace velmora {

class Guid {
public:
    // All zeros.
    Guid() = default;
    // From the stored layout, in which the first three groups are little-endian. Throws std::invalid_argument unless
    // there are 16 bytes.
    explicit Guid(const Bytes& stored);
    static Guid NewRandom();
    // 32 hex digits: plain, or hyphenated and perhaps in braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);

    Bytes ToBytes() const;
    // Hyphenated, in lower case.
    std::string Text() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};  // in the order of the text
};

}  // namespace velmora
