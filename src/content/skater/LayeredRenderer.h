// Draws the skin or a garment without what the skater's other garments cover. Nothing can show through where nothing
// is drawn, and a dressed figure costs little more than a bare one.
#pragma once

#include <memory>
#include <vector>

#include "content/skater/clothes/Clothes.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace velmora {

struct Garment {
    WearModel model;
    // One for each vertex of the two meshes; empty for what is never covered.
    std::vector<Place> places = {};
    std::vector<Place> distantPlaces = {};
    Coverage coverage = {};
    bool goesInHood = false;
};
using GarmentPtr = std::shared_ptr<const Garment>;

class LayeredRenderer : public SkinnedMeshRenderer {
public:
    explicit LayeredRenderer(GarmentPtr garment);

    // Brings the meshes in line with what is worn now. Drawing does it too.
    void Refit();

    void Submit(DrawList& list) override;

private:
    std::vector<GarmentPtr> garmentsOver() const;
    MeshPtr fitted(const MeshPtr& whole, const std::vector<Place>& places) const;

    GarmentPtr garment_;
    std::vector<GarmentPtr> fittedUnder_;
};

}  // namespace velmora
