/*
 * Looks up the built-in bots by class row and column. They are stored as one flat table, so both
 * lookups share a search that turns a cell into an index, and a cell without a bot gives an empty
 * view.
 */
#include "game/modes/Bots.h"

#include <numeric>

#include "game/modes/BotRoster.h"

namespace velmora {
namespace {

static_assert(std::accumulate(Bots::kFilled.begin(), Bots::kFilled.end(), std::size_t{0}) ==
              bot_roster::kTemplates.size());

// The bot at that place in the grid, or none for an empty cell.
const bot_roster::Template* find(int row, int column) {
    if (row < 0 || row >= Bots::kClasses || column < 0 || column >= Bots::kFilled[row]) return nullptr;
    // The rows before this one take up the front of the table: row 2, column 5 is entry 0 + 60 + 5
    // = 65.
    const int before = std::accumulate(Bots::kFilled.begin(), Bots::kFilled.begin() + row, 0);
    return &bot_roster::kTemplates[before + column];
}

}  // namespace

std::span<const std::string_view> Bots::SomeMaleNames() {
    return bot_roster::kMaleNames;
}

std::span<const std::string_view> Bots::SomeFemaleNames() {
    return bot_roster::kFemaleNames;
}

std::string_view Bots::UserName(int row, int column) {
    const bot_roster::Template* bot = find(row, column);
    return bot ? bot->userName : std::string_view();
}

std::string_view Bots::Wear(int row, int column) {
    const bot_roster::Template* bot = find(row, column);
    return bot ? bot->wear : std::string_view();
}

}  // namespace velmora
