// The featured parks: 24 parks by chosen players, built into the game so that the park browser can list them without
// asking the cloud. Each owner's park file and picture are the operators' objects "pjp_<owner>.json" and
// "pp_<owner>.jpg"; the game's own copies of the parks are assets/parks/featured/<owner>.json.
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
