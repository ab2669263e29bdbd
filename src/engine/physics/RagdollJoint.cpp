/*
 * Finds the two bodies and the rest pose once, at creation, then places the joint in the lower
 * body's state while enabled and takes it out when disabled.
 */
#include "engine/physics/RagdollJoint.h"

#include <stdexcept>

#include "engine/physics/internal/JointConstraint.h"
#include "engine/physics/internal/World.h"

namespace velmora {

void RagdollJoint::onCreate() {
    Body& body = Owner().Require<Body>();
    // Starts from the parent, because GetInParents would otherwise find this object's own body.
    parent_ = Owner().Parent() ? Owner().Parent()->GetInParents<Body>() : nullptr;
    if (!parent_) throw std::logic_error("the joint of " + Owner().name + " has no body above it");

    body_ = body;
    const Object& above = parent_->Owner();
    rest_ = physics::Mirrored(glm::conjugate(above.Rotation()) * Owner().Rotation(), above.WorldScale());
}

void RagdollJoint::onEnable() {
    // Empty if onCreate threw before setting it.
    if (!body_) return;
    body_->state_->joint = physics::Joint{limits_, rest_, &parent_->Owner()};
    body_->state_->displaced = true;
}

void RagdollJoint::onDisable() {
    if (!body_) return;
    body_->state_->joint.reset();
    body_->state_->displaced = true;
}

}  // namespace velmora
