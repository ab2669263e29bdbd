/*
 * Files fixtures in four bounding-box trees, one for each group, and puts off the work of a change
 * until Refresh. MarkStale only queues a fixture; Refresh reads its layer, placement, shape and
 * body afresh, moves its leaf and lists it as changed. MeasureMotion turns that list into
 * velocities, so it belongs after Refresh and before ForgetChanges. Searches don't refresh by
 * themselves. The trees and lists hold raw pointers, so a fixture must be removed before it dies.
 */
#include "engine/physics/internal/ColliderIndex.h"

#include <bit>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/physics/Collider.h"

namespace velmora::physics {
namespace {

void enlist(std::vector<Fixture*>& list, Fixture& fixture, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(list.size());
    list.push_back(&fixture);
}

// `slot` is the fixture's place in the list, or -1. A null is left there, because closing the gap
// would make the other fixtures' slots wrong; whoever walks the list skips nulls.
void strike(std::vector<Fixture*>& list, int& slot) {
    if (slot >= 0) list[static_cast<std::size_t>(std::exchange(slot, -1))] = nullptr;
}

Group groupOf(const Fixture& fixture) {
    const bool free = fixture.body && !fixture.body->options.kinematic;
    if (fixture.trigger) return free ? kFreeTriggers : kFixedTriggers;
    return free ? kFreeSolids : kFixedSolids;
}

}  // namespace

void ColliderIndex::Add(Fixture& fixture) {
    if (fixture.id == 0) fixture.id = ++lastId_;
    fixture.index = this;
    // Makes the first elapsed time infinite, so that appearing somewhere doesn't count as a move.
    fixture.movedAt = -kInfinity;
    MarkStale(fixture);
}

void ColliderIndex::Remove(Fixture& fixture) {
    if (!fixture.index) return;
    rouseBodiesNear(fixture);
    unfile(fixture);
    assign(fixture, nullptr);
    strike(stale_, fixture.staleSlot);
    strike(changed_, fixture.changedSlot);
    fixture.moving = false;
    fixture.index = nullptr;
}

void ColliderIndex::MarkStale(Fixture& fixture) {
    fixture.movedInStep = timing_.inStep;
    enlist(stale_, fixture, fixture.staleSlot);
}

void ColliderIndex::Add(BodyState& body) {
    body.id = ++lastId_;
    bodies_[&body.Owner()] = &body;
    for (Collider* collider : body.Owner().GetAllInChildren<Collider>()) collider->noticeChange();
}

void ColliderIndex::Remove(BodyState& body) {
    // Erased first, so that a refresh finds the next body up, if there is one. The leaves go at
    // once, and searches miss these colliders until then.
    bodies_.erase(&body.Owner());
    for (Fixture* fixture : std::exchange(body.fixtures, {})) {
        unfile(*fixture);
        fixture->body = nullptr;
        MarkStale(*fixture);
    }
}

BodyState* ColliderIndex::BodyOf(const Object* object) const {
    for (; object; object = object->Parent()) {
        if (const auto found = bodies_.find(object); found != bodies_.end()) return found->second;
    }
    return nullptr;
}

void ColliderIndex::Refresh() {
    if (stale_.empty()) return;
    for (Fixture* fixture : stale_) {
        if (fixture) refresh(*fixture);
    }
    stale_.clear();

    // A park arrives row by row, and trees grown in that order are lopsided.
    constexpr int kManyFiled = 64;
    constexpr int kBottomUpLeaves = 4;  // Bullet's bottom-up pass takes cubic time
    // Filings are counted over all groups: with 1000 fixed solids a rebuild waits for 250 of them,
    // with 100 for 64.
    if (filedSinceBalancing_ < std::max(kManyFiled, treeOf(kFixedSolids).m_leaves / 4)) return;
    filedSinceBalancing_ = 0;
    for (const Group group : {kFixedSolids, kFixedTriggers}) treeOf(group).optimizeTopDown(kBottomUpLeaves);
}

void ColliderIndex::refresh(Fixture& fixture) {
    const Object& object = fixture.collider.Owner();
    fixture.staleSlot = -1;
    enlist(changed_, fixture, fixture.changedSlot);
    // The leaf, group and bounds are still the old ones, so this wakes what rested on the solid
    // where it was. The call at the end wakes what it has come to.
    rouseBodiesNear(fixture);

    fixture.layer = object.GetLayer();
    fixture.placement = object.WorldMatrix();
    // Moves the origin to the collider's centre: an unturned, unscaled object at (10, 0, 0) with
    // the centre (0, 1, 0) gives (10, 1, 0).
    fixture.placement[3] = fixture.placement * Vec4(fixture.collider.Center(), 1);
    fixture.shape = fixture.collider.shapeAt(fixture.placement);
    assign(fixture, BodyOf(&object));
    // `group` is still the old one here, so a solid that has just become a trigger displaces its
    // body too.
    if (fixture.body && (!fixture.trigger || fixture.group == kFreeSolids)) fixture.body->displaced = true;

    file(fixture);
    rouseBodiesNear(fixture);
}

void ColliderIndex::assign(Fixture& fixture, BodyState* body) {
    if (body == fixture.body) return;
    if (fixture.body) {
        std::erase(fixture.body->fixtures, &fixture);
        fixture.body->displaced = true;
    }
    fixture.body = body;
    if (body) body->fixtures.insert(std::ranges::upper_bound(body->fixtures, fixture.id, {}, &Fixture::id), &fixture);
}

void ColliderIndex::file(Fixture& fixture) {
    constexpr float kRoomToMove = 0.25f;  // m around a moving collider, so that the tree needn't change every step
    const Group group = groupOf(fixture);
    // unfile finds the tree through the old group, so it must run before the new one is stored.
    if (group != fixture.group || !fixture.shape.Exists()) unfile(fixture);
    fixture.group = group;
    if (!fixture.shape.Exists()) return;

    auto volume = btDbvtVolume::FromMM(ToBullet(fixture.shape.bounds.min), ToBullet(fixture.shape.bounds.max));
    if (fixture.leaf) {
        const Vec3 ahead = fixture.body ? fixture.body->velocity * (4 * Time::kStep) : kZero;
        // Bullet leaves the tree alone while the old, roomier box still holds the new one. A
        // search may thus visit fixtures that its region doesn't touch.
        treeOf(group).update(fixture.leaf, volume, ToBullet(ahead), kRoomToMove);
    } else {
        fixture.leaf = treeOf(group).insert(volume, &fixture);
        ++filedSinceBalancing_;
    }
}

void ColliderIndex::unfile(Fixture& fixture) {
    if (fixture.leaf) treeOf(fixture.group).remove(std::exchange(fixture.leaf, nullptr));
}

void ColliderIndex::rouseBodiesNear(const Fixture& fixture) {
    constexpr float kResting = 0.05f;  // m
    if (!fixture.leaf || fixture.group != kFixedSolids) return;
    ForEachIn(Grown(fixture.shape.bounds, kResting), kFreeSolids, [](Fixture& near) {
        if (near.body) near.body->roused = true;
    });
}

void ColliderIndex::ForgetChanges() {
    for (Fixture* fixture : changed_) {
        if (!fixture) continue;
        fixture->changedSlot = -1;
        fixture->moving = false;
    }
    changed_.clear();
}

// Frames and steps don't keep pace, so a move is divided by the time since the move before. A move out of the blue has
// no speed: it only puts the collider somewhere else.
void ColliderIndex::MeasureMotion(double frameTime) {
    constexpr double kLongestPause = 0.1;  // s
    for (Fixture* fixture : changed_) {
        if (!fixture || fixture->group != kFixedSolids) continue;
        const double time = fixture->movedInStep ? timing_.now : frameTime;
        const double elapsed = time - std::exchange(fixture->movedAt, time);
        const Mat4 last = std::exchange(fixture->lastPlacement, fixture->placement);

        fixture->moving = elapsed > 0 && elapsed < kLongestPause && last != fixture->placement;
        if (!fixture->moving) continue;
        // The inverse takes a world point back into the collider, and the difference of the
        // placements tells how far it came: 0.1 m in 0.02 s is 5 m/s.
        fixture->motion = (fixture->placement - last) * glm::affineInverse(fixture->placement) / float(elapsed);
    }
}

void ColliderIndex::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Stored the other way round, so that layers collide until told otherwise. Both orders are set
    // because LayersCollide looks up just one.
    passes_[std::size_t(a)][std::size_t(b)] = !collide;
    passes_[std::size_t(b)][std::size_t(a)] = !collide;
}

std::optional<ColliderIndex::Hit> ColliderIndex::FirstHit(Cast cast, unsigned groups, LayerMask mask) const {
    std::optional<Hit> first;
    ForEachAlong(cast, groups, [&](const Fixture& fixture) {
        const auto impact = mask.Has(fixture.layer) ? fixture.shape.Hit(cast) : std::nullopt;
        if (!impact) return;
        first = {&fixture, *impact};
        // The search reads this length as it goes, so boxes farther off are skipped. A later hit
        // replaces the earlier one uncompared, which relies on Shape::Hit keeping to the length.
        cast.length = impact->distance;
    });
    return first;
}

btDbvt& ColliderIndex::treeOf(Group group) {
    return trees_[static_cast<std::size_t>(std::countr_zero(unsigned{group}))];
}

}  // namespace velmora::physics
