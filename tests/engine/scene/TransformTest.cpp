/*
 * Checks poses under scaled, turned and mirrored parents, then what is drawn between steps. Steps
 * move an object 1/50 s at a time, and DrawMatrix blends between step poses so that motion looks
 * even, while Position and WorldMatrix keep to the whole steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

struct Stepper : Component {
    explicit Stepper(std::function<void(Object&)> each) : step(std::move(each)) {}
    void onStep() override { step(Owner()); }
    std::function<void(Object&)> step;
};

Vec3 drawnPosition(const Object& object) {
    return Vec3(object.DrawMatrix()[3]);
}

TEST(Transform, WorldPoseIsSetAndKeptThroughAScaledTurnedParent) {
    Sandbox sandbox;
    Object& parent = Scene::Current().AddObject("parent", {5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    Object& child = Scene::Current().AddObject("child", {7, 1, 0});
    child.SetEulerAngles({10, 20, 30});
    child.SetParent(&parent);
    // The offset (2, 1, 0) is two along the parent's forward, which its turn points at +x, and one
    // up: (0, 1, 2), halved by the scale of 2.
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), {0, 0.5f, 1}));
    EXPECT_TRUE(NearlyEqual(child.WorldScale(), kOne));
    EXPECT_EQ(child.EulerAngles(), Vec3(10, 20, 30));

    parent.Translate(kForward);
    EXPECT_TRUE(NearlyEqual(child.Position(), {8, 1, 0}));
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST(Transform, MirroringFlipsTheChildrenAndLeavesTheAxes) {
    Sandbox sandbox;
    Object& body = Scene::Current().AddObject("body");
    Object& arm = body.AddChild("arm", {1, 0, 0});
    arm.SetLocalEulerAngles({0, 30, 0});
    body.SetLocalScale({-1, 1, 1});

    EXPECT_EQ(body.Right(), kRight);
    EXPECT_EQ(arm.Position(), Vec3(-1, 0, 0));
    // The mirror reverses the yaw of 30 degrees: forward (0.5, 0, 0.87) within the body becomes
    // (-0.5, 0, 0.87) in the world.
    EXPECT_TRUE(NearlyEqual(arm.Forward(), arm.ToWorld(kForward) - arm.Position()));

    arm.SetEulerAngles({0, 45, 10});
    EXPECT_EQ(arm.EulerAngles(), Vec3(0, 45, 10));
}

TEST(Transform, StepsAtFiftyHertzAreDrawnEvenlyAtSixty) {
    Sandbox sandbox;
    Object& mover = Scene::Current().AddObject("mover");
    const Object& passenger = mover.AddChild("passenger", kUp);
    mover.Add<Stepper>([](Object& o) { o.Translate({0.2f, 0, 0}); });

    // Three frames, 0.05 s, put two steps behind the mover, so there are poses to blend. From then
    // on, 10 units a second make 10/60 a frame.
    sandbox.RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = drawnPosition(passenger).x;
        sandbox.RunFrames(1);
        ASSERT_NEAR(drawnPosition(passenger).x - before, 10.f / 60, 1e-4f) << frame;
        ASSERT_NEAR(std::remainder(mover.Position().x, 0.2f), 0, 1e-4f) << "the rules see only whole steps";
    }
}

TEST(Transform, TeleportsAndAboutTurnsAreNotBlended) {
    Sandbox sandbox;
    Object& mover = Scene::Current().AddObject("mover");
    auto& stepper = mover.Add<Stepper>([](Object& o) {
        o.SetPosition({100, 0, 0});
        o.Rotate({0, 180, 0});
    });
    // One step runs and 0.01 s, half a step, is left over, so a blended jump would be drawn
    // halfway.
    sandbox.RunFrame(0.03);
    EXPECT_EQ(mover.DrawMatrix(), mover.WorldMatrix());

    stepper.step = [](Object& o) { o.Translate(kUp); };
    // Half a step is left over again, so the move of 1 up is drawn at 0.5.
    sandbox.RunFrame(0.02);
    EXPECT_NEAR(drawnPosition(mover).y, 0.5f, 1e-4f);
    mover.SetPosition({100, 2, 0});
    EXPECT_EQ(drawnPosition(mover), Vec3(100, 2, 0));
}

}  // namespace
}  // namespace velmora
