// Bullet's world, for the bodies that tumble: balls and ragdolls. It holds nothing else. Their contacts with the fixed
// solids come from Surroundings, so a park costs Bullet nothing.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/internal/LooseBody.h"
#include "engine/physics/internal/Surroundings.h"

namespace velmora::physics {

class LooseWorld final : private btOverlapFilterCallback {
public:
    explicit LooseWorld(const ColliderIndex& colliders);
    ~LooseWorld() override;

    // Leaves the outcome in each loose body's state, and changes the velocity of the riders that ran into one.
    void Step(std::span<BodyState* const> bodies);
    // Lets go of every body.
    void Clear();
    // Lets go of a body's state at once. The rest goes in the next step.
    static void Release(BodyState& body);

private:
    class Dynamics final : public btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}  // the carriers are given their velocities
        void synchronizeMotionStates() override {}
    };

    // What a contact pushed with a sub-step ago, for the solver to start from.
    struct Push {
        std::size_t feeler;
        Vec3 normal;
        float impulse;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    void admit(std::span<BodyState* const> bodies);
    void removeReleased();
    void join(LooseBody& bone);
    void findContacts(LooseBody& body, float seconds);
    void pullThroughSurfaces(LooseBody& bone, float seconds);
    void addContact(LooseBody& body, std::size_t feeler, Vec3 onBody, const Contact& contact, float seconds);
    void dropContacts(LooseBody& body);
    btRigidBody& carrierAt(Vec3 velocity);

    const ColliderIndex& colliders_;
    Surroundings surroundings_;
    std::vector<Push> pushes_;

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;

    // The other party to a contact with a fixed solid: the ground, or a carrier when the solid is moving.
    btEmptyShape noShape_;
    btRigidBody ground_{0, nullptr, &noShape_};
    std::vector<std::unique_ptr<btRigidBody>> carriers_;
    std::size_t carriersInUse_ = 0;

    std::vector<std::unique_ptr<LooseBody>> bodies_;
    Dynamics dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace velmora::physics
