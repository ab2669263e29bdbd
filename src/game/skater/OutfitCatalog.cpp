/*
 * Holds a table of item ranges, each with the option sets that its items offer, and a count of
 * choices for each set. An offer carries only a set number and a starting choice, so a caller
 * looks up the offers first and then asks for the size of a set. Mend uses both steps to bring a
 * grid back within what the catalogue holds.
 */
#include "game/skater/OutfitCatalog.h"

#include <algorithm>
#include <span>

namespace velmora::outfit {
namespace {

// Covers the items firstItem to lastItem of one row, both included. An option left as {} has set
// kNone, which means that it is not offered.
struct Entry {
    Row row;
    int firstItem, lastItem;
    Offer size, color, type = {}, gala = {}, color2 = {};
};

// Set 0 has three sizes, and the editor starts on 1, medium.
constexpr Offer kSizes{0, 1};

// clang-format off
constexpr Entry kEntries[]{
    {kPerson,  0,  1, {},     {kSkinPalette, 2},     {},     {kTattoos, 0}},
    {kPerson,  2,  3, {},     {kCreaturePalette, 0}},
    {kPerson,  4,  4, {},     {kCreaturePalette, 2}},
    {kHat,     0,  1, {},     {kClothPalette, 0},    {0, 0}},
    {kHat,     2,  2, {},     {kClothPalette, 1},    {1, 0}},
    {kHat,     3,  3, {},     {kClothPalette, 1}},
    {kHat,     4,  5, {},     {kClothPalette, 0}},
    {kHat,     6,  8, {},     {kClothPalette, 1}},
    {kHat,     9,  9, {},     {kClothPalette, 2}},
    {kHair,    0, 11, {},     {kHairPalette, 5}},
    {kInner,   0,  0, {},     {kClothPalette, 0}},
    {kInner,   1,  1, kSizes, {kClothPalette, 0}},
    {kInner,   2,  3, kSizes, {kClothPalette, 0},    {},     {kLogos, 0}, {kClothPalette, 0}},
    {kInner,   4,  5, kSizes, {kDyePalette, 1},      {2, 1}, {kShirtPrints, 0}},
    {kInner,   6,  6, kSizes, {kClothPalette, 1},    {3, 0}},
    {kOuter,   0,  1, kSizes, {kDyePalette, 1},      {2, 1}, {kShirtPrints, 0}},
    {kOuter,   2,  2, kSizes, {kClothPalette, 1},    {},     {kLogos, 0}, {kClothPalette, 0}},
    {kOuter,   3,  3, kSizes, {kClothPalette, 1},    {4, 0}},
    {kOuter,   4,  4, kSizes, {kClothPalette, 2},    {2, 1}},
    {kOuter,   5,  5, kSizes, {kClothPalette, 2},    {2, 0}},
    {kOuter,   6,  6, kSizes, {kClothPalette, 2},    {5, 0}},
    {kOuter,   7,  7, kSizes, {kDyePalette, 10},     {2, 1}},
    {kOuter,   9,  9, {0, 0}, {kDyePalette, 1},      {2, 0}, {kJacketPatterns, 0}},
    {kPants,   0,  5, kSizes, {kDyePalette, 10},     {},     {kPantsPrints, 0}},
    {kPants,   6,  7, kSizes, {kClothPalette, 1}},
    {kShoes,   0,  1, {},     {kShoePalette, 0}},
    {kShoes,   2,  2, {},     {kShoePalette, 1}},
    {kShoes,   3,  5, {},     {kShoePalette, 0}},
    {kBoard,  10, 10, {},     {kDyePalette, 5}},
    {kSocks,   0,  3, {},     {kClothPalette, 0}},
    {kEyewear, 0,  9, {},     {kClothPalette, 5},    {},     {kLenses, 0}},
    {kMask,    0,  3, {},     {kClothPalette, 0}},
};
// clang-format on

// The number of choices in each set.
constexpr int kSizeCounts[]{3};
// Indexed by Palette, so a new palette needs its count at the same position.
constexpr int kColorCounts[]{24, 12, 5, 24, 12, 24, 24};
// Caps; beanies; closed, half open and open; hood down and up; closed and open with either; closed and open.
constexpr int kTypeCounts[]{3, 3, 3, 2, 4, 2};
// Indexed by GalaSet: kLogos has 9 choices, kTattoos 5.
constexpr int kGalaCounts[]{9, 8, 5, 8, 5, 8};
// Indexed by Option. Both colour options share the palette counts.
constexpr std::span<const int> kCounts[kOptionCount]{kSizeCounts, kColorCounts, kTypeCounts, kGalaCounts, kColorCounts};

}  // namespace

Offers OffersOf(int row, int item) {
    // Some existing items have no entry, such as kOuter 8 and all of kFace, and they get empty
    // offers too.
    for (const Entry& entry : kEntries) {
        if (entry.row == row && item >= entry.firstItem && item <= entry.lastItem) {
            return {entry.size, entry.color, entry.type, entry.gala, entry.color2};
        }
    }
    return {};
}

int ChoiceCount(Option option, int set) {
    // The kNone of an absent offer is -1, so it gives 0 here instead of indexing the array.
    return set >= 0 && set < std::ssize(kCounts[option]) ? kCounts[option][set] : 0;
}

void Mend(Outfit& grid) {
    // kPerson is row 0 and so is mended before kFace asks for the body. An unknown body 9 has
    // become kMan by then, and a missing face is filled in.
    for (int row = 0; row < kRowCount; ++row) {
        WearInfo& worn = grid[row];
        const bool isNeeded = row == kPerson || (row == kFace && IsHuman(grid[kPerson].item));
        // The whole row goes, since its other cells belonged to the unknown item. An optional row
        // may hold kNone, but -2 is replaced.
        if (worn.item < (isNeeded ? 0 : kNone) || worn.item >= kItemCounts[row]) worn = kDefaultOutfit[row];

        // Stored outfits have types that an item does not offer, and its model takes those as the first.
        if (worn.type < kNone || worn.type >= std::ranges::max(kTypeCounts)) worn.type = 0;
        // An item without prints has a count of 0 and keeps its gala. With kShirtPrints, which has
        // 8, a gala of 8 becomes 0.
        const int prints = ChoiceCount(kGala, OffersOf(row, worn.item)[kGala].set);
        if (prints > 0 && worn.gala >= prints) worn.gala = 0;
    }
}

}  // namespace velmora::outfit
