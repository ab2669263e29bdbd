// Hangs its object's body from the nearest body above it, at the object's origin. It acts while neither of the two is
// kinematic, and costs nothing otherwise. The pose that the bones have when it is created is the rest pose.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Body;

// Degrees from the rest pose, signed as in AngleAxis. Keep within 160 either way.
struct AngleRange {
    float min = 0;
    float max = 0;
};

// The axes are in the bone's own space. A bone that starts outside its ranges is eased back into them.
struct JointLimits {
    Vec3 boneAxis = kUp;     // along the bone
    Vec3 bendAxis = kRight;  // across it
    AngleRange bend;         // about bendAxis
    AngleRange spread;       // about Cross(boneAxis, bendAxis)
    AngleRange twist;        // about boneAxis

    // A knee or an elbow.
    static JointLimits Hinge(Vec3 boneAxis, Vec3 bendAxis, AngleRange bend) { return {boneAxis, bendAxis, bend}; }
};

class RagdollJoint final : public Component {
public:
    explicit RagdollJoint(const JointLimits& limits) : limits_(limits) {}

    // Throws std::logic_error unless there is a body on its object and another above.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    JointLimits limits_;
    Handle<Body> body_;
    Handle<Body> parent_;
    Quat rest_ = kNoRotation;
};

}  // namespace velmora
