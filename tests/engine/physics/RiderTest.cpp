/*
 * Sends a rider, whose sphere stands on its object's origin, over, into and off test ground and
 * checks its speed, height and energy. The tests build a course in a Sandbox, add the rider, run
 * physics steps of 0.02 s and measure through centerOf and energyOf. On curves alignToGround turns
 * the rider with the slope as it goes.
 */
#include <gtest/gtest.h>

#include "Course.h"

namespace velmora {
namespace {

Vec3 centerOf(const Body& rider) {
    return rider.Owner().ToWorld(kUp * kRiderRadius);
}

// For each kilogram, over that of standing on the ground.
float energyOf(const Body& rider) {
    return rider.Speed() * rider.Speed() / 2 - kGravity.y * (centerOf(rider).y - kRiderRadius);
}

// Eases the rider towards standing on what is under it, as a skater does.
void alignToGround(Body& rider) {
    Object& object = rider.Owner();
    object.Add<EachStep>([&] {
        // Starts 0.8 m up the rider's own axis and reaches 0.4 m below its feet; without a hit the
        // rotation stays as it is.
        const auto hit = Physics::Raycast(object.ToWorld(kUp * 0.8f), -object.Up(), 1.2f);
        if (hit) object.SetRotation(Lerp(object.Rotation(), FromTo(kUp, hit->normal), 0.3f));
    });
}

TEST(Rider, CrossesSeamsWithoutABump) {
    const struct {
        const char* name;
        float step, crack, tilt, scale;
        bool boxes;
    } cases[] = {
        {"level", 0, 0, 0, 1, false},   {"10 mm steps", 0.01f, 0, 0, 1, false},  {"cracks", 0, 0.02f, 0, 1, false},
        {"boxes", 0, 0, 0, 1, true},    {"stepped boxes", 0.01f, 0, 0, 1, true}, {"small", 0, 0, 20, 0.1f, false},
        {"large", 0, 0, -20, 25, true},
    };
    for (const auto& c : cases) {
        Sandbox sandbox;
        Object& course = Scene::Current().AddObject("course", {200, 0, -300});
        course.SetEulerAngles({c.tilt, 30, 0});
        const MeshPtr tile = Square(4 / c.scale);
        for (int i = 0; i < 30; ++i) {
            Object& piece = course.AddChild("piece", {0, c.step * float(i % 2), float(i) * (4 + c.crack)});
            piece.SetLocalScale(Vec3(i % 3 ? c.scale : -c.scale, c.scale, c.scale));
            // Pairs of boxes alternate with pairs of meshes, so box meets box, box meets mesh and
            // mesh meets mesh. Lowering a box by half its height puts its top level with the
            // tiles.
            if (c.boxes && i % 4 < 2) {
                piece.Add<BoxCollider>(Vec3(4, 1, 4) / c.scale, kDown * 0.5f / c.scale);
            } else {
                piece.Add<MeshCollider>(tile);
            }
        }
        Body& rider = AddRider(course.Position(), course.Forward() * 25.f);
        rider.Owner().SetRotation(course.Rotation());

        float bump = 0;
        for (int step = 0; step < 150; ++step) {
            sandbox.RunSteps(1);
            bump = std::max(bump, Dot(rider.Velocity(), course.Up()));
        }
        EXPECT_LT(bump, 0.1f) << c.name;
        // 150 steps are 3 s, so the speed may change by gravity's share along the slope alone; on
        // a level course 25 must remain.
        EXPECT_NEAR(rider.Speed(), 25 + 3 * Dot(kGravity, course.Forward()), 0.1f) << c.name;
        EXPECT_NEAR(course.ToLocal(rider.Owner().Position()).y, 0, 0.015f) << c.name;
    }
}

TEST(Rider, KeepsItsEnergyUpAQuarterPipeAndComesBackDownIt) {
    for (const int facets : {12, 32}) {
        for (const float speed : {8.f, 12.f, 20.f}) {
            Sandbox sandbox;
            AddGround();
            std::vector<Vec2> profile = Arc(3, 1, facets);
            profile.emplace_back(3, 3.5f);
            Place<MeshCollider>(kZero, Strip(profile, 6));
            Body& rider = AddRider({0, 0, -2}, kForward * speed);
            alignToGround(rider);

            const float start = energyOf(rider);
            // Vertical speed is 0 on the flat, so a strict > would end this before the ramp. It
            // stops past the highest point, or after 5 s.
            do sandbox.RunSteps(1);
            while (rider.Velocity().y >= 0 && Time::Now() < 5);
            EXPECT_GT(centerOf(rider).y, 3);
            EXPECT_NEAR(energyOf(rider) / start, 1, 0.05f) << speed;

            while (centerOf(rider).z > -1 && Time::Now() < 8) sandbox.RunSteps(1);
            EXPECT_NEAR(rider.Velocity().z / -speed, 1, 0.05f) << speed;
        }
    }
}

TEST(Rider, LoopsAFullPipe) {
    for (const float speed : {15.f, 25.f}) {
        Sandbox sandbox;
        Place<MeshCollider>(kZero, Strip(Arc(4, 4, 16), 6));
        Body& rider = AddRider({0, 0.002f, 0}, kForward * speed);
        alignToGround(rider);

        const float start = energyOf(rider);
        float top = 0;
        // Runs for one whole loop: past the top the rider comes down with z < 0, so it goes on
        // until the centre is low again and z is back at 0.
        while ((top < 7 || centerOf(rider).z < 0 || centerOf(rider).y > 4) && Time::Now() < 5) {
            sandbox.RunSteps(1);
            top = std::max(top, centerOf(rider).y);
        }
        EXPECT_GT(top, 7.5f);
        EXPECT_NEAR(energyOf(rider) / start, 1, 0.05f);
    }
}

TEST(Rider, IsStoppedByWallsFloorsAndCornersAtAnySpeed) {
    Sandbox sandbox;
    AddGround();
    Place<MeshCollider>({0, 0, 10}, Strip({{0, 0}, {0, 50}}, 100));
    // At 200 m/s one step covers 4 m, so looking at end positions alone would miss a wall 0.02 m
    // thick.
    Place<BoxCollider>({10, 0, 0}, Vec3(0.02f, 100, 100));
    Body& rider = AddRider(kZero);

    for (const float speed : {60.f, 200.f}) {
        for (int i = 0; i < 40; ++i) {
            const Vec3 aims[] = {kForward, kRight, kDown, Normalized(Vec3(1, -0.6f, 1))};
            rider.Owner().SetPosition(Vec3(5, 3, 5) + 0.037f * float(i));
            rider.SetVelocity(aims[i % 4] * speed);
            sandbox.RunSteps(15);
            const Vec3 center = centerOf(rider);
            // The walls' faces lie at x = 9.99 and z = 10; less the radius of 0.4, the centre may
            // reach 9.59 and 9.6.
            ASSERT_TRUE(center.x < 9.61f && center.y > 0.39f && center.z < 9.61f) << speed << " " << i;
            // Falling from rest for 15 steps, 0.3 s, gives about 2.9 m/s at earthly gravity; more
            // would be a bounce.
            ASSERT_LT(rider.Speed(), 3.1f);
        }
    }
}

TEST(Rider, IsNeverPressedThroughTheGround) {
    Sandbox sandbox;
    AddGround();
    const auto any = [](float reach) { return Random::Range(-reach, reach); };
    const MeshPtr ramp = Strip(Arc(3, 1, 8), 4);
    for (int i = 0; i < 60; ++i) {
        const Vec3 place(any(15), 1 + any(1), any(15));
        Object& obstacle =
            i % 2 ? Place<BoxCollider>(place, Vec3(3)).Owner() : Place<MeshCollider>(place, ramp).Owner();
        // any(0) is 0, so every third obstacle is turned about the vertical alone.
        obstacle.SetEulerAngles({any(i % 3 ? 180 : 0), any(180), 0});
    }

    // Wedged under overhangs, and dropped inside things.
    Body& rider = AddRider(kZero);
    for (int run = 0; run < 1500; ++run) {
        rider.Owner().SetPosition({any(15), 1 + any(1), any(15)});
        rider.SetVelocity({any(30), any(30), any(30)});
        const float speed = rider.Speed();
        sandbox.RunSteps(10);
        ASSERT_GT(centerOf(rider).y, 0.1f) << run;
        // Ten steps of falling add about 2 m/s; being pushed out of an obstacle must not add more.
        ASSERT_LT(rider.Speed(), speed + 2.5f) << run;
    }
}

TEST(Rider, AForceActsForOneStepAndALandingDoesNotBounce) {
    Sandbox sandbox;
    AddGround();
    Body& rider = AddRider(kZero);
    sandbox.RunSteps(5);

    rider.AddForce(kUp * 18000.f);
    // Not a number: it must be dropped, or the sum of forces would spoil the jump.
    rider.AddForce(Vec3(std::nanf("")));
    float top = 0;
    for (int step = 0; step < 100; ++step) {
        sandbox.RunSteps(1);
        top = std::max(top, rider.Owner().Position().y);
        // Rising 1.8 m takes about 30 steps and falling as many, so by step 62 the rider has
        // landed and must be exactly still.
        ASSERT_TRUE(step < 62 || rider.Speed() == 0) << step;
    }
    EXPECT_NEAR(top, 1.8f, 0.05f);
    EXPECT_NEAR(rider.Owner().Position().y, 0, 1e-4f);
}

TEST(Rider, SmallTurnsPivotAboutTheSphereAndOtherMovesAreTakenAsTheyAre) {
    Sandbox sandbox;
    Body& rider = AddRider({1, 5, 2});
    rider.SetUseGravity(false);
    Object& object = rider.Owner();
    sandbox.RunSteps(1);

    // About the origin, 15 degrees would swing the centre by 0.4 * sin 15 = 0.1 m. The step has to
    // shift the origin instead and leave the centre at 5.4.
    object.Rotate({15, 0, 0});
    sandbox.RunSteps(1);
    EXPECT_TRUE(NearlyEqual(centerOf(rider), {1, 5.4f, 2}));

    // This turn moves the origin as well, so the step must take the new position as given, also
    // under a mirrored scale.
    object.RotateAround(object.ToWorld(kUp), kRight, 10);
    const Vec3 flipped = object.Position();
    object.SetLocalScale({-1, 1, 1});
    sandbox.RunSteps(1);
    EXPECT_TRUE(NearlyEqual(object.Position(), flipped));

    rider.SetVelocity(kRight);
    object.SetPosition({50, 0, 0});
    sandbox.RunSteps(1);
    EXPECT_TRUE(NearlyEqual(object.Position(), {50.02f, 0, 0}));

    rider.SetKinematic(true);
    // Must not be saved up for later; nor may the earlier 1 m/s return, which would show as 0.1 m
    // in 5 steps.
    rider.AddForce(kUp * 1000.f);
    sandbox.RunSteps(5);
    rider.SetKinematic(false);
    sandbox.RunSteps(5);
    EXPECT_TRUE(NearlyEqual(object.Position(), {50.02f, 0, 0}));
}

TEST(Rider, RisesSmoothlyOnALiftThatMovesByTheFrame) {
    struct Lift : Component {
        // Moves by the frame while physics moves by the step, so one step can find more than one
        // frame's rise.
        void onFrame() override { Owner().Translate(kUp * 2.f * Time::Delta()); }
    };
    Sandbox sandbox;
    Object& lift = Place<BoxCollider>(kZero, Vec3(4, 1, 4), kDown * 0.5f).Owner();
    lift.Add<Lift>();
    Body& rider = AddRider(kZero);

    sandbox.RunSeconds(0.5);
    for (int frame = 0; frame < 60; ++frame) {
        sandbox.RunFrames(1);
        ASSERT_LT(rider.Velocity().y, 2.01f) << "thrown by a step that saw two frames' worth of lift";
        ASSERT_NEAR(rider.Owner().Position().y, lift.Position().y, 0.08f);
    }
}

TEST(Rider, BumpsIntoAnotherUnlessTheirLayersPass) {
    for (const bool pass : {false, true}) {
        Sandbox sandbox;
        AddGround();
        Physics::IgnoreCollisions(Layer::NoQueries, Layer::NoQueries, pass);
        const Body& fast = AddRider(kZero, kForward * 20.f);
        const Body& still = AddRider({0, 0, 3});
        sandbox.RunSteps(20);
        // Two equal masses that do not bounce share the speed: (20 + 0) / 2 = 10 each.
        EXPECT_NEAR(fast.Velocity().z, pass ? 20 : 10, 0.01f);
        EXPECT_NEAR(still.Velocity().z, pass ? 0 : 10, 0.01f);
    }
}

}  // namespace
}  // namespace velmora
