// Turns a pose into bones: bends the spine, aims the head, and places the feet and hands by two-bone IK.
#pragma once

#include <array>

#include "content/skater/Rig.h"
#include "content/skater/clips/Pose.h"

namespace velmora::clips {

// Each relative to its parent. Only the two roots move.
struct PosedBones {
    std::array<Quat, kBoneCount> rotations;
    Vec3 hips;
    Vec3 board;
};

PosedBones Solve(const Pose& pose);

}  // namespace velmora::clips
