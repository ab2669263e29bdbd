// The trigger along a part that can be ground. It is a unit box: its object's z scale is its length, and its centre
// lies on the line that the board rides.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/skater/GrindType.h"

namespace velmora {

class GrindCol : public Component {
public:
    // ---- Set with the model ----

    GrindType type = GrindType::RAIL;
    bool IsScaleAdjust = false;
    Vec3 OriginalScale = kOne;
    float leastSpeedAlong = 0;  // m/s; a coping lets a skater pass who only rides up the ramp and off its lip

    // Keeps the trigger as narrow as it was built, however wide its jib has been made.
    void SetEdgeScale();

    // TODO(SkaterGrind): the trigger's entry, stay and exit.
};

}  // namespace velmora
