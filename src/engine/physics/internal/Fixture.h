// The simulation's side of a Collider.
#pragma once

#include <cstdint>

#include "engine/physics/internal/Shape.h"
#include "engine/scene/Layer.h"

struct btDbvtNode;

namespace velmora {
class Collider;
}

namespace velmora::physics {

struct BodyState;
class ColliderIndex;

// Colliders are kept in four groups, so that a search skips the kinds it has no use for. Static and kinematic
// colliders are "fixed": the simulation doesn't move them.
enum Group : unsigned { kFixedSolids = 1, kFreeSolids = 2, kFixedTriggers = 4, kFreeTriggers = 8 };
inline constexpr unsigned kTriggers = kFixedTriggers | kFreeTriggers;
inline constexpr unsigned kEveryGroup = kFixedSolids | kFreeSolids | kTriggers;

struct Fixture {
    explicit Fixture(Collider& owner) : collider(owner) {}

    // How fast the rules are moving this point of a fixed solid.
    Vec3 VelocityAt(Vec3 point) const {
        constexpr float kFastest = 100;  // m/s; any more is a teleport
        if (!moving) return kZero;
        const Vec3 velocity = TransformPoint(motion, point);
        return LengthSquared(velocity) < kFastest * kFastest ? velocity : kZero;
    }

    Collider& collider;
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;

    // As of the index's last refresh.
    std::uint64_t id = 0;  // in order of first use: whatever needs an order takes this one
    Layer layer = Layer::Default;
    BodyState* body = nullptr;
    Shape shape;

    // The index's own notes.
    ColliderIndex* index = nullptr;  // null while the collider isn't running
    btDbvtNode* leaf = nullptr;      // null while it has no shape
    Group group = kFixedSolids;
    int staleSlot = -1;
    int changedSlot = -1;

    // Motion given by the rules.
    bool movedInStep = false;  // rather than in a frame
    bool moving = false;
    double movedAt = -kInfinity;
    Mat4 placement;
    Mat4 lastPlacement;  // at `movedAt`
    Mat4 motion;         // from a point to its velocity
};

}  // namespace velmora::physics
