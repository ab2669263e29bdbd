// What the slot list says of a replay: the motions and tricks in the order ridden, and a level from 1 to 13 for how
// showy it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct TrickInfo;

struct ReplaySummary {
    // What counts besides the window.
    struct Player {
        bool wearIsDefault = true;
        bool wearIsUnlocked = false;  // every piece of the outfit unlocked
        bool inVisitedPark = false;
        int parkMoves = 0;  // park edits ever saved
        int loginCount = 1;
    };

    std::string detail;  // "Push - KICKFLIP - 50-50 GRIND"
    int customLevel = 0;
};

// The lists are the recorder's. Walks frames 0 to frames - 1.
ReplaySummary Summarise(int frames, const std::vector<int>& f_mots, const std::vector<std::string>& mots,
                        const std::vector<int>& f_tricks, const std::vector<int>& tricks,
                        const std::vector<int>& f_smoothes, const std::vector<int>& smoothes,
                        const std::function<const TrickInfo*(int)>& trickOf, const ReplaySummary::Player& player);

}  // namespace velmora
