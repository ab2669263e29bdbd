/*
 * Runs the physics step and keeps the list of bodies that it moves. A step brings the colliders up
 * to date, moves the bodies, writes the results to their objects and then handles the triggers.
 * Bodies join and leave the list through Add, Remove and NoticeKinematicSwitch.
 */
#include "engine/physics/internal/World.h"

#include "engine/core/Launch.h"
#include "engine/physics/internal/LooseWorld.h"
#include "engine/scene/FrameLoop.h"

namespace velmora::physics {

World& World::Current() {
    return Launch::Current().Service<World>();
}

World::World() {
    FrameLoop& loop = FrameLoop::Current();
    loop.simulate.Add(this, &World::step);
    loop.poll.Add(this, [this] { frameTime_ = FrameTiming::Current().now; });
}

// Defined here, where LooseWorld is a complete type, as unique_ptr needs in order to delete it.
World::~World() = default;

void World::Add(BodyState& body) {
    colliders.Add(body);
    NoticeKinematicSwitch(body);
}

void World::Remove(BodyState& body) {
    stopSimulating(body);
    colliders.Remove(body);
}

// A body that isn't kinematic is added without a search for duplicates, so call this only when it
// is not in simulated_ yet.
void World::NoticeKinematicSwitch(BodyState& body) {
    for (Fixture* fixture : body.fixtures) colliders.MarkStale(*fixture);
    if (body.options.kinematic) return stopSimulating(body);
    body.displaced = true;
    simulated_.push_back(&body);
}

void World::stopSimulating(BodyState& body) {
    std::erase(simulated_, &body);
    LooseWorld::Release(body);
    // Triggers sweep along travel, so an old value would make a stopped body seem to move still.
    body.travel = kZero;
    body.rider = {};
}

void World::step() {
    colliders.Refresh();
    colliders.MeasureMotion(frameTime_);
    sortBodies();

    stepLooseBodies();
    riders_.Step(simulated_);
    moveObjects();

    triggers_.Update(colliders);
    // Update reads the changes, so they are forgotten only after it. Report comes last, which
    // leaves the changes that handlers make for the next step.
    colliders.ForgetChanges();
    triggers_.Report();
}

// Parents first, since moving one moves its children; then by age.
void World::sortBodies() {
    for (BodyState* body : simulated_) {
        if (!body->displaced) continue;
        body->depth = 0;
        for (const Object* above = body->Owner().Parent(); above; above = above->Parent()) ++body->depth;
        // Ends on the topmost body above, or on the body itself when there is none. Surroundings
        // uses it to tell a body's own solids.
        for (const BodyState* above = body; above; above = colliders.BodyOf(above->Owner().Parent())) {
            body->family = above;
        }
    }
    const auto order = [](const BodyState* body) { return std::pair(body->depth, body->id); };
    if (!std::ranges::is_sorted(simulated_, {}, order)) std::ranges::sort(simulated_, {}, order);
}

void World::stepLooseBodies() {
    if (std::ranges::all_of(simulated_, [](const BodyState* body) { return body->options.rider; })) {
        if (loose_) loose_->Clear();
        return;
    }
    if (!loose_) loose_ = std::make_unique<LooseWorld>(colliders);
    loose_->Step(simulated_);
}

void World::moveObjects() {
    for (BodyState* body : simulated_) {
        Object& object = body->Owner();
        if (body->options.rider) {
            // A position that isn't finite is dropped, and the rider's is then read back from
            // where its object stands.
            if (IsFinite(body->position)) object.SetPosition(body->position);
            body->rider.position = object.Position();
        } else if (body->loose && (!body->asleep || body->displaced)) {
            // A bone keeps its place on its parent, so that a hard knock never shows as a stretched limb.
            if (!body->loose->joint) object.SetPosition(body->position);
            if (!body->options.frozenRotation) object.SetRotation(body->rotation);
        }
        object.WorldMatrix();  // there is no notice of the next move until the pose has been read
    }

    colliders.Refresh();
    for (BodyState* body : simulated_) {
        body->force = kZero;
        body->displaced = body->roused = false;
    }
}

}  // namespace velmora::physics
