/*
 * Bends a mesh on the CPU. Bind ties bones to objects by name, FollowBones then reads their
 * matrices and boxes the result, and Vertices blends them only when asked and only if a pose has
 * changed. Submit gets the first two steps by way of WorldBounds.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace velmora {

void Skin::Bind(const MeshPtr& mesh, Object& skeleton) {
    if (mesh == mesh_ && &skeleton == skeleton_) return;
    mesh_ = mesh;
    skeleton_ = skeleton;
    posed_ = false;

    bones_.clear();
    for (const MeshBone& bone : mesh->bones) {
        bones_.push_back(
            {bone.name == skeleton.name ? &skeleton : skeleton.FindDescendant(bone.name), bone.inverseBind});
    }
    // One more, which no object moves, for vertices that name no bone or a wrong one.
    bones_.emplace_back();
    poses_.assign(bones_.size(), Mat4(1));

    for (std::size_t v = 0; v < mesh->vertices.size(); ++v) {
        const SkinWeights& skin = weightsOf(v);
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            // Grown from the unposed positions; a bone that moves no vertex keeps an empty reach,
            // and FollowBones passes over it.
            if (skin.weights[i] > 0) bones_[validBone(skin.bones[i])].reach.Add(mesh->vertices[v].position);
        }
    }
}

Bounds Skin::FollowBones() {
    Bounds bounds;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Bone& bone = bones_[i];
        if (bone.reach.IsEmpty()) continue;
        const Mat4 pose = bone.object ? bone.object->DrawMatrix() * bone.inverseBind : skeleton_->DrawMatrix();
        // Once false this stays false until Vertices runs, so a change in a frame that wasn't
        // drawn isn't lost.
        posed_ = posed_ && pose == poses_[i];
        poses_[i] = pose;
        // A vertex blended with positive weights that add up to 1 lies among the places its bones
        // would put it, so the joined boxes hold it.
        bounds.Add(bone.reach.Transformed(pose));
    }
    return bounds;
}

bool Skin::IsMirrored() const {
    return glm::determinant(Mat3(poses_[validBone(weightsOf(0).bones[0])])) < 0;
}

const std::vector<PosedVertex>& Skin::Vertices() {
    if (std::exchange(posed_, true)) return vertices_;

    vertices_.resize(mesh_->vertices.size());
    for (std::size_t v = 0; v < vertices_.size(); ++v) {
        const SkinWeights& skin = weightsOf(v);
        Mat4 pose = poses_[validBone(skin.bones[0])] * skin.weights[0];
        for (std::size_t i = 1; i < skin.bones.size(); ++i) {
            if (skin.weights[i] > 0) pose += poses_[validBone(skin.bones[i])] * skin.weights[i];
        }
        const Vertex& vertex = mesh_->vertices[v];
        vertices_[v] = {Vec3(pose * Vec4(vertex.position, 1)), Vec3(pose * Vec4(vertex.normal, 0))};
    }
    return vertices_;
}

const SkinWeights& Skin::weightsOf(std::size_t vertex) const {
    // An index past the end: validBone brings it down to the extra last bone, provided the mesh
    // has no more than 255 of its own.
    static constexpr SkinWeights kLoose{.bones = {255}};
    return vertex < mesh_->skin.size() ? mesh_->skin[vertex] : kLoose;
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    if (!mesh || !skeleton) return {};
    skin_.Bind(mesh, *skeleton);
    return skin_.FollowBones();
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    Model model = describe(list, WorldBounds());
    if (!model.mesh) return;
    model.skin = &skin_;
    model.mirrored = skin_.IsMirrored();
    if (model.mesh == &farMesh) {
        // Bone indices and weights belong to one mesh, so the far one needs a binding and poses of
        // its own.
        farSkin_.Bind(farMesh, *skeleton);
        farSkin_.FollowBones();
        model.skin = &farSkin_;
    }
    list.AddModel(model);
}

}  // namespace velmora
