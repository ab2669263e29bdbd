// Lets the simulation move an object. Its shape is every collider at or below it that has no nearer body.
// Setting the object's position or rotation, or its parent's, teleports the body and keeps its velocity.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

namespace physics {
struct BodyState;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0};  // m/s²

struct BodyOptions {
    float mass = 1;             // kg
    float drag = 0;             // the share of the velocity lost in a second
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool gravity = true;
    // Moved by the rules alone. It pushes other bodies, has no velocity and takes no forces.
    bool kinematic = false;
    // Contacts don't turn it.
    bool frozenRotation = false;
    // A frictionless sphere (its first solid SphereCollider) that glides over seams and keeps its speed round curves.
    // It never sleeps and only the rules turn it. When they tilt it a little without moving it, it pivots about the
    // sphere's centre.
    bool rider = false;
};

class Body final : public Component {
public:
    explicit Body(const BodyOptions& options = {});
    ~Body() override;

    Vec3 Velocity() const;
    float Speed() const { return Length(Velocity()); }
    // Radians a second, about the world's axes.
    Vec3 AngularVelocity() const;

    // These three ignore a value that is not finite.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);
    // In newtons. It acts throughout the next step and is then cleared.
    void AddForce(Vec3 force);

    bool IsKinematic() const;
    // Becoming kinematic stops the body.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const;
    void SetUseGravity(bool gravity);
    float Mass() const;
    void SetDrag(float drag);

    // It has come to rest, and costs nothing until something disturbs it.
    bool IsAsleep() const;

    void onEnable() override;
    void onDisable() override;
    void onPlacementChanged() override;

private:
    friend class RagdollJoint;

    std::unique_ptr<physics::BodyState> state_;
};

}  // namespace velmora
