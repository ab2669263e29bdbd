/*
 * Submits a mesh at its object's place, with world bounds and a placement number that are worked
 * out again only when the mesh or matrix changes. Submit goes through WorldBounds, which brings
 * the placement up to date, before it reads placedAt_.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace velmora {

Material& MeshRenderer::OwnMaterial(std::size_t slot) {
    if (!materials.at(slot)) throw std::out_of_range("the slot has no material");
    ownMaterials_.resize(std::max(ownMaterials_.size(), slot + 1));
    // The pointers also differ when someone has since put another material in the slot, which is
    // then copied afresh.
    if (ownMaterials_[slot] != materials[slot]) materials[slot] = ownMaterials_[slot] = MakeMaterial(*materials[slot]);
    return *ownMaterials_[slot];
}

Bounds MeshRenderer::WorldBounds() {
    if (!mesh) return {};
    followObject();
    return worldBounds_;
}

void MeshRenderer::Submit(DrawList& list) {
    Model model = describe(list, WorldBounds());
    if (!model.mesh) return;
    model.matrix = placedAt_;
    // Mirroring one axis gives a negative determinant; mirroring two is a plain rotation and
    // doesn't count.
    model.mirrored = glm::determinant(Mat3(placedAt_)) < 0;
    model.placement = list.now >= restsFrom_ ? placement_ : 0;
    list.AddModel(model);
}

Model MeshRenderer::describe(const DrawList& list, const Bounds& bounds) const {
    const float distance = list.view.DistanceTo(bounds);
    if (bounds.IsEmpty() || materials.empty() || distance > maxDistance) return {};
    // Points into this renderer, so the list must not outlive it or a change to its meshes and
    // materials.
    return {.mesh = farMesh && distance >= farDistance ? &farMesh : &mesh,
            .materials = materials,
            .bounds = bounds,
            .distance = distance,
            .layer = Owner().GetLayer(),
            .castsShadow = castShadows};
}

void MeshRenderer::followObject() {
    constexpr double kSettling = 2;  // s of standing still before its shadow is worth keeping

    const Mat4& matrix = Owner().DrawMatrix();
    // Compares the mesh by pointer, so changes made inside the same mesh don't renew its bounds.
    if (mesh == placedMesh_ && matrix == placedAt_) return;

    // A first placement counts as settled at once. A move at 10 s holds the placement at 0 until
    // 12 s.
    if (placedMesh_) restsFrom_ = FrameTiming::Current().now + kSettling;
    if (mesh != placedMesh_) localBounds_ = mesh->ComputeBounds();
    placedMesh_ = mesh;
    placedAt_ = matrix;
    // A NaN or infinity in any column survives the sum; the bounds then stay empty and describe
    // leaves the model out.
    const bool isSound = IsFinite(Vec3(matrix[0] + matrix[1] + matrix[2] + matrix[3]));
    worldBounds_ = isSound ? localBounds_.Transformed(matrix) : Bounds();
    placement_ = ++Stage::Current().lastSerial;
}

}  // namespace velmora
