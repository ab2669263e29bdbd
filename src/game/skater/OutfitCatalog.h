// The outfit items that exist, and the options that each one has.
#pragma once

#include <array>

#include "game/skater/Outfit.h"

namespace velmora::outfit {

inline constexpr std::array<int, kRowCount> kItemCounts{5, 10, 5, 12, 7, 10, 8, 6, 11, 4, 10, 6};

// In the order of a row's cells after the item.
enum Option { kSize, kColor, kType, kGala, kColor2, kOptionCount };

// Items that offer the same choices share a set of them.
enum Palette { kClothPalette, kSkinPalette, kCreaturePalette, kHairPalette, kShoePalette, kDyePalette, kPrintPalette };
enum GalaSet { kLogos, kShirtPrints, kJacketPatterns, kPantsPrints, kTattoos, kLenses };

struct Offer {
    int set = kNone;    // none when the item does not have the option
    int start = kNone;  // the choice that the editor starts on
};
using Offers = std::array<Offer, kOptionCount>;

// Nothing is on offer for an item that does not exist.
Offers OffersOf(int row, int item);

// 0 for no set.
int ChoiceCount(Option option, int set);

// Replaces whatever can't be put on: an unknown item by the default outfit's row, and an unknown type or print by the
// first. A human always gets a face. Colours are left to the palettes.
void Mend(Outfit& grid);

}  // namespace velmora::outfit
