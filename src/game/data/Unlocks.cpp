/*
 * Turns the two unlock records into their stored texts and back. A Parse answers nothing rather
 * than a half-filled record, and it reads in the order in which its Text writes, so the two have
 * to change together.
 */
#include "game/data/Unlocks.h"

#include <algorithm>

#include "game/data/TextTools.h"

namespace velmora {

bool WearUnlocks::IsLegacyText(std::string_view mask) {
    // The shortest mask that Text writes has 359 characters: 12 rows of 23, 4 rows of 17 and 15
    // colons.
    constexpr std::size_t kShortestCurrentMask = 250;  // characters
    return mask.size() < kShortestCurrentMask && ConsistsOf(mask, "0123456789-,:;/ ");
}

std::optional<WearUnlocks> WearUnlocks::Parse(std::string_view mask) {
    WearUnlocks unlocks;
    const std::vector<std::string> groups = Split(mask, ':');
    if (groups.size() != unlocks.items.size() + unlocks.galas.size()) return std::nullopt;

    auto group = groups.begin();
    // Takes the next group at each call; the count check above keeps it within the 16.
    const auto fill = [&](auto& row) { return ParseIntListInto(*group++, row); };
    if (!std::ranges::all_of(unlocks.items, fill) || !std::ranges::all_of(unlocks.galas, fill)) return std::nullopt;
    return unlocks;
}

std::string WearUnlocks::Text() const {
    std::vector<std::string> groups;
    for (const auto& row : items) groups.push_back(IntListText(row));
    for (const auto& row : galas) groups.push_back(IntListText(row));
    return Join(groups, ':');
}

std::optional<JibUnlocks> JibUnlocks::Parse(std::string_view text) {
    constexpr std::size_t kPairCount = 34;
    const auto numbers = ParseIntList(text, 2 * kPairCount);
    // An odd number of items would leave the last kind without its count.
    if (!numbers || numbers->size() % 2 != 0) return std::nullopt;

    JibUnlocks unlocks;
    for (std::size_t i = 0; i < numbers->size(); i += 2) unlocks.pairs.push_back({(*numbers)[i], (*numbers)[i + 1]});
    return unlocks;
}

std::string JibUnlocks::Text() const {
    std::vector<int> numbers;
    for (const auto& [kind, count] : pairs) numbers.insert(numbers.end(), {kind, count});
    return IntListText(numbers);
}

}  // namespace velmora
