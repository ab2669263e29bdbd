#include "engine/physics/internal/JointConstraint.h"

#include "engine/physics/internal/Bullet.h"

namespace velmora::physics {
namespace {

constexpr int kRows = 9;                // three each for the anchor, the limits and the friction
constexpr float kAnchorMending = 0.4f;  // the share of an error that one sub-step takes away
constexpr float kLimitMending = 0.1f;
constexpr float kFastestMending = 4;  // rad/s, back from beyond a limit
constexpr float kFriction = 0.25f;    // N·m for each kg of the bone; it ends the swinging

// Writes the solver's rows, each of which asks for a speed of the bone against its parent.
class Rows {
public:
    explicit Rows(btTypedConstraint::btConstraintInfo2& info) : info_(info) {}

    void Move(Vec3 axis, Vec3 boneArm, Vec3 parentArm, float speed) {
        put(info_.m_J1linearAxis, axis);
        put(info_.m_J2linearAxis, -axis);
        finish(Cross(boneArm, axis), Cross(parentArm, axis), speed, -SIMD_INFINITY, SIMD_INFINITY);
    }

    void Turn(Vec3 axis, float speed, float leastImpulse, float mostImpulse) {
        finish(axis, axis, speed, leastImpulse, mostImpulse);
    }

private:
    void put(btScalar* column, Vec3 v) const { std::copy_n(&v.x, 3, column + at_); }

    void finish(Vec3 boneAxis, Vec3 parentAxis, float speed, float leastImpulse, float mostImpulse) {
        put(info_.m_J1angularAxis, boneAxis);
        put(info_.m_J2angularAxis, -parentAxis);
        info_.m_constraintError[at_] = speed;
        info_.m_lowerLimit[at_] = leastImpulse;
        info_.m_upperLimit[at_] = mostImpulse;
        at_ += info_.rowskip;
    }

    btTypedConstraint::btConstraintInfo2& info_;
    int at_ = 0;
};

// Holds an angle to its nearer limit. `gradient` is how the angle grows as the bone turns about the world's axes.
void limit(Rows& rows, float angle, AngleRange range, Vec3 gradient, float perSecond) {
    const float steepness = std::max(Length(gradient), 0.1f);
    const float side = Degrees(angle) < (range.min + range.max) / 2 ? 1 : -1;
    const float room = (side > 0 ? angle - Radians(range.min) : Radians(range.max) - angle) / steepness;
    const float speed = room > 0 ? -room * perSecond : std::min(-room * perSecond * kLimitMending, kFastestMending);
    rows.Turn(gradient * (side / steepness), speed, range.min == range.max ? -SIMD_INFINITY : 0, SIMD_INFINITY);
}

}  // namespace

Quat Mirrored(Quat turn, Vec3 scale) {
    const Vec3 flips = glm::sign(scale);
    return {turn.w, turn.x * flips.y * flips.z, turn.y * flips.x * flips.z, turn.z * flips.x * flips.y};
}

JointConstraint::JointConstraint(btRigidBody& bone, btRigidBody& parent, const Joint& joint, Vec3 anchor)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, bone, parent),
      anchorInBone_(bone.getWorldTransform().invXform(ToBullet(anchor))),
      anchorInParent_(parent.getWorldTransform().invXform(ToBullet(anchor))),
      rest_(joint.rest),
      scale_(joint.parent->WorldScale()),
      ranges_{joint.limits.twist, joint.limits.bend, joint.limits.spread} {
    const Vec3 along = Normalized(joint.limits.boneAxis);
    const Vec3 spread = Normalized(Cross(along, joint.limits.bendAxis));
    axes_ = Mat3(along, Cross(spread, along), spread);
}

// The turn from the rest pose is taken as a twist about the bone, and then a swing about an axis across it.
Vec3 JointConstraint::anglesAt(Quat bone, Quat parent) const {
    Quat turn = glm::conjugate(rest_) * Mirrored(glm::conjugate(parent) * bone, scale_);
    if (turn.w < 0) turn = -turn;
    const Vec3 v = Vec3(turn.x, turn.y, turn.z) * axes_;

    const float halfTwist = std::atan2(v.x, turn.w);
    const Quat swing = Quat(turn.w, v) * Quat(std::cos(halfTwist), -std::sin(halfTwist), 0, 0);
    const float sine = std::hypot(swing.y, swing.z);
    const float toAngle = sine > 1e-6f ? 2 * std::atan2(sine, swing.w) / sine : 2;
    return {2 * halfTwist, swing.y * toAngle, swing.z * toAngle};
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = kRows;
    info->nub = 0;
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
    constexpr float kNudge = 0.002f;  // rad
    const btTransform& bone = m_rbA.getWorldTransform();
    const btTransform& parent = m_rbB.getWorldTransform();
    const Quat boneRotation = FromBullet(bone.getRotation());
    const Quat parentRotation = FromBullet(parent.getRotation());
    const Vec3 angles = anglesAt(boneRotation, parentRotation);

    const Vec3 boneArm = FromBullet(bone.getBasis() * anchorInBone_);
    const Vec3 parentArm = FromBullet(parent.getBasis() * anchorInParent_);
    const Vec3 apart = FromBullet(parent.getOrigin() - bone.getOrigin()) + parentArm - boneArm;
    const float friction = kFriction * m_rbA.getMass() / info->fps;

    Rows rows(*info);
    const Mat3 world(1);
    Mat3 growth;
    for (int i = 0; i < 3; ++i) {
        growth[i] = (anglesAt(glm::angleAxis(kNudge, world[i]) * boneRotation, parentRotation) - angles) / kNudge;
        rows.Turn(world[i], 0, -friction, friction);
    }
    const Mat3 gradients = glm::transpose(growth);
    for (int i = 0; i < 3; ++i) limit(rows, angles[i], ranges_[std::size_t(i)], gradients[i], info->fps);
    for (int i = 0; i < 3; ++i) rows.Move(world[i], boneArm, parentArm, apart[i] * info->fps * kAnchorMending);
}

}  // namespace velmora::physics
