#include "game/modes/BotInfo.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "game/data/DBTrick.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

// A record comes from another player's game, so each field is held to what a drawn bot has, with room to spare.
constexpr std::size_t kLongestUserName = 64;     // bytes; a user id is 32
constexpr std::size_t kLongestDisplayName = 48;  // bytes; sixteen Japanese characters
constexpr std::size_t kLongestWear = 256;        // bytes; the oldest form is seventeen numbers
constexpr int kHighestLevel = 99;                // far above the top level, and low enough to keep a score in range
constexpr std::string_view kClassLetters = "NGFEDCBAS";

bool isSoundTrickList(std::string_view text) {
    const std::optional<std::vector<int>> levels = ParseIntList(text);
    return levels && levels->size() <= static_cast<std::size_t>(DBTrick::kTrickCount) &&
           std::ranges::all_of(*levels, [](int level) { return level >= 0 && level <= kHighestLevel; });
}

}  // namespace

BotInfo::BotInfo(std::string name, std::string displayName, std::string wear, std::string trick,
                 std::string classLetter)
    : UserName(std::move(name)),
      UserDisplayName(std::move(displayName)),
      StrWear(std::move(wear)),
      StrTrick(std::move(trick)),
      Class(classLetter.empty() ? "N" : std::move(classLetter)) {}

std::optional<BotInfo> BotInfo::Parse(std::string_view record) {
    const std::vector<std::string> fields = Split(record, ';');
    if (fields.size() != 5) return std::nullopt;
    const auto& [name, displayName, wear, trick, letter] =
        std::tie(fields[0], fields[1], fields[2], fields[3], fields[4]);
    if (name.empty() || name.size() > kLongestUserName || displayName.empty() ||
        displayName.size() > kLongestDisplayName || wear.size() > kLongestWear || !isSoundTrickList(trick) ||
        letter.size() > 1 || (letter.size() == 1 && kClassLetters.find(letter) == std::string_view::npos))
        return std::nullopt;
    return BotInfo(fields[0], fields[1], fields[2], fields[3], fields[4]);
}

std::string BotInfo::Text() const {
    return Join(std::array{UserName, UserDisplayName, StrWear, StrTrick, Class}, ';');
}

}  // namespace velmora
