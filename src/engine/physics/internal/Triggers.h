// Keeps track of what overlaps each trigger, and makes the enter, stay and exit calls. Only colliders that have
// changed look for new overlaps, so whatever stands still is free.
#pragma once

#include <map>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderIndex.h"

namespace velmora::physics {

class Triggers {
public:
    // Looks at the changed colliders. No handler runs.
    void Update(const ColliderIndex& colliders);
    // All the exits, then the entries, then the stays; each in the order of the colliders' age.
    void Report();

private:
    struct Overlap {
        Handle<Collider> first;
        Handle<Collider> second;
        const Fixture* firstFixture;
        const Fixture* secondFixture;
        bool fresh = true;  // found by the last sweep, and perhaps already left behind
        bool entered = false;
        bool ended = false;
    };

    static bool goesOn(const Overlap& overlap);
    static bool isRunning(const Overlap& overlap);
    static void notify(const Overlap& overlap, std::string_view name, void (Component::*handler)(Collider&));
    void findOverlaps(const ColliderIndex& colliders, const Fixture& fixture);

    std::map<std::pair<std::uint64_t, std::uint64_t>, Overlap> overlaps_;  // by the two ids, lower first
};

}  // namespace velmora::physics
