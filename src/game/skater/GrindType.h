// What a skater can grind. The values are stored in replays.
#pragma once

namespace velmora {

enum class GrindType {
    NONE,
    EDGE,  // a ledge or a box
    PIPE,  // the coping of a ramp
    RAIL,
    BOOST,  // a rail that speeds the skater up
};

}  // namespace velmora
