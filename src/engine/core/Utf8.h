// Text is UTF-8 everywhere; these are for the few places that count or draw characters.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace velmora
