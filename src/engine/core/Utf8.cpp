#include "engine/core/Utf8.h"

#include <utf8.h>

namespace velmora {

std::u32string DecodeUtf8(std::string_view text) {
    // The library throws on a sequence that the end cuts short, so there is always one more character to cut it.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    characters.pop_back();
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    return utf8::utf32to8(std::u32string(characters));
}

}  // namespace velmora
