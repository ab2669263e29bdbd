// The featured parks: 24 parks by chosen players, built into the game so that the park browser can list them without
// asking the cloud. Each owner's park file is the operators' object "pjp_<owner>.json" (in the game, under
// assets/cloud/vm-json-pick), and its picture the resource "Texture/pick/pp_<owner>".
#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct PickPark {
    std::string_view releaseDate;  // UTC, "yyyyMMddHHmmssfff"
    std::string_view ownerName;    // the owner's user id
    std::string_view ownerDisplayName;
    std::string_view ownerWear;   // in the oldest form: seventeen integers
    std::string_view ownerTrick;  // levels by trick table position
};

inline constexpr int kPickParkCount = 24;

// In display order.
extern const std::array<PickPark, kPickParkCount> kPickParks;

}  // namespace velmora
