/*
 * Keeps a list of overlapping pairs and turns its changes into calls to components. Update first
 * judges the known pairs again, then lets the changed fixtures search for new ones; Report makes
 * the calls afterwards. Update needs the index's list of changes and the bodies' travel, so both
 * must still be there when it runs.
 */
#include "engine/physics/internal/Triggers.h"

namespace velmora::physics {
namespace {

// Two static colliders share the null body, so they are ruled out as well.
bool canReport(const Fixture& a, const Fixture& b) {
    return a.body != b.body && (a.trigger || b.trigger);
}

bool hasChanged(const Fixture& fixture) {
    return fixture.changedSlot >= 0;
}

Vec3 travelOf(const Fixture& fixture) {
    return fixture.body ? fixture.body->travel : kZero;
}

// Covers the whole way that ended at these bounds: 0..1 after a travel of 3 becomes -3..1.
Bounds swept(Bounds bounds, Vec3 travel) {
    bounds.Add(Bounds{bounds.min - travel, bounds.max - travel});
    return bounds;
}

}  // namespace

void Triggers::Update(const ColliderIndex& colliders) {
    for (auto& [ids, overlap] : overlaps_) {
        // Has to read fresh before it is cleared. An ended pair stays in the map until Report,
        // which keeps this update from finding it anew.
        overlap.ended = !goesOn(overlap);
        overlap.fresh = false;
    }
    for (const Fixture* fixture : colliders.Changed()) {
        if (fixture && fixture->leaf) findOverlaps(colliders, *fixture);
    }
}

bool Triggers::goesOn(const Overlap& overlap) {
    // The fixture pointers are followed only once both colliders are known to be running.
    if (!isRunning(overlap)) return false;
    const Fixture& a = *overlap.firstFixture;
    const Fixture& b = *overlap.secondFixture;
    if (!overlap.fresh && !hasChanged(a) && !hasChanged(b)) return true;
    return canReport(a, b) && a.shape.Overlaps(b.shape);
}

void Triggers::findOverlaps(const ColliderIndex& colliders, const Fixture& fixture) {
    const Bounds region = swept(fixture.shape.bounds, travelOf(fixture));
    colliders.ForEachIn(region, fixture.trigger ? kEveryGroup : kTriggers, [&](const Fixture& other) {
        if (!canReport(fixture, other)) return;
        // Relative to the other, as if that had stood still at its final place.
        const Vec3 travel = travelOf(fixture) - travelOf(other);
        if (!Intersect(swept(fixture.shape.bounds, travel), other.shape.bounds)) return;

        // One order for the key, so that two changed fixtures that find each other make a single
        // entry.
        const auto [first, second] = fixture.id < other.id ? std::pair(&fixture, &other) : std::pair(&other, &fixture);
        const std::pair ids(first->id, second->id);
        if (overlaps_.contains(ids) || !fixture.shape.OverlappedOnTheWay(other.shape, travel)) return;
        overlaps_.emplace(ids, Overlap{first->collider, second->collider, first, second});
    });
}

// Handlers may switch off or destroy anything, but nothing is freed, and the list doesn't change, until they are done.
void Triggers::Report() {
    for (const auto& [ids, overlap] : overlaps_) {
        // A pair that never entered gets no exit. A collider that was merely switched off still
        // gets one.
        if (!overlap.ended || !overlap.entered || !overlap.first || !overlap.second) continue;
        if (overlap.first->IsDestroyed() || overlap.second->IsDestroyed()) continue;
        notify(overlap, "onTriggerExit", &Component::onTriggerExit);
    }
    std::erase_if(overlaps_, [](const auto& entry) { return entry.second.ended; });

    for (auto& [ids, overlap] : overlaps_) {
        // An exit handler, or an earlier enter handler, may have switched one off since Update.
        if (overlap.entered || !isRunning(overlap)) continue;
        overlap.entered = true;
        notify(overlap, "onTriggerEnter", &Component::onTriggerEnter);
    }
    for (const auto& [ids, overlap] : overlaps_) {
        if (overlap.entered && isRunning(overlap)) notify(overlap, "onTriggerStay", &Component::onTriggerStay);
    }
}

bool Triggers::isRunning(const Overlap& overlap) {
    return overlap.first && overlap.second && overlap.first->IsRunning() && overlap.second->IsRunning();
}

void Triggers::notify(const Overlap& overlap, std::string_view name, void (Component::*handler)(Collider&)) {
    Collider& first = *overlap.first;
    Collider& second = *overlap.second;
    first.Owner().Notify(name, [&](Component& component) { (component.*handler)(second); });
    second.Owner().Notify(name, [&](Component& component) { (component.*handler)(first); });
}

}  // namespace velmora::physics
