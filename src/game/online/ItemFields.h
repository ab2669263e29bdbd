// Reading the attributes of items that strangers wrote: a missing one reads as empty or 0, and a number that does not
// read is nothing, so that the caller can leave the item out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/cloud/Cloud.h"

namespace velmora {

// "" for a missing attribute or a number.
std::string TextOf(const CloudItem& item, std::string_view name);
// 0 for a missing attribute; nothing for one that is no whole number.
std::optional<std::int64_t> NumberOf(const CloudItem& item, std::string_view name);
// As NumberOf, and nothing for a number that does not fit an int.
std::optional<int> SmallNumberOf(const CloudItem& item, std::string_view name);

}  // namespace velmora
