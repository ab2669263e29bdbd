// The launch's physics: the order of a step, and the bodies that take part in it.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/Riders.h"
#include "engine/physics/internal/Triggers.h"

namespace velmora::physics {

class LooseWorld;

class World : public Tracked {
public:
    static World& Current();

    World();
    ~World();

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void NoticeKinematicSwitch(BodyState& body);

    MeshTrees meshTrees;
    ColliderIndex colliders;

private:
    void step();
    void sortBodies();
    void stepLooseBodies();
    void moveObjects();
    void stopSimulating(BodyState& body);

    std::vector<BodyState*> simulated_;  // those that aren't kinematic
    Riders riders_{colliders};
    std::unique_ptr<LooseWorld> loose_;  // made when first needed
    Triggers triggers_;
    double frameTime_ = 0;
};

}  // namespace velmora::physics
