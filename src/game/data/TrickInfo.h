// One row of the trick table. Rows live as long as the launch and are handed around by pointer.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct TrickInfo {
    enum class TrickType { FLIP, GRAB, ONEFOOT, NOLLIE, GRIND, OTHER };

    int ID = 0;
    int Star = 1;  // 1..5
    TrickType Type = TrickType::FLIP;
    int Score = 0;  // at level 1
    std::string Name;
    std::string MotionName;  // the clip that performs it

    // The two-letter tag in the trick lists.
    std::string GetTypeText() const;
};

// All 150 rows. A row's position is its id, but for the last two: the coffin tricks 998 and 999.
std::vector<TrickInfo> MakeTrickTable();

}  // namespace velmora
