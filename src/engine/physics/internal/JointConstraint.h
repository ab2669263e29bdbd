// A ragdoll's joint, for Bullet's solver. Bullet's own joints either have symmetric limits or measure Euler angles,
// which lock at 90 degrees, and they snap back violently from a pose outside their limits.
#pragma once

#include <array>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/internal/BodyState.h"

namespace velmora::physics {

// The same turn, seen in the mirrors of the negative axes of `scale`. It is its own inverse.
Quat Mirrored(Quat turn, Vec3 scale);

class JointConstraint final : public btTypedConstraint {
public:
    // Joins the two at the point `anchor` of the world, as they stand now.
    JointConstraint(btRigidBody& bone, btRigidBody& parent, const Joint& joint, Vec3 anchor);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    // Twist, bend and spread, in radians.
    Vec3 anglesAt(Quat bone, Quat parent) const;

    btVector3 anchorInBone_;
    btVector3 anchorInParent_;
    Quat rest_;
    Vec3 scale_;
    Mat3 axes_;
    std::array<AngleRange, 3> ranges_;
};

}  // namespace velmora::physics
