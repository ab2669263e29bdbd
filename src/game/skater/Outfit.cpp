/*
 * Writes the grid as rows joined by slashes and reads it back, both through one list of cells that
 * fixes the order within a row.
 */
#include "game/skater/Outfit.h"

#include <vector>

#include "game/data/TextTools.h"

namespace velmora {
namespace {

// Reordering these changes what stored strings mean: "0,-1,2" is item 0, no size, color 2.
constexpr std::array kCells{&WearInfo::item, &WearInfo::size, &WearInfo::color,
                            &WearInfo::type, &WearInfo::gala, &WearInfo::color2};

}  // namespace

std::string OutfitText(const Outfit& grid) {
    std::vector<std::string> groups;
    for (const WearInfo& row : grid) {
        std::vector<int> values;
        for (const auto cell : kCells) values.push_back(row.*cell);
        groups.push_back(IntListText(values));
    }
    return Join(groups, '/');
}

bool ReadOutfit(std::string_view text, Outfit& grid) {
    std::vector<std::string> groups = Split(text, '/');
    // With 13 groups the first is dropped, so the second lands in row 0.
    if (groups.size() == grid.size() + 1) groups.erase(groups.begin());

    for (std::size_t row = 0; row < groups.size(); ++row) {
        const std::vector<std::string> pieces = Split(groups[row], ',');
        for (std::size_t column = 0; column < pieces.size(); ++column) {
            const std::optional<int> value = ParseInt(pieces[column]);
            // Cells already read keep their new values on failure.
            if (!value || row >= grid.size() || column >= kCells.size()) return false;
            grid[row].*kCells[column] = *value;
        }
    }
    return true;
}

}  // namespace velmora
