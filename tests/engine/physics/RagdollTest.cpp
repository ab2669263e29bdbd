/*
 * Builds a jointed figure from a table of bones, throws it about and checks that it holds
 * together, stays out of the ground and the wall, and comes to rest. Figure starts stiff, with
 * kinematic bodies and disabled colliders, and SetLimp switches it to loose and back. A fall is
 * set up by scaling, placing and contorting the stiff figure before letting it go. The tests read
 * the result from the bodies, which are listed in the order of the table.
 */
#include <gtest/gtest.h>

#include "Course.h"
#include "engine/physics/RagdollJoint.h"

namespace velmora {
namespace {

struct Bone {
    const char* name;
    const char* parent;
    Vec3 offset;
    float length, radius, mass;
    JointLimits limits;
};

// A parent must stand before its children, because Figure looks it up among the bones already
// made. Left and right limbs differ in the sign of their offset, and the sideways range is
// mirrored: {-90, 10} against {-10, 90}.
const Bone kBones[] = {
    {"hip", nullptr, {0, 0.95f, 0}, 0.2f, 0.13f, 12, {}},
    {"chest", "hip", {0, 0.2f, 0}, 0.35f, 0.14f, 16, {kUp, kRight, {-20, 50}, {-20, 20}, {-30, 30}}},
    {"head", "chest", {0, 0.38f, 0}, 0.25f, 0.11f, 5, {kUp, kRight, {-40, 40}, {-25, 25}, {-50, 50}}},
    {"armL", "chest", {-0.2f, 0.3f, 0}, 0.3f, 0.05f, 2, {kDown, kRight, {-130, 40}, {-90, 10}, {-40, 40}}},
    {"armR", "chest", {0.2f, 0.3f, 0}, 0.3f, 0.05f, 2, {kDown, kRight, {-130, 40}, {-10, 90}, {-40, 40}}},
    {"forearmL", "armL", {0, -0.3f, 0}, 0.35f, 0.04f, 1.5f, JointLimits::Hinge(kDown, kRight, {-140, 0})},
    {"forearmR", "armR", {0, -0.3f, 0}, 0.35f, 0.04f, 1.5f, JointLimits::Hinge(kDown, kRight, {-140, 0})},
    {"thighL", "hip", {-0.1f, 0, 0}, 0.45f, 0.08f, 7, {kDown, kRight, {-110, 20}, {-45, 10}, {-20, 20}}},
    {"thighR", "hip", {0.1f, 0, 0}, 0.45f, 0.08f, 7, {kDown, kRight, {-110, 20}, {-10, 45}, {-20, 20}}},
    {"shinL", "thighL", {0, -0.45f, 0}, 0.48f, 0.06f, 4, JointLimits::Hinge(kDown, kRight, {0, 140})},
    {"shinR", "thighR", {0, -0.45f, 0}, 0.48f, 0.06f, 4, JointLimits::Hinge(kDown, kRight, {0, 140})},
};

struct Figure {
    Figure() {
        root.Add<Body>(BodyOptions{.kinematic = true, .rider = true});
        for (const Bone& bone : kBones) {
            Object& object = (bone.parent ? *root.FindDescendant(bone.parent) : root).AddChild(bone.name, bone.offset);
            // Half the length along the bone's axis puts the capsule's middle there, so a forearm
            // of 0.35 hanging from the elbow is centred 0.175 below it.
            object.Add<CapsuleCollider>(bone.radius, bone.length, bone.limits.boneAxis * bone.length / 2.f)
                .SetEnabled(false);
            bodies.push_back(&object.Add<Body>(BodyOptions{.mass = bone.mass, .kinematic = true}));
            // The hip has no parent bone and gets no joint, so it moves freely once limp.
            if (bone.parent) object.Add<RagdollJoint>(bone.limits);
        }
    }

    void SetLimp(bool limp, Vec3 velocity = kZero) const {
        for (Body* body : bodies) {
            body->SetKinematic(!limp);
            body->Owner().Require<Collider>().SetEnabled(limp);
            // Giving all bones the same velocity starts the figure moving as one, without a jerk
            // at the joints.
            body->SetVelocity(velocity);
        }
    }

    // Any bone at any angle, far beyond its limits.
    void Contort(float degrees) const {
        const auto any = [degrees] { return Random::Range(-degrees, degrees); };
        for (Body* body : bodies) body->Owner().SetLocalEulerAngles({any(), any(), any()});
    }

    Bounds Extent() const {
        Bounds bounds;
        for (const Body* body : bodies) bounds.Add(body->Owner().Require<Collider>().WorldBounds());
        return bounds;
    }

    Object& root = Scene::Current().AddObject("figure");
    std::vector<Body*> bodies;
};

TEST(Ragdoll, TumblesFromAnyPoseAndComesToRestWithinItsLimits) {
    Sandbox sandbox;
    AddGround();
    // The profile runs straight up, so the strip is a wall that faces -z, towards the figure.
    Place<MeshCollider>({0, 0, 12}, Strip({{0, 0}, {0, 30}}, 200));
    const Figure figure;

    for (int fall = 0; fall < 12; ++fall) {
        SCOPED_TRACE(fall);
        // Odd falls are mirrored. Fall 5, for example, is mirrored, starts at height 1.2, is bent
        // by up to 80 degrees, and flies at 25 along a yaw of 100, 15 degrees downwards.
        figure.root.SetLocalScale({fall % 2 ? -1 : 1, 1, 1});
        figure.bodies[0]->Owner().SetPosition({0, fall % 3 ? 1.2f : 0.3f, 0});  // a low one starts partly underground
        figure.Contort(fall < 4 ? 30 : 80);
        figure.SetLimp(true, Euler(float(fall % 4) * 15, float(fall) * 20, 0) * kForward * 25.f);

        for (int step = 0; step < 500; ++step) {
            sandbox.RunSteps(1);
            // The first 15 steps are left for the figure to work its way out of the ground and
            // back within its limits.
            if (step < 15) continue;
            ASSERT_GT(figure.Extent().min.y, -0.05f) << step;
            ASSERT_LT(figure.Extent().max.z, 12.05f) << step;
        }
        EXPECT_NEAR(figure.Extent().min.y, 0, 0.01f);
        for (std::size_t i = 0; i < std::size(kBones); ++i) {
            const Bone& bone = kBones[i];
            const Object& object = figure.bodies[i]->Owner();
            EXPECT_TRUE(figure.bodies[i]->IsAsleep()) << bone.name;
            EXPECT_TRUE(!bone.parent || object.LocalPosition() == bone.offset) << bone.name;
            // Only hinges are measured below; bones with a twist range, such as the chest with 30,
            // are skipped.
            if (!bone.parent || bone.limits.twist.max != 0) continue;

            const Vec3 along = object.LocalRotation() * kDown;
            // In the parent's space a straight limb points down, which gives 0. A shin swung back
            // to -z gives 90, inside its range of 0 to 140.
            const float bend = Degrees(std::atan2(-along.z, -along.y));
            EXPECT_NEAR(along.x, 0, 0.03f) << bone.name;
            // Clamping leaves a bend within the limits unchanged, so only the excess counts: 141
            // passes against 140, while 145 is 5 off and fails.
            EXPECT_NEAR(bend, std::clamp(bend, bone.limits.bend.min, bone.limits.bend.max), 2) << bone.name;
        }
        // Stiff again, so the next round can place and contort it by hand.
        figure.SetLimp(false);
    }
}

TEST(Ragdoll, MayLoseALimbOrGoAltogetherInMidFall) {
    Sandbox sandbox;
    AddGround();
    const Body& ball = AddBall({5, 0.25f, 0});
    const Figure figure;
    figure.SetLimp(true, kForward);
    sandbox.RunSteps(5);
    // figure.bodies still lists the lost arm, so SetLimp and Extent are not to be called from here
    // on.
    figure.root.FindDescendant("armL")->Destroy();
    // The right shin stays loose while the thigh it hangs from is now kinematic.
    figure.root.FindDescendant("thighR")->Require<Body>().SetKinematic(true);
    sandbox.RunSteps(5);
    figure.root.Destroy();
    sandbox.RunSteps(5);
    // The sphere reaches down to 0.1, just clear of the ground. The ball's centre is about 20.47
    // away, so with its radius of 0.25 it stays outside as well, and only remains of the figure
    // could be found.
    EXPECT_EQ(Physics::OverlapSphere({0, 20.1f, 0}, 20).size(), 0u);
    EXPECT_NEAR(ball.Owner().Position().y, 0.25f, 0.005f);
}

}  // namespace
}  // namespace velmora
