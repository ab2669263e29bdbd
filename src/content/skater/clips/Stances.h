// The poses that clips share, so that each one starts where another ends.
#pragma once

#include "content/skater/Rig.h"
#include "content/skater/clips/Motion.h"

namespace velmora::clips {

// Places on the board at rest, for Tipped.
inline constexpr Vec3 kBackWheels{0, board::kWheelRadius, -board::kAxleZ};
inline constexpr Vec3 kFrontWheels{0, board::kWheelRadius, board::kAxleZ};

// Spots on the rim, for a Grip.
inline constexpr Vec2 kNoseTip{0, board::kLength / 2};
inline constexpr Vec2 kTailTip{0, -board::kLength / 2};
constexpr Vec2 ToeEdge(float z) {
    return {board::kWidth / 2, z};
}
constexpr Vec2 HeelEdge(float z) {
    return {-board::kWidth / 2, z};
}

constexpr Foot OnDeck(float z, float yaw, float x = 0, float heel = 0) {
    return {.at = {x, 0, z}, .yaw = yaw, .heel = heel, .onDeck = 1};
}

// The change that turns the board about one of its own points.
Pose Tipped(Vec3 tilt, Vec3 pivot);

// Riding along: upright at `depth` 0, in a racing tuck at 1.
Pose Rolling(float depth);
// Wound up for a pop, with the back foot on the tail.
Pose Crouched();
// In the air with the board under the feet, ready to land.
Pose Floating();

// Small changes to add to a held pose, for a loop's normalised time.
Pose Breathing(float time, int breaths);
Pose Balancing(float time);

// The ollie under every air trick: from the crouch through the pop and the tuck to the float.
Pose Jumping(float time);
Motion AirTrick(std::string_view name, float length, std::function<Pose(float)> pose);

}  // namespace velmora::clips
