// What the game remembers of one of the player's saved replays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct InfoMyVideo {
    int slotId = -1;       // -1 for the replay not yet saved
    int releaseId = -1;    // -1 while not released
    std::string makeDate;  // on the server's clock, as is releaseDate
    std::string detail;    // its motions and tricks
    int customLevel = 0;
    int numView = 0;  // simulated
    int numGood = 0;
    int numViewC = 0;  // counted from the cloud
    int numGoodC = 0;
    int minuteLastUpdate = 0;  // the release's age at the last update of the views
    std::string releaseDate;

    // One record of the saved-video string: the eleven fields joined by "@", the last two the other way round.
    static std::optional<InfoMyVideo> Parse(std::string_view record);
    std::string Text() const;

    bool operator==(const InfoMyVideo&) const = default;
};

}  // namespace velmora
