/*
 * Makes the poses that clips begin with, end on or add to a held pose. Poses add and scale part by
 * part, so some here are whole stances and others are mere differences, which mean nothing until
 * added to a stance. The jump is keyed from the crouch to the float, so a change to either stance
 * also moves its ends.
 */
#include "content/skater/clips/Stances.h"

#include "content/skater/clips/Keys.h"

namespace velmora::clips {

Pose Tipped(Vec3 tilt, Vec3 pivot) {
    // The tilt turns the board about its joint, which carries the pivot from `arm` to `Euler(tilt)
    // * arm`. Moving the deck by the difference puts the pivot back where it was. A pivot at the
    // joint itself needs no move.
    const Vec3 arm = pivot - Info(Bone::Board).joint;
    return {.deck = arm - Euler(tilt) * arm, .tilt = tilt};
}

Pose Rolling(float depth) {
    constexpr Pose kTall{.hips = {-0.035f, 1.036f, -0.01f},
                         .facing = {4, 70, 0},
                         .spine = {6, -20, 1},
                         .look = {5, 12, 0},
                         .footL = OnDeck(0.17f, 58),
                         .footR = OnDeck(-0.25f, 94),
                         .armL = {16, -2, 22, 10},
                         .armR = {16, 6, 30, 12}};
    // The feet are copied from the tall pose, so their difference is zero and they stay planted,
    // and on the deck, at any depth.
    constexpr Pose kLow{.hips = {-0.17f, 0.76f, -0.04f},
                        .facing = {30, 68, 2},
                        .spine = {20, -24, 4},
                        .look = {10, 10, 0},
                        .footL = kTall.footL,
                        .footR = kTall.footR,
                        .armL = {44, -4, 48, 10},
                        .armR = {38, 22, 58, 16}};
    // At depth 0.5 the hips are at 1.036 + (0.76 - 1.036) * 0.5 = 0.898. Depth is not clamped, so
    // a value outside 0 to 1 carries on past the two poses.
    return kTall + (kLow - kTall) * depth;
}

Pose Crouched() {
    // The back foot is at -0.32 with its heel raised, further back than the -0.25 of riding and
    // floating, so that it can press the tail down.
    return {.hips = {-0.17f, 0.71f, -0.08f},
            .facing = {34, 84, 0},
            .spine = {20, -12, 2},
            .look = {28, 38, 0},
            .footL = OnDeck(0.11f, 72, -0.01f),
            .footR = OnDeck(-0.32f, 94, -0.02f, 10),
            .armL = {26, 30, 30, 10},
            .armR = {28, 4, 36, 10}};
}

Pose Floating() {
    return {.deck = {0, 0.03f, 0},
            .hips = {-0.11f, 0.89f, -0.02f},
            .facing = {18, 76, 0},
            .spine = {12, -22, 2},
            .look = {26, 26, 0},
            .footL = OnDeck(0.19f, 66),
            .footR = OnDeck(-0.25f, 94),
            .armL = {60, -12, 42, -22, -0.3f},
            .armR = {56, 8, 46, -22, -0.3f}};
}

Pose Breathing(float time, int breaths) {
    constexpr Pose kBreath{.hips = {0, 0.004f, 0}, .spine = {-1.6f, 0, 0}, .armL = {1.2f}, .armR = {1.2f}};
    constexpr Pose kShift{.hips = {0.004f, 0, 0.012f}, .facing = {0, 1.5f, -1}, .spine = {0, 1, 1.5f}};
    constexpr Pose kDangle{.look = {1, 2.5f, 0}, .armL = {0, 3, 3}, .armR = {0, -3, -3}};
    // The dangle lags behind the sway by its phase. Taking away its value at time 0 makes it start
    // from nothing, so the held pose does not jump as the loop begins.
    return kBreath * Wave(time, breaths) + kShift * Wave(time, 1) +
           kDangle * (Wave(time, 1, -0.15f) - Wave(0, 1, -0.15f));
}

Pose Balancing(float time) {
    // The arms get opposite changes, 11 one way and 11 the other, so they work against each other
    // while the spine leans.
    constexpr Pose kSeesaw{.spine = {0, 2, 3}, .armL = {-11, 0, 6}, .armR = {11, 0, -6}};
    constexpr Pose kCorrection{.hips = {0.008f, 0.008f, 0}, .armL = {3, 5}, .armR = {3, -5}};
    // The correction runs at twice the rate of the seesaw, which keeps the two from looking like
    // one swing.
    return kSeesaw * Wave(time, 1) + kCorrection * Wave(time, 2, 0.1f);
}

// Tipped gives the pop its tilt and the deck shift that keeps the back wheels in place; the pose
// added to it brings the body and lifts the deck by another 0.01.
Pose Jumping(float time) {
    // The tail strikes the ground as the legs drive and the arms fly up.
    static const Pose kPop = Tipped({-30, 0, 0}, kBackWheels) + Pose{.deck = {0, 0.01f, 0},
                                                                     .hips = {-0.09f, 0.96f, -0.07f},
                                                                     .facing = {20, 86, 2},
                                                                     .spine = {12, -10, 5},
                                                                     .look = {36, 48, 0},
                                                                     .footL = OnDeck(0.12f, 74, -0.01f),
                                                                     .footR = OnDeck(-0.33f, 94, -0.03f, 20),
                                                                     .armL = {48, 26, 52},
                                                                     .armR = {46, 18, 52}};
    // The front foot drags the board up.
    constexpr Pose kDrag{.deck = {0, 0.28f, 0.01f},
                         .tilt = {-29, 0, 0},
                         .hips = {-0.09f, 1.07f, -0.04f},
                         .facing = {20, 84, 3},
                         .spine = {14, -16, 6},
                         .look = {42, 52, 0},
                         .footL = OnDeck(0.22f, 72),
                         .footR = OnDeck(-0.3f, 94, -0.01f, 8),
                         .armL = {80, 0, 60, -20, -0.4f},
                         .armR = {78, 6, 60, -20, -0.4f}};
    // The top of the jump. From the drag onwards the keys put the deck at 0.28, 0.44, 0.37, 0.07
    // and 0.03.
    constexpr Pose kTuck{.deck = {0.02f, 0.44f, 0.02f},
                         .tilt = {-2, 0, 0},
                         .hips = {-0.13f, 1.1f, -0.02f},
                         .facing = {22, 80, 0},
                         .spine = {20, -18, 2},
                         .look = {48, 52, 0},
                         .footL = OnDeck(0.23f, 72),
                         .footR = OnDeck(-0.25f, 96),
                         .armL = {88, -22, 42, -25, -0.6f},
                         .armR = {92, -4, 46, -25, -0.6f}};
    // A difference, not a stance: added to the tuck it gives a deck height of 0.44 - 0.07 = 0.37,
    // a tilt of -2 + 6 = 4 and hips at 1.06.
    constexpr Pose kCatch = {.deck = {0, -0.07f, 0},
                             .tilt = {6, 0, 0},
                             .hips = {0, -0.04f, 0},
                             .look = {-6, -8, 0},
                             .armL = {-10, 4, -6},
                             .armR = {-6, 6, -4}};
    // Built on the first call and then just sampled, as the poses in it do not depend on time. The
    // key at 0.9 floats 0.04 too high, so the board settles into the last pose.
    static const PoseKeys kKeys{
        {0, Crouched()},         {0.1f, kPop},
        {0.22f, kDrag},          {0.42f, kTuck},
        {0.64f, kTuck + kCatch}, {0.9f, Floating() + Pose{.deck = {0, 0.04f, 0}, .armL = {6}, .armR = {10}}},
        {1, Floating()}};
    return kKeys(time);
}

Motion AirTrick(std::string_view name, float length, std::function<Pose(float)> pose) {
    // A long flight holds the trick here. Any earlier than 0.85, and the menu's preview would never land.
    return {name, length, Plays::Once, std::move(pose), {{"PauseTrick", 0.9f}}};
}

}  // namespace velmora::clips
