// Draws a mesh that bends with a skeleton. The bones alone place it; its own object only gives the layer.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace velmora {

struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};

// A mesh tied to the objects that move it.
class Skin {
public:
    // Bones are found by name, at `skeleton` or under it. One that is missing leaves its vertices with the skeleton.
    void Bind(const MeshPtr& mesh, Object& skeleton);

    // Takes the bones' poses, and returns a box that holds the mesh in them.
    Bounds FollowBones();
    bool IsMirrored() const;

    // In the world, for the poses last taken. Worked out once, however many passes draw them.
    const std::vector<PosedVertex>& Vertices();

private:
    struct Bone {
        Handle<Object> object;
        Mat4 inverseBind;
        Bounds reach;  // of the vertices that it moves, in the mesh's space
    };

    const SkinWeights& weightsOf(std::size_t vertex) const;
    std::size_t validBone(std::size_t index) const { return std::min(index, bones_.size() - 1); }

    MeshPtr mesh_;
    Handle<Object> skeleton_;
    std::vector<Bone> bones_;
    std::vector<Mat4> poses_;  // by bone: from the mesh's space to the world
    std::vector<PosedVertex> vertices_;
    bool posed_ = false;
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots, Object& skeletonRoot)
        : MeshRenderer(std::move(shape), std::move(slots)), skeleton(skeletonRoot) {}

    // Mesh::bones are looked up under it when the mesh is first drawn, and again when either is replaced.
    Handle<Object> skeleton;

    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;

private:
    Skin skin_;
    Skin farSkin_;
};

}  // namespace velmora
