// The one skeleton that all five bodies, their clothes and every clip are made for, and the board under it.
//
// At rest the figure stands on y = 0 with its shoes on, facing +z, its right hand towards +x, its arms straight and 45
// degrees out from its sides with the palms in. No bone is turned at rest, so each bone's axes are the model's: +x
// pitches it forward. Metres.
//
// Riding, the board's nose points along +z with its wheels on y = 0, and the figure stands on it left foot forward,
// facing +x. The other stance is the same model mirrored.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Mesh.h"

namespace velmora {

class Object;

// Parents come before their children. The values index Mesh::bones in every mesh made for the rig.
// clang-format off
enum class Bone : std::uint8_t {
    Hips, Spine, Chest, Neck, Head,
    CollarL, ArmL, ForearmL, HandL, FingersL,
    CollarR, ArmR, ForearmR, HandR, FingersR,
    ThighL, ShinL, FootL,
    ThighR, ShinR, FootR,
    Board,
    None,
};
// clang-format on
inline constexpr std::size_t kBoneCount = static_cast<std::size_t>(Bone::None);

struct BoneInfo {
    std::string_view name;
    Bone parent;
    Vec3 joint;  // at rest, in the model's space
};

// clang-format off
inline constexpr std::array<BoneInfo, kBoneCount> kRig{{
    {"Hips",     Bone::None,     { 0,      0.970f,  0}},
    {"Spine",    Bone::Hips,     { 0,      1.060f,  0}},
    {"Chest",    Bone::Spine,    { 0,      1.230f,  0}},
    {"Neck",     Bone::Chest,    { 0,      1.460f, -0.015f}},
    {"Head",     Bone::Neck,     { 0,      1.550f,  0}},
    {"CollarL",  Bone::Chest,    {-0.030f, 1.410f,  0}},
    {"Bone.011", Bone::CollarL,  {-0.175f, 1.400f, -0.010f}},
    {"ForearmL", Bone::ArmL,     {-0.380f, 1.195f, -0.010f}},
    {"HandL",    Bone::ForearmL, {-0.565f, 1.010f, -0.010f}},
    {"FingersL", Bone::HandL,    {-0.632f, 0.943f, -0.010f}},
    {"CollarR",  Bone::Chest,    { 0.030f, 1.410f,  0}},
    {"Bone.010", Bone::CollarR,  { 0.175f, 1.400f, -0.010f}},
    {"ForearmR", Bone::ArmR,     { 0.380f, 1.195f, -0.010f}},
    {"HandR",    Bone::ForearmR, { 0.565f, 1.010f, -0.010f}},
    {"FingersR", Bone::HandR,    { 0.632f, 0.943f, -0.010f}},
    {"ThighL",   Bone::Hips,     {-0.090f, 0.915f,  0}},
    {"ShinL",    Bone::ThighL,   {-0.110f, 0.500f,  0}},
    {"FootL",    Bone::ShinL,    {-0.130f, 0.095f,  0}},
    {"ThighR",   Bone::Hips,     { 0.090f, 0.915f,  0}},
    {"ShinR",    Bone::ThighR,   { 0.110f, 0.500f,  0}},
    {"FootR",    Bone::ShinR,    { 0.130f, 0.095f,  0}},
    {"Board",    Bone::None,     { 0,      0.100f,  0}},  // the middle of the deck, which flips turn about
}};
// clang-format on

constexpr const BoneInfo& Info(Bone bone) {
    return kRig[static_cast<std::size_t>(bone)];
}

// What the clips may count on in every body and every shoe.
namespace figure {
inline constexpr float kCrown = 1.765f;       // the top of the bare head
inline constexpr float kHeelBehind = 0.075f;  // from the ankle; the sole is flat, on y = 0
inline constexpr float kToeAhead = 0.205f;
inline constexpr float kFingerLength = 0.085f;  // from the knuckles, which are the Fingers joint
}  // namespace figure

// The board at rest, which every deck shares. It is the same at both ends.
namespace board {
inline constexpr float kLength = 0.82f;
inline constexpr float kWidth = 0.215f;
inline constexpr float kTop = 0.106f;  // the grip tape, where the deck is flat
inline constexpr float kThickness = 0.012f;
inline constexpr float kKickStart = 0.265f;  // from the middle
inline constexpr float kKickRise = 0.045f;   // at the tips
inline constexpr float kAxleZ = 0.215f;
inline constexpr float kWheelRadius = 0.028f;

// The height of the grip tape at `z` along the deck.
float TopAt(float z);
}  // namespace board

// For Mesh::bones.
std::vector<MeshBone> RigMeshBones();

// All of the weight on one bone, or `share` of it on a second.
SkinWeights Weights(Bone bone);
SkinWeights Weights(Bone bone, Bone second, float share);

// Adds the bones, at rest, under a body model.
std::array<Object*, kBoneCount> AddRig(Object& model);

}  // namespace velmora
