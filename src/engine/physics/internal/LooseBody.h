// A body as Bullet knows it, built from the colliders as they stand. It is built anew whenever the rules move or
// reshape the body. A rider has one too: a stand-in that shoves loose bodies and is slowed by them.
#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/JointConstraint.h"

namespace velmora::physics {

class LooseBody {
public:
    // Towards fixed solids, a body is a cluster of spheres.
    struct Feeler {
        Vec3 center;  // from the centre of mass, along the body's axes
        float radius = 0;
    };

    struct Touch {
        btPersistentManifold* manifold;
        std::size_t feeler;
    };

    explicit LooseBody(BodyState& body);

    // Hands the rules' changes to Bullet, and takes its outcome back.
    void BeginStep();
    void EndStep();

    Vec3 Center() const;

    BodyState* state;  // null once it is on its way out
    bool isStandIn;
    Layer layer = Layer::Default;
    float friction = 0;
    float bounce = 0;
    std::vector<Feeler> feelers;
    float reach = 0;  // of the furthest feeler

    std::unique_ptr<btRigidBody> rigid;
    std::vector<Touch> touches;
    std::unique_ptr<JointConstraint> joint;
    LooseBody* parent = nullptr;  // at the other end of the joint

private:
    void addRound(const Capsule& capsule);
    void addBox(const Mat4& fromUnitCube);
    void addPart(std::unique_ptr<btCollisionShape> part, Vec3 center, Quat rotation);
    void makeRigid(const btTransform& pose);

    Vec3 centerOfMass_;  // from the object, along its axes
    Vec3 start_;         // the centre when the step began
    std::vector<std::unique_ptr<btCollisionShape>> parts_;
    btCompoundShape compound_{/*enableDynamicAabbTree=*/false};
};

}  // namespace velmora::physics
