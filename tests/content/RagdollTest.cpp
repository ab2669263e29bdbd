/*
 * Drops a rigged skater as a ragdoll and checks that it stays whole, stays above the ground and
 * comes to rest. RagdollTest owns the rig and hands it from the clip player to physics through
 * setFalling. One test covers the time before that switch, when the clips' pose must hold; the
 * parameterised one poses the rig, switches over and follows the tumble step by step.
 */
#include <gtest/gtest.h>

#include "BareRig.h"
#include "content/skater/Ragdoll.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using enum Bone;

class RagdollTest : public testing::Test {
protected:
    RagdollTest() {
        RegisterSkaterClips();
        // The box is 2 high and centred 1 below the origin, which puts its top at y = 0; the
        // heights in the tests count from there.
        Scene::Current().AddObject("ground").Add<BoxCollider>(Vec3(1000, 2, 1000), kDown);
    }

    // The player and the bodies would both move the bones, so one is switched off as the other
    // takes over. Velocity comes last, when the body is no longer kinematic.
    void setFalling(bool falling, Vec3 velocity = kZero) {
        rig.player.SetEnabled(!falling);
        for (const auto& collider : ragdoll.colliders) collider->SetEnabled(falling);
        for (const auto& body : ragdoll.bodies) {
            body->SetUseGravity(falling);
            body->SetKinematic(!falling);
            body->SetVelocity(velocity);
        }
    }

    // The furthest that any joint has come from its place in its parent.
    float stretch() const {
        float most = 0;
        for (const BoneInfo& bone : kRig) {
            if (bone.parent == None) continue;
            const Vec3 place = rig.model.FindDescendant(bone.name)->LocalPosition();
            // A joint's rest place is its own position less its parent's. Clips turn these bones
            // but physics may pull them apart, and the difference shows here.
            most = std::max(most, Distance(place, bone.joint - Info(bone.parent).joint));
        }
        return most;
    }

    // Members are built in this order and destroyed in reverse: the ragdoll needs the finished
    // rig, and the sandbox outlasts both.
    Sandbox sandbox;
    BareRig rig;
    Ragdoll ragdoll = AddRagdoll(rig.model);
};

TEST_F(RagdollTest, LeavesTheBonesToTheClipsUntilTheFall) {
    ASSERT_EQ(ragdoll.bodies.size(), 12u);
    EXPECT_EQ(&ragdoll.bodies[0]->Owner(), &rig[Hips]);
    // Body i and collider i belong to the same bone.
    for (std::size_t i = 0; i < ragdoll.bodies.size(); ++i)
        EXPECT_EQ(&ragdoll.bodies[i]->Owner(), &ragdoll.colliders.at(i)->Owner());

    rig.Show("Ollie", 1);
    const Vec3 head = rig[Head].Position();
    // With the player stopped nothing holds the pose up, so bodies that already obeyed gravity
    // would let the head drop within the half second.
    rig.player.Stop();
    sandbox.RunSeconds(0.5);
    EXPECT_LT(Distance(rig[Head].Position(), head), 0.001f);
}

struct Fall {
    const char* clip;
    // Euler angles in degrees.
    Vec3 tipped;
    float height;  // m
    float speed;   // m/s
};

class RagdollFallTest : public RagdollTest, public testing::WithParamInterface<Fall> {};

TEST_P(RagdollFallTest, TumblesAndComesToRestInOnePiece) {
    const Fall& fall = GetParam();
    // The pose has to be set while the player is still enabled; setFalling then freezes it as the
    // start of the fall.
    rig.Show(fall.clip, 0.56f);
    rig.model.SetPosition(kUp * fall.height);
    rig.model.SetEulerAngles(fall.tipped);
    setFalling(true, kForward * fall.speed);

    float mostStretch = 0;
    float lowest = kInfinity;
    for (int step = 0; step < 300; ++step) {
        // Stepping singly catches a joint that springs apart or sinks for a moment and then
        // recovers.
        sandbox.RunSteps(1);
        mostStretch = std::max(mostStretch, stretch());
        for (const Bone bone : {Hips, Chest, Head, ShinL, ShinR, ForearmL, ForearmR, Board})
            lowest = std::min(lowest, rig[bone].Position().y);
    }
    // Joints may give 4 cm during the tumble but just 5 mm once at rest.
    EXPECT_LT(mostStretch, 0.04f);
    EXPECT_GT(lowest, -0.02f);
    EXPECT_LT(stretch(), 0.005f);
    // Hips lower than this would have sunk into the ground, and a head higher than 0.45 would mean
    // the body hasn't fallen over.
    EXPECT_GT(rig[Hips].Position().y, 0.09f);
    EXPECT_LT(rig[Head].Position().y, 0.45f);
    // Starting from z = 0, a fall at 25 m/s must slide at least 25 / 3 - 1.5 = 6.8 m, while one
    // without speed may end up to 1.5 m behind.
    EXPECT_GE(rig[Hips].Position().z, fall.speed / 3 - 1.5f);
    for (const auto& body : ragdoll.bodies) EXPECT_LT(body->Speed(), 0.01f) << body->Owner().name;
}

// Clip names become test names, which must be unique, so a clip can serve in one Fall only.
INSTANTIATE_TEST_SUITE_P(, RagdollFallTest,
                         testing::Values(Fall{"RunWait", {}, 0, 0}, Fall{"IdleHigh", {}, 0, 0},
                                         Fall{"IdleLow", {0, 80, 0}, 0.05f, 25}, Fall{"KickFlip", {70, 0, 0}, 0.5f, 9},
                                         Fall{"Indy", {180, 0, 0}, 2, 14}, Fall{"Method", {0, 0, 100}, 6, 5},
                                         Fall{"Cannonball", {-80, 30, 0}, 0.6f, 18}),
                         [](const auto& fall) { return fall.param.clip; });

}  // namespace
}  // namespace velmora
