// The simulation's side of a Body.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/internal/Fixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace velmora::physics {

class LooseBody;

inline Vec3 WithinTopSpeed(Vec3 velocity) {
    constexpr float kTopSpeed = 500;  // m/s along each axis; it bounds the work of a step
    return glm::clamp(velocity, -kTopSpeed, kTopSpeed);
}

inline Vec3 AfterDrag(Vec3 velocity, float drag) {
    return velocity * Clamp01(1 - drag * Time::kStep);
}

struct Joint {
    JointLimits limits;
    Quat rest;  // of the bone in its parent's space, unmirrored
    Handle<Object> parent;
};

struct Plane {
    Vec3 point;
    Vec3 normal;
};

// What a rider remembers of the step before.
struct RiderMemory {
    Vec3 position;
    Vec3 centerOffset;  // from the object to the sphere's centre; zero when unknown
    std::optional<Plane> support;
};

struct BodyState {
    BodyState(Body& owner, const BodyOptions& bodyOptions) : body(owner), options(bodyOptions) {}

    Object& Owner() const { return body.Owner(); }
    Vec3 Acceleration() const {
        return WithinTopSpeed(force / options.mass * Time::kStep) / Time::kStep + (options.gravity ? kGravity : kZero);
    }

    // The sphere that a rider rides on; null when it has none.
    const Fixture* RidingSphere() const {
        for (const Fixture* fixture : fixtures) {
            if (!fixture->trigger && fixture->shape.IsSphere()) return fixture;
        }
        return nullptr;
    }

    Body& body;
    BodyOptions options;
    std::optional<Joint> joint;
    std::vector<Fixture*> fixtures;

    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;

    bool displaced = true;  // the rules have moved or reshaped it since the last step
    bool roused = false;    // they have pushed it, or changed what it rests on
    bool asleep = false;

    // The outcome of a step.
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 travel;

    std::uint64_t id = 0;
    int depth = 0;                      // how many ancestors its object has
    const BodyState* family = nullptr;  // the topmost body at or above it; bodies of one family don't collide
    RiderMemory rider;
    LooseBody* loose = nullptr;
};

}  // namespace velmora::physics
