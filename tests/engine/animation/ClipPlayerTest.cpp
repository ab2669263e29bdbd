/*
 * Plays small made-up clips on a three-object model and checks the pose of the hand, the clip
 * times and the events raised. The fixture registers the clips as resources, and each test then
 * drives the player through Play, CrossFade and the setters while the sandbox advances time. The
 * tests share the event list, which a listener added in the fixture fills in the order of arrival.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        add("Slide", {.tracks = {{"hand", {kZero, {10, 0, 0}}}}, .events = {{"Half", 0.5f}, {"End", 1}}});
        // Wave turns the hand but has no position keys, so the hand's position falls back to rest,
        // {0, 0, 2}, while it plays. Its second track names a bone the model lacks, which must not
        // disturb the first.
        add("Wave", {.length = 0.5f,
                     .loops = true,
                     .tracks = {{"hand", {}, {Yaw(0), Yaw(40), Yaw(0)}}, {"noSuchBone", {kOne}}},
                     .events = {{"Top", 0.5f}}});
        add("Raised", {.tracks = {{"hand", {{0, 8, 0}}}}});
        player.onEvent.Add(&sandbox, [this](const std::string& name) { events.push_back(name); });
    }

    static void add(const std::string& name, const Clip& clip) {
        // The clip is captured by value because the builder may run after the caller's temporary
        // is gone.
        Resources::Add<const Clip>("Clip/" + name, [clip] { return std::make_shared<Clip>(clip); });
    }

    // The sandbox must stay the first member: the initialisers below it use the current scene.
    Sandbox sandbox;
    Object& model = Scene::Current().AddObject("model");
    Object& hand = model.AddChild("arm").AddChild("hand", {0, 0, 2});
    ClipPlayer& player = model.Add<ClipPlayer>("Clip/");
    std::vector<std::string> events;
};

TEST_F(ClipPlayerTest, AClipHoldsItsLastPoseWhileItsTimeGoesOn) {
    player.Play("Slide");
    sandbox.RunSeconds(0.25);
    EXPECT_NEAR(hand.LocalPosition().x, 2.5f, 1e-3f);

    sandbox.RunSeconds(1.75);
    // Two seconds have passed in a clip of one, so the normalized time reads 2 while the hand
    // stays at the last key, and neither event is raised again.
    EXPECT_EQ(hand.LocalPosition().x, 10);
    EXPECT_NEAR(player.NormalizedTime("Slide"), 2, 1e-3f);
    EXPECT_TRUE(player.IsPlaying("Slide"));
    EXPECT_THAT(events, ElementsAre("Half", "End"));
}

TEST_F(ClipPlayerTest, ALoopRaisesItsEventOnceATurnAtItsOwnSpeed) {
    player.SetSpeed("Wave", 2);
    player.Play("Wave");
    sandbox.RunSeconds(1);
    // At speed 2 a clip of half a second turns once in 0.25 s, which makes four turns in the
    // second.
    EXPECT_EQ(events.size(), 4u);

    player.SetSpeed("Wave", 0);
    // 7.5 is halfway through a turn, where the middle key holds 40 degrees. At speed 0 the time
    // stays there, and the jump itself must raise no event.
    player.SetNormalizedTime("Wave", 7.5f);
    for (int frame = 0; frame < 3; ++frame) {
        sandbox.RunFrames(1);
        EXPECT_EQ(hand.LocalEulerAngles().y, 40) << "a bend made after animation must not add up";
        hand.Rotate({0, 5, 0});
    }
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(ClipPlayerTest, AnInterruptedCrossFadeGoesOnFromWhereItWas) {
    player.Play("Raised");
    player.CrossFade("Wave", 0.4f);
    sandbox.RunSeconds(0.1);
    // The fade starts at {0, 8, 0} and heads for rest at {0, 0, 2}. After 0.1 of 0.4 s that gives
    // y = 8 * 0.75 = 6 and z = 2 * 0.25 = 0.5.
    EXPECT_LT(Distance(hand.LocalPosition(), {0, 6, 0.5f}), 1e-3f) << "a quarter of the way back to rest";

    player.CrossFade("Raised", 0.2f);
    sandbox.RunSeconds(0.1);
    // Halfway through the new fade, y lies midway between 6, where the old one was cut off, and 8.
    EXPECT_NEAR(hand.LocalPosition().y, 7, 1e-3f);
    EXPECT_TRUE(player.IsPlaying("Wave"));

    sandbox.RunSeconds(0.15);
    EXPECT_EQ(hand.LocalPosition(), Vec3(0, 8, 0));
    EXPECT_FALSE(player.IsPlaying("Wave"));
    EXPECT_EQ(player.NormalizedTime("Wave"), 0);
}

TEST_F(ClipPlayerTest, AListenerMayStartAnotherClipAndBadRequestsChangeNothing) {
    // This listener starts Raised at Slide's half, which stops Slide before it can reach "End".
    player.onEvent.Add(&sandbox, [this](const std::string&) { player.Play("Raised"); });
    player.Play("Slide");
    sandbox.RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("Half"));

    player.Play("NoSuchClip");
    EXPECT_FALSE(player.SetNormalizedTime("Raised", NAN));
    sandbox.RunFrames(1);
    EXPECT_FALSE(player.IsPlaying("NoSuchClip"));
    EXPECT_EQ(hand.LocalPosition(), Vec3(0, 8, 0));
}

}  // namespace
}  // namespace velmora
