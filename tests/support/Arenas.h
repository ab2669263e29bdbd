// What every battle arena leaves room for: the two teams' start lines, the line-up after a battle and the pause views.
// The arenas, assets/parks/battle_00.json to battle_04.json, are laid out round this.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace velmora::arenas {

inline constexpr int kCount = 5;

// Three skaters of each team drop in side by side, 3 m apart, at `distance` either side of the origin along z, from
// `height` and up to 10 m above it.
struct StartLine {
    float height;
    float distance;
};
inline constexpr std::array<StartLine, kCount> kStartLines{{{3, 45}, {1, 37}, {4, 40}, {1, 35}, {1, 42}}};
inline constexpr float kHighestDrop = 10;  // m above the start line's height

inline std::vector<Vec3> StartSlots(int arena) {
    const StartLine line = kStartLines.at(arena);
    std::vector<Vec3> slots;
    for (const float z : {-line.distance, line.distance}) {
        for (const float x : {0.f, 3.f, -3.f}) slots.emplace_back(x, line.height, z);
    }
    return slots;
}

// The wall ring: eight quarter pipes, 5 m high, that face the origin from the axes and the diagonals.
struct Wall {
    Vec3 position;
    float yaw;
    Vec3 scale;
};

inline std::vector<Wall> WallRing(int arena) {
    constexpr float kAxis = 53;                      // m
    constexpr float kAcross = 25;                    // the scale along the lip: 100 m, as the quarter pipe is 4 m wide
    const float alongZ = arena == 0 ? 20 : kAcross;  // battle 0's ends are narrower
    const float diagonal = arena == 4 ? 50 : 45;     // m in each axis
    const float corner = arena == 4 ? 4 : 10;
    std::vector<Wall> ring{{{0, 0, kAxis}, 0, {alongZ, 2, 2}},
                           {{kAxis, 0, 0}, 90, {kAcross, 2, 2}},
                           {{0, 0, -kAxis}, 180, {alongZ, 2, 2}},
                           {{-kAxis, 0, 0}, 270, {kAcross, 2, 2}}};
    for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
        const Vec3 out = Yaw(yaw) * kForward;
        ring.push_back({glm::sign(out) * diagonal, yaw, {corner, 2, 2}});
    }
    return ring;
}
inline constexpr float kWallDepth = 3;  // m from a wall's origin to its back

// The skaters stand in a row along z here when a battle ends.
inline constexpr Vec3 kLineUp{38, 0, 0};
inline constexpr float kLineUpHalfLength = 3;

struct Sight {
    Vec3 eye;
    Vec3 target;
};
inline constexpr Sight kPauseView{{44, 3, 0}, {0, 3, 0}};            // three against three
inline constexpr Sight kCrowdPauseView{{-72, 5, 64}, {-71, 0, 71}};  // ten skaters

}  // namespace velmora::arenas
