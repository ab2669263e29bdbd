// The two records of what the player has bought, and their stored texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// [row][column]; 1 is unlocked.
using ItemUnlockGrid = std::array<std::array<int, 12>, 12>;
using GalaUnlockGrid = std::array<std::array<int, 9>, 4>;

// The outfit unlock mask: the rows of both grids, joined by ":".
struct WearUnlocks {
    ItemUnlockGrid items{};
    GalaUnlockGrid galas{};

    // A mask from before the grids. Only the number of its ones matters now.
    static bool IsLegacyText(std::string_view mask);
    static std::optional<WearUnlocks> Parse(std::string_view mask);
    std::string Text() const;
};

// The jib unlock string: kind, count, kind, count, ...
struct JibUnlocks {
    struct Owned {
        int kind = 0;
        int count = 0;
    };
    std::vector<Owned> pairs;

    static std::optional<JibUnlocks> Parse(std::string_view text);
    std::string Text() const;
};

}  // namespace velmora
