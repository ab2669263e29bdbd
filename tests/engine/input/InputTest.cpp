/*
 * Feeds raw touches, keys and wheel turns to the input and checks what each frame then shows.
 * Everything fed before a frame is queued, and changes that would hide one another are spread over
 * later frames.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using enum TouchPhase;

TEST(Input, TapsQuickerThanAFrameAreAllSeen) {
    Sandbox sandbox;
    Input& input = Input::Current();
    for (const int finger : {3, 4}) {
        input.Feed(Touch{finger, Began, {10, 20}});
        input.Feed(Touch{finger, Ended, {10, 20}});
    }
    // This finger never began, so its move must neither add a touch nor shift the pointer.
    input.Feed(Touch{9, Moved, {99, 99}});
    input.Feed(KeyChange{Key::Back, true});
    input.Feed(KeyChange{Key::Back, false});

    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        sandbox.RunFrames(1);
        seen += input.PointerDown() ? "D" : input.PointerUp() ? "U" : "";
        seen += input.KeyDown(Key::Back) ? "k" : input.KeyUp(Key::Back) ? "u" : "";
        seen += " ";
    }
    // The two taps take four frames, one change in each. The key goes down in the frame of the
    // last release and comes up in the next, and the sixth frame is empty.
    EXPECT_EQ(seen, "D U D Uk u  ");
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, TheWheelIsAPinchAndNeverAPointer) {
    Sandbox sandbox;
    Input& input = Input::Current();
    // Throws if there are fewer than two touches, which fails the test.
    const auto gap = [&] { return Distance(input.Touches().at(0).position, input.Touches().at(1).position); };

    input.Feed(WheelTurn{{600, 300}, 1});
    sandbox.RunFrames(1);
    const float start = gap();
    EXPECT_EQ(input.Touches()[1].phase, Began);
    EXPECT_FALSE(input.PointerHeld());

    sandbox.RunFrames(1);
    EXPECT_EQ(input.Touches()[1].phase, Moved);
    EXPECT_GT(gap(), start);

    // With no further turn, the pinch ends by itself and its touches go away.
    sandbox.RunFrames(2);
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace velmora
