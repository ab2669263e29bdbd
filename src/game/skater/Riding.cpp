/*
 * Stateless helpers that turn stick positions into angles and sectors, compare directions, and
 * sort scene objects by tag or name.
 */
#include "game/skater/Riding.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"

namespace velmora {

float StickAngle(Vec2 stick) {
    // x comes first, so angles start at up and grow clockwise: stick (1, 0) gives 90.
    return Degrees(std::atan2(stick.x, stick.y));
}

int StickSector(float angle) {
    const float size = std::abs(angle);
    const int fromUp = size <= 30 ? 0 : size < 60 ? 1 : size <= 120 ? 2 : size < 150 ? 3 : 4;
    // The left half mirrors the right: -45 is one sector from up, so it gives 8 - 1 = 7. The
    // remainder turns the 8 of -10 into 0.
    return angle < 0 ? (8 - fromUp) % 8 : fromUp;
}

float AngleBetweenLines(Vec3 a, Vec3 b) {
    const float angle = Angle(a, b);
    return angle > 90 ? 180 - angle : angle;
}

bool IsOnWall(const Object& body) {
    const float roll = std::abs(SignedAngle(body.EulerAngles().z));
    return roll > 89 && roll < 91;
}

bool IsSurface(const Object& object) {
    return object.HasAnyTag({"Ground", "Jib", "JibChild"});
}

bool IsFooting(const Object& object) {
    return IsSurface(object) || object.HasTag("RunPlate");
}

bool IsTrampoline(const Object& object) {
    return object.name == "colJump" || object.name == "072trampoline";
}

Skater* LocalSkaterOf(const Collider& collider) {
    Skater* skater = collider.Owner().HasTag("Skater") ? DB::instance().GetSkater(collider.Owner()) : nullptr;
    return skater && !skater->IsOtherPeer ? skater : nullptr;
}

void CountDown(float& seconds) {
    // Can end slightly below 0, so test for above 0.
    if (seconds > 0) seconds -= Time::Delta();
}

}  // namespace velmora
