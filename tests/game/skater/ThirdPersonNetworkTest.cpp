// A copy of another client's skater following that client's stream.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/skater/ThirdPersonNetwork.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

class Following : public testing::Test {
protected:
    Following() : copy(Scene::Current().AddObject("copy").Add<ThirdPersonNetwork>()) { copy.isFollowing = true; }

    Vec3 At() const { return copy.Owner().Position(); }

    // Must stay declared before copy: members are initialized in this order, and the constructor
    // adds the copy's object to the current scene, which needs the sandbox in place.
    Sandbox sandbox;
    ThirdPersonNetwork& copy;
};

TEST_F(Following, TheFirstStateIsTakenAtOnceAndLaterOnesAreApproached) {
    const Quat turned = Euler({0, 90, 0});
    ASSERT_TRUE(copy.ReadState({Vec3(10, 0, 0), turned}));
    EXPECT_EQ(At(), Vec3(10, 0, 0));
    EXPECT_LT(Angle(copy.Owner().Rotation(), turned), 0.01f);

    ASSERT_TRUE(copy.ReadState({Vec3(20, 0, 0), kNoRotation}));
    EXPECT_EQ(At(), Vec3(10, 0, 0)) << "not until a frame";
    // The share covered is ten times the frame's length: 0.05 s gives a half, so 10 + 0.5 * 10 =
    // 15, and the next frame of 0.1 s gives the whole of what is left.
    sandbox.RunFrame(0.05);
    EXPECT_NEAR(At().x, 15, 1e-3) << "half way in a frame of 0.05 s";
    sandbox.RunFrame(0.1);
    EXPECT_NEAR(At().x, 20, 1e-3) << "a frame of 0.1 s goes all the way";
    EXPECT_LT(Angle(copy.Owner().Rotation(), kNoRotation), 0.01f);
}

TEST_F(Following, AWaitHoldsTheCopyWhateverArrives) {
    // A first state is taken at once, so it has to be used up before the wait; otherwise the next
    // one would not test the approach.
    ASSERT_TRUE(copy.ReadState({Vec3(0, 0, 0), kNoRotation}));
    copy.WaitSync(0.2f);
    // The state is accepted during the wait and kept as the goal: after 0.15 s of the 0.2 s
    // nothing has moved, and once the wait is over the copy goes there without another state
    // arriving.
    ASSERT_TRUE(copy.ReadState({Vec3(8, 0, 0), kNoRotation}));
    sandbox.RunSeconds(0.15);
    EXPECT_EQ(At(), Vec3(0, 0, 0));
    sandbox.RunSeconds(1);
    EXPECT_NEAR(At().x, 8, 0.01);
}

// What the stream carries comes from another client: anything but a finite position and a unit rotation is dropped.
TEST_F(Following, AStateThatIsNoPoseChangesNothing) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(copy.ReadState({Vec3(1, 2, 3), kNoRotation}));
    // In order: nothing, a position alone, the two values swapped, a position that is not a
    // number, a rotation of length 2, and one value too many.
    for (const rooms::Values& wrong :
         {rooms::Values{}, rooms::Values{Vec3(5, 0, 0)}, rooms::Values{kNoRotation, Vec3(5, 0, 0)},
          rooms::Values{Vec3(kNan, 0, 0), kNoRotation}, rooms::Values{Vec3(5, 0, 0), Quat(2, 0, 0, 0)},
          rooms::Values{Vec3(5, 0, 0), kNoRotation, 1}}) {
        EXPECT_FALSE(copy.ReadState(wrong));
    }
    // Frames have to run before the check, since a later state shows only as the copy approaches
    // it; a wrong goal kept despite the refusal would come to light here.
    sandbox.RunSeconds(1);
    EXPECT_EQ(At(), Vec3(1, 2, 3));
}

// Two finite positions at either end of the float's range once took the copy to infinity on its way between them.
TEST_F(Following, APositionBeyondTheWorldChangesNothing) {
    ASSERT_TRUE(copy.ReadState({Vec3(1, 2, 3), kNoRotation}));
    // The first two lie 6e38 apart, more than a float's largest value of about 3.4e38, so their
    // difference would be infinite. The other two are harmless as numbers but too far out, on the
    // other axes.
    for (const Vec3& far : {Vec3(-3e38f, 0, 0), Vec3(3e38f, 0, 0), Vec3(0, 1e6f, 0), Vec3(0, 0, -1e6f)}) {
        EXPECT_FALSE(copy.ReadState({far, kNoRotation})) << far.x << " " << far.y << " " << far.z;
    }
    sandbox.RunSeconds(1);
    EXPECT_EQ(At(), Vec3(1, 2, 3));
    EXPECT_TRUE(copy.ReadState({Vec3(-9000, 50, 9000), kNoRotation})) << "the parks lie well within";
}

TEST_F(Following, TheDriverWritesItsPoseAndIsNotMoved) {
    copy.isFollowing = false;
    copy.Owner().SetPosition({4, 5, 6});
    // A goal away from the object's place, which would pull it to the origin if the copy were
    // following.
    copy.correctPlayerPos = {0, 0, 0};
    sandbox.RunSeconds(0.5);
    const rooms::Values state = copy.WriteState();
    // Fatal, because state[0] is read next; the position comes first, in the order ReadState
    // expects.
    ASSERT_EQ(state.size(), 2u);
    EXPECT_EQ(std::get<Vec3>(state[0]), Vec3(4, 5, 6));
}

}  // namespace
}  // namespace velmora
