/*
 * Entering the trigger on a steep enough fall opens a one-second bounce for the local skater, and
 * while that lasts each stay event pushes along the mat's up axis.
 */
#include "game/skater/JumpCol.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"

namespace velmora {

// 0 straight up off the mat, 180 straight down into it.
float JumpCol::angleOfTravel(const Skater& skater) const {
    return Angle(Owner().Up(), skater.Rigi->Velocity());
}

void JumpCol::onTriggerEnter(Collider& other) {
    constexpr float kRadius = 5;      // m at scale 1
    constexpr float kBounceTime = 1;  // s
    Skater* skater = LocalSkaterOf(other);
    if (!skater) return;
    // A parent scale of 2 accepts skaters up to 10 m from the centre.
    if (Distance(skater->Tra->Position(), Owner().Position()) > kRadius * Owner().Parent()->LocalScale().x) return;

    // Dropping the skater's old entry keeps one per skater, and a shallow re-entry ends its
    // bounce.
    std::erase_if(bounces_, [&](const Bounce& old) { return old.skater == skater || old.endsAt < Time::Now(); });
    if (angleOfTravel(*skater) >= 100) bounces_.push_back({skater, Time::Now() + kBounceTime});
}

void JumpCol::onTriggerStay(Collider& other) {
    Skater* skater = LocalSkaterOf(other);
    const auto isBouncing = [&](const Bounce& bounce) {
        return bounce.skater == skater && bounce.endsAt >= Time::Now();
    };
    if (!skater || std::ranges::none_of(bounces_, isBouncing)) return;

    // The first push brakes the fall; the second adds lift until the speed reaches 20.
    if (angleOfTravel(*skater) > 90) {
        skater->Rigi->AddForce(Owner().Up() * 10000.f);
    } else if (skater->Rigi->Speed() < 20) {
        skater->Rigi->AddForce(Owner().Up() * 12000.f);
    }
}

}  // namespace velmora
