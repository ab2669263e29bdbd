// The keys of the values that take more than one, the same in both versions of the store.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::array<std::string_view, 4> kVectorPrefixes{"V1_", "V2_", "V3_", "V4_"};  // x, y, z, w
inline constexpr std::string_view kPictureWidthPrefix = "T2DW_";
inline constexpr std::string_view kPictureHeightPrefix = "T2DH_";

inline std::string PrefixedKey(std::string_view prefix, std::string_view fieldName) {
    return std::string(prefix).append(fieldName);
}

inline std::string ComponentKey(int component, std::string_view fieldName) {
    return PrefixedKey(kVectorPrefixes.at(component), fieldName);
}

}  // namespace velmora
