// The jibs that are ridden over: blocks, ramps with their corners, stairs and the full pipe.
#pragma once

#include "content/jibs/JibModel.h"

namespace velmora {

enum class Slope {
    Bank,
    Kicker,
    Transition,
    QuarterPipe,
    LargeQuarterPipe,
    RolledBank,
    RollIn,
    LongRollIn,
    Stairs,
    LongStairs,
    GrandStairs
};

enum class Corner { Hipped, Round };
// Which of the two back corners is the highest.
enum class Peak { BackLeft, BackRight };

JibDraft Block(float side);
JibDraft Ramp(Slope slope, float width);
// Joins two ramps of that slope round the outside of a block.
JibDraft OuterCorner(Slope slope, Corner corner, Peak peak);
// Joins them round the inside of a bowl. The square's closed corner is at (+x, +z).
JibDraft BowlCorner(Slope slope, float side);
JibDraft FullPipe();

}  // namespace velmora
