/*
 * Looks up attributes by name in a cloud item and turns a missing or ill-typed one into a plain
 * fallback.
 */
#include "game/online/ItemFields.h"

#include <limits>

namespace velmora {

std::string TextOf(const CloudItem& item, std::string_view name) {
    const auto found = item.find(name);
    return found == item.end() || found->second.IsNumber() ? "" : found->second.text;
}

std::optional<std::int64_t> NumberOf(const CloudItem& item, std::string_view name) {
    const auto found = item.find(name);
    if (found == item.end()) return 0;
    return found->second.Integer();
}

std::optional<int> SmallNumberOf(const CloudItem& item, std::string_view name) {
    const std::optional<std::int64_t> number = NumberOf(item, name);
    // The range is checked before the cast, which would otherwise change the value: 2147483648
    // gives nothing, 2147483647 passes.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace velmora
