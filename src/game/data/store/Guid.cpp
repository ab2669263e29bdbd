/*
 * Converts a GUID between its text, its 16 stored bytes and `bytes_`, which keeps the order of the
 * text. The stored layout reverses the bytes within each of the first three groups; kStoredPlace
 * is its own inverse, so the constructor and ToBytes can share it. A text beginning
 * 00112233-4455-6677 is stored as 33 22 11 00 55 44 77 66.
 */
#include "game/data/store/Guid.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "game/data/TextTools.h"
#include "game/data/store/Aes.h"

namespace velmora {
namespace {

// Where each byte of the text's order lies in the stored layout, and the other way round.
constexpr std::size_t kStoredPlace[] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
// Counted in the finished 36 characters, so Text has to insert from left to right.
constexpr std::size_t kHyphenPlaces[] = {8, 13, 18, 23};
constexpr std::size_t kDigitCount = 32;
constexpr std::size_t kHyphenatedLength = 36;

}  // namespace

Guid::Guid(const Bytes& stored) {
    if (stored.size() != bytes_.size()) throw std::invalid_argument("a GUID must be 16 bytes");
    for (std::size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = stored[kStoredPlace[i]];
}

Guid Guid::NewRandom() {
    Guid guid(SecureRandomBytes(16));
    // Indexes follow the text's order, not the stored one: 0xB7 becomes 0x47, and the third group
    // starts with 4.
    guid.bytes_[6] = (guid.bytes_[6] & 0x0F) | 0x40;  // version 4
    guid.bytes_[8] = (guid.bytes_[8] & 0x3F) | 0x80;  // the standard variant
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    text = Trim(text);
    const bool enclosed =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
    std::string digits(enclosed ? text.substr(1, text.size() - 2) : text);
    if (digits.size() == kHyphenatedLength) {
        for (const std::size_t place : kHyphenPlaces) {
            if (digits[place] != '-') return std::nullopt;
        }
        std::erase(digits, '-');
    }
    // Also catches surplus hyphens, whose removal leaves fewer than 32 digits, and lets the
    // from_chars results below go unchecked.
    if (digits.size() != kDigitCount || !ConsistsOf(digits, "0123456789abcdefABCDEF")) return std::nullopt;

    Guid guid;
    for (std::size_t i = 0; i < guid.bytes_.size(); ++i) {
        std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, guid.bytes_[i], 16);
    }
    return guid;
}

Bytes Guid::ToBytes() const {
    Bytes stored;
    for (const std::size_t place : kStoredPlace) stored.push_back(bytes_[place]);
    return stored;
}

std::string Guid::Text() const {
    std::string text = fmt::format("{:02x}", fmt::join(bytes_, ""));
    for (const std::size_t place : kHyphenPlaces) text.insert(place, 1, '-');
    return text;
}

}  // namespace velmora
