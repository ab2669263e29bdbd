// The trigger along a part that can be ground. It is a unit box: its object's z scale is its length, and its centre
// lies on the line that the board rides.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/skater/GrindType.h"

namespace velmora {

class Skater;

class GrindCol : public Component {
public:
    // ---- Set with the model ----

    GrindType type = GrindType::RAIL;
    bool IsScaleAdjust = false;
    Vec3 OriginalScale = kOne;
    float leastSpeedAlong = 0;  // m/s; a coping lets a skater pass who only rides up the ramp and off its lip

    // Keeps the trigger as narrow as it was built, however wide its jib has been made.
    void SetEdgeScale();

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Skater* grinderOf(const Collider& collider) const;
    Vec3 contactPoint(Vec3 position) const;

    std::vector<Handle<Skater>> grinders_;  // those inside whose entry was accepted
};

}  // namespace velmora
