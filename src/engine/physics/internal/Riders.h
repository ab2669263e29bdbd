// Moves the riders. A frictionless sphere that doesn't turn needs no general solver: it advances in short strides, and
// after each is put back on whatever it has sunk into. docs/physics.md gives the reasons.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/Surroundings.h"

namespace velmora::physics {

class Riders {
public:
    explicit Riders(const ColliderIndex& colliders) : colliders_(colliders), surroundings_(colliders) {}

    // Leaves each rider's new position, velocity and travel in its state.
    void Step(std::span<BodyState* const> bodies);

private:
    struct Rider {
        BodyState* body;
        const Fixture* sphere;  // null when it has none, and falls through everything
        Vec3 center;
        Vec3 centerOffset;
    };

    static Rider pickUp(BodyState& body);
    void bump(Rider& first, Rider& second) const;
    void advance(Rider& rider);
    void gather(const Rider& rider, float reach);
    float settle(Rider& rider, Vec3 gained, float timeLeft);

    const ColliderIndex& colliders_;
    Surroundings surroundings_;
    std::vector<Rider> riders_;
};

}  // namespace velmora::physics
