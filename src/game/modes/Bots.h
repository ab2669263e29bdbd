// The built-in roster of battle bots, from which each new battle room draws the nine players that its bots pose as:
// user ids (each with a face picture in the bot-face bucket) and outfits by class, and given names.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace velmora {

struct Bots {
    static constexpr int kClasses = 9;  // rows, in the order N, G, F, E, D, C, B, A, S
    static constexpr int kColumns = 60;
    static constexpr std::array<int, kClasses> kFilled{0, 60, 60, 59, 60, 60, 59, 58, 38};  // 454 in all
    static constexpr std::string_view kClassLetters = "NGFEDCBAS";

    static std::span<const std::string_view> SomeMaleNames();    // 100
    static std::span<const std::string_view> SomeFemaleNames();  // 100
    // The first kFilled[row] columns of a row are bots; the rest are empty.
    static std::string_view UserName(int row, int column);
    static std::string_view Wear(int row, int column);  // seventeen single digits joined by ","
};

}  // namespace velmora
