/*
 * Drops, bounces, carries and ploughs through loose bodies, then compares their resting places or
 * speeds with figures worked out from the shapes' sizes. Time advances only through the sandbox,
 * by steps or seconds. The last test runs a whole scene twice and expects the same places.
 */
#include <gtest/gtest.h>

#include "Course.h"

namespace velmora {
namespace {

TEST(LooseBody, SleepsUntilItsSupportGoes) {
    Sandbox sandbox;
    AddGround();
    BoxCollider& table = Place<BoxCollider>({0, 2, 0}, Vec3(6, 0.02f, 6));
    Body& ball = AddBall({0, 9, 0}, 0.05f);
    // At 60 units a second the ball crosses the 0.02 thick table in a third of a millisecond, so
    // testing for overlap only at the end of each step would miss it.
    ball.SetVelocity(kDown * 60.f);
    Object& crate = Place<BoxCollider>({1.5f, 3, 0}).Owner();
    crate.SetEulerAngles({10, 0, 20});
    const Body& crateBody = crate.Add<Body>();

    sandbox.RunSeconds(5);
    EXPECT_TRUE(ball.IsAsleep() && crateBody.IsAsleep());
    // The table's top is at 2.01. The ball's radius adds 0.05, and the crate, tilted at first,
    // must settle flat with its half height of 0.5.
    EXPECT_NEAR(ball.Owner().Position().y, 2.06f, 0.005f);
    EXPECT_NEAR(crate.Position().y, 2.51f, 0.005f);

    // Both bodies are asleep by now, so removing the support has to wake them.
    table.SetEnabled(false);
    sandbox.RunSeconds(2);
    EXPECT_NEAR(ball.Owner().Position().y, 0.05f, 0.005f);
}

TEST(LooseBody, BouncesAndIsCarried) {
    Sandbox sandbox;
    BoxCollider& belt = Place<BoxCollider>(kZero, Vec3(40, 1, 40), kDown * 0.5f);
    // One step's worth of kRight per step moves the belt at 1 unit a second, the speed the crate
    // must take on. The belt's top lies at y = 0.
    belt.Owner().Add<EachStep>([&] { belt.Owner().Translate(kRight * Time::kStep); });
    const Body& crate = Place<BoxCollider>({0, 0.5f, 0}).Owner().Add<Body>();
    Body& ball = AddBall({0, 0.3f, 5});
    ball.Owner().Require<Collider>().SetBounce(1);
    ball.SetVelocity(kDown * 10.f);

    sandbox.RunSteps(1);
    // The ball's bounce is 1 and the belt's is left as it was; together they return half of the
    // 10.
    EXPECT_NEAR(ball.Velocity().y, 5, 0.3f);
    sandbox.RunSteps(50);
    EXPECT_NEAR(crate.Velocity().x, 1, 0.02f);
}

// A rider ploughs through a heap of balls, which are then frozen.
std::vector<Vec3> plough() {
    Sandbox sandbox;
    AddGround();
    std::vector<Body*> balls;
    for (int i = 0; i < 100; ++i) {
        const int layer = i / 25;  // five by five balls a layer
        // The spacing of 0.51 leaves 0.01 between balls of diameter 0.5, and the tiny shift by i %
        // 7 keeps the columns from balancing perfectly. Ball 37 is in layer 1, at column 0 and row
        // 2, shifted by 0.002.
        balls.push_back(&AddBall(Vec3(i % 5 - 2, layer + 0.5f, i / 5 % 5) * 0.51f + Vec3(0.001f * float(i % 7))));
    }
    const Body& rider = AddRider({0.1f, 0, -2}, kForward * 8.f);
    sandbox.RunSteps(50);
    EXPECT_LT(rider.Speed(), 7.9f);
    EXPECT_GT(rider.Owner().Position().z, 3);

    for (Body* ball : balls) ball->SetKinematic(true);
    sandbox.RunSteps(2);
    std::vector<Vec3> places{rider.Owner().Position()};
    for (const Body* ball : balls) {
        places.push_back(ball->Owner().Position());
        // A ball on the ground has its centre at 0.25, so this allows it to be pressed in by less
        // than 0.1.
        EXPECT_GT(places.back().y, 0.15f);
    }
    return places;
}

TEST(LooseBody, TheSameInputsGiveTheSameRun) {
    const std::vector<Vec3> first = plough();
    const std::vector<std::string> litter(999, std::string(100, ' '));  // so that the addresses differ
    // If the order of solving depended on where objects lie in memory, the second run would drift
    // away from the first.
    EXPECT_EQ(plough(), first);
}

}  // namespace
}  // namespace velmora
