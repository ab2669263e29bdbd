// Reading an encrypted key while telling "never written" from "damaged". ZDatabase's own reads answer a default for
// a text that does not parse, and a default that is saved back replaces what could have been rescued.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/store/StoreError.h"

namespace velmora {

// Nothing when the key is absent. Throws StoreError, naming the key, when it is there but yields no text.
std::optional<std::string> ReadSavedText(std::string_view key);

[[noreturn]] void ThrowDamaged(std::string_view key, std::string_view cause = "it is not in its form");
void WarnOfDamage(std::string_view key);

// The text as `parse` reads it; also throws when `parse` answers nothing.
template <class Parse>
auto ReadSaved(std::string_view key, Parse parse) -> decltype(parse(std::string())) {
    const std::optional<std::string> text = ReadSavedText(key);
    if (!text) return {};
    auto value = parse(*text);
    if (!value) ThrowDamaged(key);
    return value;
}

// For what the game can go on without: damage is logged, and then reads like an absent key.
template <class Parse>
auto ReadSavedOrWarn(std::string_view key, Parse parse) -> decltype(parse(std::string())) {
    try {
        return ReadSaved(key, parse);
    } catch (const StoreError&) {
        WarnOfDamage(key);
        return {};
    }
}

// A `parse` that keeps the text itself, if `check` accepts it.
template <class Check>
auto TextIf(Check check) {
    return [check](const std::string& text) { return check(text) ? std::optional(text) : std::nullopt; };
}

}  // namespace velmora
