// Which grind a board does, from the way it comes down on the rail.
#pragma once

#include "game/skater/Skater.h"

namespace velmora {

struct BoardEnd {
    bool onRail = false;
    bool onObstacle = false;
};

struct BoardOnRail {
    float across = 0;     // 0 along the rail, 1 square to it
    float offCenter = 0;  // m from the middle of the board to the rail
    Skater::Manual manual = Skater::kNoManual;
    BoardEnd nose, tail;
};

// An id of the trick table.
int GrindTrickOf(const BoardOnRail& board);

}  // namespace velmora
