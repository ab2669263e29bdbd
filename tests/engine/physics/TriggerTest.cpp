/*
 * Checks which trigger calls arrive, and in what order, by logging them as characters. watch makes
 * a collider a trigger and puts a Watcher on its object; the tests then run steps and compare the
 * log. Take empties the log as it returns it, so a check covers what came since the last one.
 */
#include <gtest/gtest.h>

#include "Course.h"

namespace velmora {
namespace {

// Writes down its calls: ( for enter, - for stay and ) for exit.
struct Watcher : Component {
    void onTriggerEnter(Collider& other) override {
        // Logged before onEnter runs, so the mark is there whatever the handler takes away.
        calls += '(';
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider&) override { calls += '-'; }
    void onTriggerExit(Collider&) override { calls += ')'; }
    std::string Take() { return std::exchange(calls, ""); }

    std::string calls;
    std::function<void(Collider&)> onEnter;
};

Watcher& watch(Collider& collider) {
    collider.SetTrigger(true);
    return collider.Owner().Add<Watcher>();
}

TEST(Trigger, AThinOneIsNeverSkippedButATeleportPassesIt) {
    Sandbox sandbox;
    Watcher& gate = watch(Place<BoxCollider>(kZero, Vec3(4, 4, 0.01f)));
    Object& probe = Scene::Current().AddObject("probe");
    Body& body = probe.Add<Body>(BodyOptions{.gravity = false, .rider = true});
    Watcher* const parts[] = {&watch(probe.AddChild("ball").Add<SphereCollider>(0.05f)),
                              &watch(probe.AddChild("stick").Add<CapsuleCollider>(0.05f, 0.5f)),
                              &watch(probe.AddChild("block").Add<BoxCollider>(Vec3(0.1f)))};
    body.SetVelocity(kForward * 60.f);

    for (int run = 0; run < 50; ++run) {
        // A step covers 1.2 m, and 50 shifts of 0.024 m add up to 1.2 m, so the gate is met at
        // every phase of a step. Jumping back across it must log nothing.
        probe.SetPosition({0, 0, -3 - 0.024f * float(run)});
        sandbox.RunSteps(7);
        for (Watcher* part : parts) ASSERT_EQ(part->Take(), "(-)") << part->Owner().name << run;
        ASSERT_EQ(gate.Take(), "(((---)))");
    }
}

TEST(Trigger, ReportsAtRestWhenEitherSideHasABody) {
    Sandbox sandbox;
    AddGround();
    Watcher& zone = watch(Place<SphereCollider>(kZero, 2.f));
    sandbox.RunSteps(2);
    EXPECT_EQ(zone.Take(), "") << "both are static";

    Body& rider = AddRider({10, 0, 0});
    Watcher& under = watch(rider.Owner().AddChild("under").Add<BoxCollider>(Vec3(0.2f)));
    sandbox.RunSteps(3);
    EXPECT_EQ(under.Take(), "(---") << "the ground, and not its own sphere";

    rider.SetKinematic(true);
    // The zone now reaches down to y = 0.5: into the rider's sphere, whose top is at 0.8, but not
    // to the small box, which ends at 0.1.
    zone.Owner().SetPosition({10, 2.5f, 0});
    sandbox.RunSteps(2);
    EXPECT_EQ(zone.Take(), "(--");
    EXPECT_EQ(under.Take(), "--");

    rider.Owner().Require<SphereCollider>().SetEnabled(false);
    sandbox.RunSteps(2);
    EXPECT_EQ(zone.Take(), ")");
}

TEST(Trigger, AHandlerMayTakeAnythingAway) {
    Sandbox sandbox;
    Watcher& first = watch(Place<BoxCollider>(kZero));
    Watcher& second = watch(Place<BoxCollider>(kZero));
    Watcher& third = watch(Place<BoxCollider>(kZero));
    AddGround();
    const Handle<Body> ball = AddBall({0, 0.25f, 0});
    first.onEnter = [&](Collider&) { second.Owner().SetActive(false); };
    third.onEnter = [&](Collider& other) {
        other.Owner().Destroy();
        // The query must see both changes at once: the ball and the second box are gone, which
        // leaves two boxes.
        EXPECT_EQ(Physics::OverlapSphere({0, 0.25f, 0}, 0.1f).size(), 2u);
    };
    sandbox.RunSteps(3);
    EXPECT_FALSE(ball);
    EXPECT_EQ(first.Take() + "|" + second.Take() + "|" + third.Take(), "(||(");
}

}  // namespace
}  // namespace velmora
