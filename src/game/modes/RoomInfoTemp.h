// One entry of the room service's last room list.
#pragma once

#include <string>

namespace velmora {

struct RoomInfoTemp {
    std::string RoomName;
    int CountPlayers = 0;  // people, not bots
    bool IsOpen = false;
    bool IsBattle = false;
};

}  // namespace velmora
