// One entry of the room service's last room list.
#pragma once

#include <string>

namespace velmora {

struct RoomInfoTemp {
    std::string RoomName;
    int CountPlayers = 0;  // people, not bots
    bool IsOpen = false;
    bool IsBattle = false;
    int MaxPlayers = 0;  // people; tells a ten-skater battle room from a three-against-three one
};

}  // namespace velmora
