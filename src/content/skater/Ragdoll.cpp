#include "content/skater/Ragdoll.h"

#include <optional>

#include "content/skater/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

// A capsule, between the centres of its ends in the model at rest.
struct Segment {
    Bone bone;
    float mass;  // kg; nearer to one another than in life, which keeps the joints tight
    Vec3 from;
    Vec3 to;
    float radius;
    std::optional<JointLimits> joint;
};

// A limb's bend is positive backwards, and its spread positive outwards on the right.
constexpr Vec3 kAlongArm{0.7071f, -0.7071f, 0};
constexpr Vec3 kAcrossArm{0.7071f, 0.7071f, 0};

// clang-format off
const Segment kTrunk[]{
    {Bone::Hips,  12, {-0.05f, 0.95f, 0}, {0.05f, 0.95f, 0}, 0.115f, {}},
    {Bone::Spine, 14, {0, 1.17f, 0}, {0, 1.34f, 0}, 0.125f, {{kUp, kRight, {-20, 45}, {-22, 22}, {-28, 28}}}},
    {Bone::Head,   5, {0, 1.63f, 0.01f}, {0, 1.67f, 0.01f}, 0.1f, {{kUp, kRight, {-35, 35}, {-25, 25}, {-50, 50}}}},
};

// Each with the bone of its mirror image.
const std::pair<Segment, Bone> kRightLimbs[]{
    {{Bone::ArmR, 3, {0.21f, 1.365f, -0.01f}, {0.36f, 1.215f, -0.01f}, 0.055f,
      {{kAlongArm, kAcrossArm, {-100, 40}, {-38, 80}, {-50, 50}}}}, Bone::ArmL},
    {{Bone::ForearmR, 2.5f, {0.4f, 1.175f, -0.01f}, {0.64f, 0.935f, -0.01f}, 0.048f,
      JointLimits::Hinge(kAlongArm, kAcrossArm, {-130, -4})}, Bone::ForearmL},
    {{Bone::ThighR, 7, {0.092f, 0.84f, 0}, {0.108f, 0.54f, 0}, 0.075f,
      {{kDown, kRight, {-105, 20}, {-14, 45}, {-30, 30}}}}, Bone::ThighL},
    // It slants forward to take in the shoe.
    {{Bone::ShinR, 4.5f, {0.112f, 0.44f, -0.01f}, {0.13f, 0.09f, 0.07f}, 0.088f,
      JointLimits::Hinge(kDown, kRight, {3, 135})}, Bone::ShinL},
};
// clang-format on

Segment mirrored(Segment segment, Bone bone) {
    segment.bone = bone;
    segment.from.x *= -1;
    segment.to.x *= -1;
    JointLimits& joint = *segment.joint;
    joint.boneAxis.x *= -1;
    joint.bendAxis.y *= -1;
    joint.spread = {-joint.spread.max, -joint.spread.min};
    return segment;
}

Object& boneOf(Object& model, Bone bone) {
    return *model.FindDescendant(Info(bone).name);
}

void addBody(Ragdoll& ragdoll, Collider& collider, float mass) {
    constexpr float kDrag = 0.15f;  // so that even a fast fall is over before the skater gets up
    constexpr float kAngularDrag = 0.9f;
    constexpr float kFriction = 0.9f;
    collider.SetEnabled(false);
    collider.SetFriction(kFriction);
    ragdoll.colliders.emplace_back(collider);
    ragdoll.bodies.emplace_back(collider.Owner().Add<Body>(
        BodyOptions{.mass = mass, .drag = kDrag, .angularDrag = kAngularDrag, .gravity = false, .kinematic = true}));
}

void addSegment(Ragdoll& ragdoll, Object& model, const Segment& segment) {
    Object& bone = boneOf(model, segment.bone);
    const Vec3 axis = segment.to - segment.from;
    const Vec3 center = segment.from + axis / 2.f - Info(segment.bone).joint;
    addBody(ragdoll, bone.Add<CapsuleCollider>(segment.radius, Length(axis) + 2 * segment.radius, center, axis),
            segment.mass);
    if (segment.joint) bone.Add<RagdollJoint>(*segment.joint);
}

}  // namespace

Ragdoll AddRagdoll(Object& model) {
    Ragdoll ragdoll;
    for (const Segment& segment : kTrunk) addSegment(ragdoll, model, segment);
    for (const auto& [segment, twin] : kRightLimbs) {
        addSegment(ragdoll, model, segment);
        addSegment(ragdoll, model, mirrored(segment, twin));
    }

    constexpr float kBoardMass = 3;  // kg
    constexpr float kHeight = board::kTop + board::kKickRise / 2;
    const Vec3 center = kUp * (kHeight / 2) - Info(Bone::Board).joint;
    addBody(ragdoll, boneOf(model, Bone::Board).Add<BoxCollider>(Vec3(board::kWidth, kHeight, board::kLength), center),
            kBoardMass);
    return ragdoll;
}

}  // namespace velmora
