// The fixed solids near one body, and the contacts that a sphere has with them.
//
// The triangles of all the colliders are judged together. That is what hides seams: an edge that barely rises above a
// face under the sphere is no obstacle, whichever collider it belongs to.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/ColliderIndex.h"

namespace velmora::physics {

struct Contact {
    Vec3 point;     // on the solid
    Vec3 normal;    // out of it
    float gap = 0;  // negative when the sphere is sunk in
    bool onFace = false;
    const Fixture* fixture = nullptr;
};

class Surroundings {
public:
    static constexpr std::size_t kMostContacts = 4;
    static constexpr float kSeamHeight = 0.02f;  // m; a ledge lower than this is ridden over

    explicit Surroundings(const ColliderIndex& colliders) : colliders_(colliders) {}

    // Whether a fixed solid stops this part of a body.
    bool Blocks(const Fixture& solid, const BodyState& body, Layer layer) const;

    void Gather(const Bounds& region, const BodyState& body, Layer layer);

    // Those with a gap below `margin`, faces first and then nearest first; valid until the next call. `lastSupport`
    // hides seams like a face does, which carries the sphere over a crack.
    std::span<const Contact> ContactsOf(Vec3 center, float radius, float margin,
                                        const std::optional<Plane>& lastSupport = {});

    // As much of a move as keeps the point in front of every face.
    Vec3 Allowed(Vec3 from, Vec3 move) const;

private:
    struct Facet {
        Triangle triangle;
        Vec3 normal;
        const Fixture* fixture;
    };

    void touchFacet(const Facet& facet, Vec3 center, float radius, float margin);
    void touchVolume(const Fixture& fixture, Vec3 center, float radius, float margin);
    void dropHiddenContacts(const std::optional<Plane>& lastSupport);

    const ColliderIndex& colliders_;
    std::vector<Facet> facets_;
    std::vector<const Fixture*> volumes_;  // those that have an inside
    std::vector<Contact> contacts_;
};

}  // namespace velmora::physics
