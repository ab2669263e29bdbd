// Draws a mesh where its object is. Renderers that share a mesh and a material are drawn together, as instances.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace velmora {

struct Model;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slots) : mesh(std::move(shape)), materials(std::move(slots)) {}
    MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)), materials{std::move(material)} {}

    MeshPtr mesh;
    // One for each of the mesh's slots. Slots beyond the list take its last; a slot whose material is null is hidden.
    std::vector<MaterialPtr> materials;
    bool castShadows = true;

    // A lighter mesh with the same slots, drawn from `farDistance` metres on. Optional.
    MeshPtr farMesh;
    float farDistance = 25;

    // The slot's material, first copied if it is not yet this renderer's own. Throws std::out_of_range without one.
    Material& OwnMaterial(std::size_t slot = 0);

    // The box around the mesh as it is drawn now, in the world. Empty without a mesh.
    virtual Bounds WorldBounds();

    void Submit(DrawList& list) override;

protected:
    // The model as seen from the list's camera, still to be placed. Its mesh is null when it is too far to be drawn.
    Model describe(const DrawList& list, const Bounds& bounds) const;

private:
    void followObject();

    std::vector<std::shared_ptr<Material>> ownMaterials_;

    // As it was last drawn, so that shadows of what stands still can be kept.
    MeshPtr placedMesh_;
    Mat4 placedAt_;
    Bounds localBounds_;
    Bounds worldBounds_;
    std::uint64_t placement_ = 0;
    double restsFrom_ = 0;
};

}  // namespace velmora
