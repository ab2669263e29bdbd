// What a mended outfit must be, for the outfit programs: every item one that exists, a body and, on a human, a face,
// and no print that the item does not offer.
#pragma once

#include "game/skater/OutfitCatalog.h"

namespace velmora::outfit {

inline bool IsWearable(const Outfit& grid) {
    for (int row = 0; row < kRowCount; ++row) {
        const WearInfo& worn = grid[row];
        const bool isNeeded = row == kPerson || (row == kFace && IsHuman(grid[kPerson].item));
        if (worn.item < (isNeeded ? 0 : kNone) || worn.item >= kItemCounts[row]) return false;
        const int prints = ChoiceCount(kGala, OffersOf(row, worn.item)[kGala].set);
        if (prints > 0 && worn.gala >= prints) return false;
    }
    return true;
}

}  // namespace velmora::outfit
