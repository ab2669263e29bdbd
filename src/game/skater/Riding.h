// Small questions that all the riding rules ask.
#pragma once

#include "engine/core/Math.h"

namespace velmora {

class Collider;
class Object;
class Skater;

// Lengths of the ray from the centre of balance to what is under the board.
inline constexpr float kGroundReach = 1.2f;  // up to here the skater is on the ground
inline constexpr float kAirHeight = 1.5f;    // from here on, visibly in the air
inline constexpr float kFarBelow = 100;      // and the ray goes no further

// 0 with the stick pushed up, 90 right, -90 left, ±180 down.
float StickAngle(Vec2 stick);

// The stick's eight directions, clockwise from up. The main ones are 60 degrees wide and the diagonals 30.
int StickSector(float angle);

// An angle of 0..360 as -180..180.
inline float SignedAngle(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

// The angle between two lines, 0..90: riding backwards is as good as riding forwards.
float AngleBetweenLines(Vec3 a, Vec3 b);

// Standing on a surface with that normal, facing that way.
inline Quat StandingOn(Vec3 normal, float heading) {
    return FromTo(kUp, normal) * Yaw(heading);
}

// Rolled a quarter turn, as when riding along a wall.
bool IsOnWall(const Object& body);

// The ground or an obstacle.
bool IsSurface(const Object& object);
// The same, or the slope that is walked on in place of stairs.
bool IsFooting(const Object& object);
// A trampoline throws the skater back up, so it never counts as something to fall over.
bool IsTrampoline(const Object& object);

// The skater whose riding sphere that is, if it is simulated here.
Skater* LocalSkaterOf(const Collider& collider);

// Runs a timer down by this frame's, or step's, time while it is above 0.
void CountDown(float& seconds);

}  // namespace velmora
