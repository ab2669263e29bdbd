/*
 * Answers the rules' questions by searching World's collider index. Each query builds a cast or a
 * sphere, gives up early if that is invalid, brings the index up to date, and then tests the exact
 * shapes of the colliders whose layer is in the mask. Results go out as handles to colliders and
 * objects, and the fixtures stay inside.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/internal/World.h"

namespace velmora {
namespace {

using physics::Cast;
using physics::Fixture;
using physics::Impact;

// Every query gets the index through here, so that colliders changed since the last refresh are
// found where they are now.
physics::ColliderIndex& freshIndex() {
    physics::ColliderIndex& index = physics::World::Current().colliders;
    index.Refresh();
    return index;
}

RayHit toRayHit(const Cast& cast, const Fixture& fixture, const Impact& impact) {
    // The ray gives the centre of the sphere at the impact, and one radius against the normal lies
    // the contact. A sphere of radius 0.5 dropped from y = 10 onto a floor at 0 travels 9.5, and
    // its point is 0.5 - 0.5 = 0.
    return {cast.ray.At(impact.distance) - impact.normal * cast.radius, impact.normal, impact.distance,
            fixture.collider, fixture.collider.Owner()};
}

std::vector<const Fixture*> overlapping(Vec3 center, float radius, LayerMask mask) {
    std::vector<const Fixture*> found;
    const auto sphere = physics::Shape::Sphere(center, radius);
    if (!sphere.Exists()) return found;
    freshIndex().ForEachIn(sphere.bounds, physics::kEveryGroup, [&](const Fixture& fixture) {
        // The index has only compared bounds, so the shapes themselves still have to overlap.
        if (mask.Has(fixture.layer) && sphere.Overlaps(fixture.shape)) found.push_back(&fixture);
    });
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    // A ray is a sphere of radius zero.
    return SphereCast(origin, 0, direction, maxDistance, mask);
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    std::vector<RayHit> hits;
    const auto cast = Cast::Checked(origin, direction, maxDistance, 0);
    if (!cast) return hits;

    freshIndex().ForEachAlong(*cast, physics::kEveryGroup, [&](const Fixture& fixture) {
        if (!mask.Has(fixture.layer)) return;
        if (const auto impact = fixture.shape.Hit(*cast)) hits.push_back(toRayHit(*cast, fixture, *impact));
    });
    // The index visits colliders in its own order, not by distance. Hits at equal distances keep
    // the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          LayerMask mask) {
    const auto cast = Cast::Checked(origin, direction, maxDistance, radius);
    // An invalid cast ends here as no hit, without refreshing the index.
    const auto hit = cast ? freshIndex().FirstHit(*cast, physics::kEveryGroup, mask) : std::nullopt;
    if (!hit) return std::nullopt;
    return toRayHit(*cast, *hit->fixture, hit->impact);
}

bool Physics::OverlapsSphere(Vec3 center, float radius, LayerMask mask) {
    return !overlapping(center, radius, mask).empty();
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<const Fixture*> found = overlapping(center, radius, mask);
    // Sorting by id makes the result independent of how the index happens to be laid out.
    std::ranges::sort(found, {}, &Fixture::id);

    std::vector<Handle<Collider>> colliders;
    for (const Fixture* fixture : found) colliders.emplace_back(fixture->collider);
    return colliders;
}

void Physics::IgnoreCollisions(Layer a, Layer b, bool ignore) {
    // The index stores which layers do collide, hence the negation.
    physics::World::Current().colliders.SetLayersCollide(a, b, !ignore);
}

}  // namespace velmora
