// The outfit grid, which says what a skater wears, and the outfit string that it is stored and sent as.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

namespace outfit {
enum Row { kPerson, kHat, kFace, kHair, kInner, kOuter, kPants, kShoes, kBoard, kSocks, kEyewear, kMask, kRowCount };
enum Body { kMan, kWoman, kSkeleton, kRobot, kBear };
inline constexpr int kNone = -1;

constexpr bool IsHuman(int body) {
    return body == kMan || body == kWoman;
}
}  // namespace outfit

// One row of the grid, its cells in the order of the string.
struct WearInfo {
    int item = outfit::kNone;  // in the first row, the kind of body
    int size = outfit::kNone;  // 0 small, 1 medium, 2 large
    int color = outfit::kNone;
    int type = outfit::kNone;
    int gala = outfit::kNone;    // the print, logo, pattern or lens; in the first row, the tattoo
    int color2 = outfit::kNone;  // of the second material

    bool operator==(const WearInfo&) const = default;
};

using Outfit = std::array<WearInfo, outfit::kRowCount>;

inline constexpr Outfit kDefaultOutfit{{
    {.item = outfit::kMan, .color = 2, .gala = 0},
    {},
    {.item = 1},
    {.item = 3, .color = 5},
    {.item = 2, .size = 1, .color = 0, .gala = 0, .color2 = 0},
    {},
    {.item = 4, .size = 1, .color = 10, .gala = 0},
    {.item = 0, .color = 0},
    {.item = 0},
    {},
    {},
    {},
}};

// Twelve groups of six integers: "0,-1,2,-1,0,-1/-1,...".
std::string OutfitText(const Outfit& grid);

// Reads that form, with or without the extra first group kept for old clients, over the cells that it reaches. Stops
// and answers false at the first value that is no integer or has no cell.
bool ReadOutfit(std::string_view text, Outfit& grid);

// The oldest form is seventeen integers.
constexpr bool IsOldestForm(std::string_view text) {
    return text.size() < 40;
}

// Replaces the grid. `isRandom` varies what that form can't say: sizes, shoes and socks. Answers false when the text
// is malformed or runs out, leaving the default outfit with as much as was converted.
bool ConvertOldOutfit(std::string_view text, bool isRandom, Outfit& grid);

// Draws a park bot's outfit over the grid.
void DrawRandomOutfit(Outfit& grid);

}  // namespace velmora
