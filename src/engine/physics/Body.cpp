/*
 * Checks what the rules ask of a body and writes it into the BodyState that it owns, which World
 * is given while the body is enabled. Nothing moves here: the setters leave values and the flags
 * `roused` and `displaced` behind for the simulation to act on.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/physics/internal/World.h"

namespace velmora {

using physics::World;

Body::Body(const BodyOptions& options) : state_(std::make_unique<physics::BodyState>(*this, options)) {
    constexpr float kLightest = 0.001f;  // kg
    // Acceleration divides the force by the mass, so it must never be zero or negative.
    state_->options.mass = std::max(kLightest, options.mass);
    state_->options.frozenRotation |= options.rider;
}

Body::~Body() = default;

Vec3 Body::Velocity() const {
    return state_->velocity;
}

Vec3 Body::AngularVelocity() const {
    return state_->angularVelocity;
}

void Body::SetVelocity(Vec3 velocity) {
    if (IsKinematic() || !IsFinite(velocity)) return;
    state_->velocity = physics::WithinTopSpeed(velocity);
    state_->roused = true;
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (IsKinematic() || state_->options.frozenRotation || !IsFinite(velocity)) return;
    state_->angularVelocity = physics::WithinTopSpeed(velocity);
    state_->roused = true;
}

void Body::AddForce(Vec3 force) {
    // Tests the sum, because two finite forces can still add up to infinity.
    if (IsKinematic() || !IsFinite(state_->force + force)) return;
    state_->force += force;
    state_->roused = true;
}

bool Body::IsKinematic() const {
    return state_->options.kinematic;
}

void Body::SetKinematic(bool kinematic) {
    // Without this, repeating the current setting would wipe the velocity of a moving body.
    if (kinematic == IsKinematic()) return;
    state_->options.kinematic = kinematic;
    state_->velocity = state_->angularVelocity = state_->force = kZero;
    // World holds only the bodies that are enabled, so the others have nothing to report.
    if (IsRunning()) World::Current().NoticeKinematicSwitch(*state_);
}

bool Body::UsesGravity() const {
    return state_->options.gravity;
}

void Body::SetUseGravity(bool gravity) {
    // Must come before the assignment below, which would make the two values equal.
    state_->roused |= gravity != UsesGravity();
    state_->options.gravity = gravity;
}

float Body::Mass() const {
    return state_->options.mass;
}

void Body::SetDrag(float drag) {
    state_->options.drag = drag;
}

bool Body::IsAsleep() const {
    return state_->asleep;
}

void Body::onEnable() {
    World::Current().Add(*state_);
}

void Body::onDisable() {
    World::Current().Remove(*state_);
}

void Body::onPlacementChanged() {
    state_->displaced = true;
}

}  // namespace velmora
