// Everything that one kind of jib is made of, and the draft in which the shapes of this folder draw it.
//
// Metres, at scale 1, with the origin on the ground. A ramp is entered from -z and rises towards +z; a rail lies along
// z.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Layer.h"
#include "game/skater/GrindType.h"

namespace velmora {

class Object;

struct GrindLine {
    std::string name;
    GrindType type;
    Vec3 from;  // where the wheels' underside goes
    Vec3 to;
};

// A piece with a material of its own, which the player can't change.
struct JibDetail {
    MeshPtr mesh;
    MaterialPtr material;
};

struct JibDraft {
    MeshBuilder look{Mapping::Metres};  // a slot for each material
    MeshBuilder solid;                  // what is ridden: finer on curves, and without trimmings
    MeshBuilder runPlate;               // what is walked on in place of stairs

    std::vector<MaterialPtr> materials;  // the bank, rail or container material, then the edge's or the rail's
    std::vector<JibDetail> details;
    std::vector<GrindLine> grinds;
    bool isThin = false;  // it needs a fatter collider for a finger to pick it by
    Layer layer = Layer::Default;
    std::function<void(Object&)> finish;  // adds whatever else it has

    // Adds the line as "col", "col (1)", "col (2)" and so on.
    void AddGrind(GrindType type, Vec3 from, Vec3 to);
    // A box that is both seen and solid.
    void AddBox(Vec3 center, Vec3 size);
};

class JibModel {
public:
    explicit JibModel(JibDraft draft);

    const Bounds& GetBounds() const { return bounds_; }
    // A section's parts are picked together, by the section's own collider.
    void BuildOn(Object& object, bool isSectionPart) const;

private:
    JibDraft parts_;
    MeshPtr look_, solid_, runPlate_;
    Bounds bounds_;
};

}  // namespace velmora
