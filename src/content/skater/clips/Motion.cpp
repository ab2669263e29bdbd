#include "content/skater/clips/Motion.h"

#include <algorithm>

#include "content/skater/clips/Posing.h"

namespace velmora::clips {
namespace {

constexpr float kKeysPerSecond = 75;  // a quadruple flip then turns less than 60 degrees from key to key
constexpr int kMostSpans = 80;        // longer clips are slow ones
constexpr float kElbowLag = 0.05f;    // s

// Forearms trail behind the swing of the upper arms, which is most of what makes arms look loose.
Pose withFollowThrough(const Motion& motion, float time) {
    const float before = time - kElbowLag / motion.length;
    const Pose earlier = motion.pose(motion.plays == Plays::InALoop ? before - std::floor(before) : Clamp01(before));
    Pose pose = motion.pose(time);
    pose.armL.elbow = earlier.armL.elbow;
    pose.armR.elbow = earlier.armR.elbow;
    return pose;
}

}  // namespace

ClipPtr Bake(const Motion& motion) {
    Clip clip{motion.length, motion.plays == Plays::InALoop, {}, motion.events};
    for (const BoneInfo& bone : kRig) clip.tracks.push_back({.bone = std::string(bone.name)});
    ClipTrack& hips = clip.tracks[static_cast<std::size_t>(Bone::Hips)];
    ClipTrack& board = clip.tracks[static_cast<std::size_t>(Bone::Board)];

    const int spans = std::min(RoundToInt(motion.length * kKeysPerSecond), kMostSpans);
    for (int key = 0; key <= spans; ++key) {
        const PosedBones bones = Solve(withFollowThrough(motion, static_cast<float>(key) / static_cast<float>(spans)));
        for (std::size_t i = 0; i < kBoneCount; ++i) clip.tracks[i].rotations.push_back(bones.rotations[i]);
        hips.positions.push_back(bones.hips);
        board.positions.push_back(bones.board);
    }

    // The board is the same at both ends. One that would land tail first takes off tail first instead, while its
    // graphic is out of sight, and so has nothing to undo when the next clip fades in.
    board.symmetry = Yaw(180);
    if ((Euler(motion.pose(1).spin) * kForward).z < 0) {
        for (Quat& rotation : board.rotations) rotation *= *board.symmetry;
    }
    return std::make_shared<const Clip>(std::move(clip));
}

}  // namespace velmora::clips
