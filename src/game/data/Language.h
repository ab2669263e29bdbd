// What the player reads comes in two languages, chosen by DB::Lang.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

bool IsJapanese();

// Localized("Park was released.", "公開しました")
std::string Localized(std::string_view english, std::string_view japanese);

}  // namespace velmora
