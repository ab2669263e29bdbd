/*
 * Turns the table of joints into mesh bones, skin weights and scene objects, and gives the deck's
 * height along its length.
 */
#include "content/skater/Rig.h"

#include "engine/scene/Object.h"

namespace velmora {

float board::TopAt(float z) {
    // Zero up to the kick and one at the tip: z = 0.3375 gives 0.5, and a height of about 0.123.
    const float along = Clamp01((std::abs(z) - kKickStart) / (kLength / 2 - kKickStart));
    return kTop + kKickRise * std::pow(along, 1.4f);
}

std::vector<MeshBone> RigMeshBones() {
    std::vector<MeshBone> bones;
    for (const BoneInfo& bone : kRig) bones.push_back({std::string(bone.name), Compose(-bone.joint, kNoRotation)});
    return bones;
}

SkinWeights Weights(Bone bone) {
    return Weights(bone, bone, 0);
}

SkinWeights Weights(Bone bone, Bone second, float share) {
    return {{static_cast<std::uint8_t>(bone), static_cast<std::uint8_t>(second)}, {1 - share, share}};
}

std::array<Object*, kBoneCount> AddRig(Object& model) {
    std::array<Object*, kBoneCount> objects{};
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const auto& [name, parent, joint] = kRig[i];
        const bool isRoot = parent == Bone::None;
        Object& holder = isRoot ? model : *objects[static_cast<std::size_t>(parent)];
        // Plain subtraction is enough, as no bone is turned at rest, and the parent's object
        // exists already because parents come first.
        objects[i] = &holder.AddChild(std::string(name), isRoot ? joint : joint - Info(parent).joint);
    }
    return objects;
}

}  // namespace velmora
