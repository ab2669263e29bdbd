// Questions put to the colliders of the scene, as they stand at this moment.
//
// Triggers count. A ray or cast passes over a collider that it starts inside, and over the back of a mesh. A direction
// may have any length; one that is zero or not finite hits nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace velmora {

struct RayHit {
    Vec3 point;  // on the collider
    Vec3 normal;
    float distance = 0;  // that the ray, or the centre of the sphere, travelled
    Handle<Collider> collider;
    Handle<Object> object;  // the collider's
};

struct Physics {
    static constexpr LayerMask kQueried = LayerMask::AllBut({Layer::NoQueries});

    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                         LayerMask mask = kQueried);
    // One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                          LayerMask mask = kQueried);
    static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                            LayerMask mask = kQueried);

    static bool OverlapsSphere(Vec3 center, float radius, LayerMask mask = kQueried);
    // Oldest first.
    static std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kQueried);

    // Lets the solid colliders of two layers pass through each other, for the rest of the launch. Triggers still
    // report.
    static void IgnoreCollisions(Layer a, Layer b, bool ignore = true);
};

}  // namespace velmora
