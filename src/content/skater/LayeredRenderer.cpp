/*
 * Fits a garment's meshes to what is worn over it. Every Submit first calls Refit, which gathers
 * the covering garments and builds new meshes only when that list has changed. Hair and hats are
 * bent into a hood, and other garments lose their covered triangles. Each fit starts from the
 * whole meshes in garment_, so taking something off brings back what it hid.
 */
#include "content/skater/LayeredRenderer.h"

#include <algorithm>

#include "game/skater/SkaterEdit.h"

namespace velmora {
namespace {

// Keeps the triangles with a corner in view, and the vertices that they use.
Mesh withoutHidden(const Mesh& whole, const std::vector<bool>& isHidden) {
    constexpr std::uint32_t kUnused = ~0u;
    Mesh mesh;
    mesh.bones = whole.bones;
    std::vector<std::uint32_t> movedTo(whole.vertices.size(), kUnused);
    for (const auto& indices : whole.slots) {
        // A slot is added even if all its triangles go, so that slots keep matching the materials.
        auto& kept = mesh.slots.emplace_back();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::span corners(&indices[i], 3);
            // A triangle goes only when all three corners are hidden. Those across the edge of a
            // covering stay whole, so no gap opens along it.
            if (std::ranges::all_of(corners, [&](std::uint32_t corner) { return isHidden[corner]; })) continue;
            for (const std::uint32_t corner : corners) {
                // A vertex is copied at its first use and found again later. If 7, 9 and 12 are
                // the first corners kept, they become 0, 1 and 2, and a later triangle with 9 uses
                // 1.
                if (movedTo[corner] == kUnused) {
                    movedTo[corner] = static_cast<std::uint32_t>(mesh.vertices.size());
                    mesh.vertices.push_back(whole.vertices[corner]);
                    mesh.skin.push_back(whole.skin[corner]);
                }
                kept.push_back(movedTo[corner]);
            }
        }
    }
    return mesh;
}

}  // namespace

LayeredRenderer::LayeredRenderer(GarmentPtr garment) : garment_(std::move(garment)) {
    constexpr float kFarFrom = 14;  // m; the figure is then about a tenth of the screen high
    mesh = garment_->model.mesh;
    farMesh = garment_->model.distant;
    farDistance = kFarFrom;
    materials = garment_->model.materials;
}

void LayeredRenderer::Submit(DrawList& list) {
    Refit();
    SkinnedMeshRenderer::Submit(list);
}

void LayeredRenderer::Refit() {
    std::vector<GarmentPtr> over = garmentsOver();
    // Both lists start empty, so a garment with nothing over it keeps the meshes from the
    // constructor.
    if (over == fittedUnder_) return;
    // Must come before the two calls below, since fitted() reads this list.
    fittedUnder_ = std::move(over);
    mesh = fitted(garment_->model.mesh, garment_->places);
    farMesh = fitted(garment_->model.distant, garment_->distantPlaces);
}

std::vector<GarmentPtr> LayeredRenderer::garmentsOver() const {
    std::vector<GarmentPtr> over;
    SkaterEdit* wearer = Owner().GetInParents<SkaterEdit>();
    if (!wearer || (garment_->places.empty() && !garment_->goesInHood)) return over;

    for (const auto& [key, part] : wearer->GetSkins().DicSMRs) {
        const auto* other = dynamic_cast<const LayeredRenderer*>(part.Get());
        if (!other) continue;
        const Coverage& coverage = other->garment_->coverage;
        // The tier must be strictly higher, so a garment never hides itself or another of its own
        // tier.
        const bool hides = coverage.hides && coverage.tier > garment_->coverage.tier;
        // For hair and hats the tier doesn't count, only whether the other garment can tuck them
        // in.
        if (garment_->goesInHood ? coverage.tucks != nullptr : hides) over.push_back(other->garment_);
    }
    return over;
}

MeshPtr LayeredRenderer::fitted(const MeshPtr& whole, const std::vector<Place>& places) const {
    // With nothing over it the shared mesh is used as it is, without a copy. A missing mesh stays
    // null.
    if (!whole || fittedUnder_.empty()) return whole;
    if (garment_->goesInHood) {
        // Bends a copy, because the garment's own mesh is shared and needed whole for the next
        // fit. If several garments could tuck, the first one found does.
        auto tucked = std::make_shared<Mesh>(*whole);
        for (Vertex& vertex : tucked->vertices) vertex.position = fittedUnder_.front()->coverage.tucks(vertex.position);
        return tucked;
    }

    // One entry for each vertex, in the order of the mesh, because withoutHidden looks it up by
    // vertex index.
    std::vector<bool> isHidden;
    for (const Place& place : places) {
        isHidden.push_back(
            std::ranges::any_of(fittedUnder_, [&](const auto& over) { return over->coverage.hides(place); }));
    }
    return std::make_shared<const Mesh>(withoutHidden(*whole, isHidden));
}

}  // namespace velmora
