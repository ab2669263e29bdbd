/*
 * Pins down the conventions of the rotation and rounding functions: which way angles turn, in what
 * order they combine, and which of several equal forms is reported. Exact comparison is used where
 * callers may rely on round values, and an angle or distance within a tolerance where only the
 * rotation itself matters. The awkward cases are pitch near 90 degrees, opposite or zero
 * directions, and numbers no int can hold.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace velmora {
namespace {

TEST(Math, EulerAnglesTurnClockwiseInTheOrderRollPitchYaw) {
    EXPECT_TRUE(NearlyEqual(Yaw(90) * kForward, kRight));
    EXPECT_TRUE(NearlyEqual(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(NearlyEqual(Euler(0, 0, 90) * kRight, kUp));
    // The rightmost factor acts first: roll, then pitch, then yaw.
    EXPECT_LT(Angle(Euler(20, 30, 40), Euler(0, 30, 0) * Euler(20, 0, 0) * Euler(0, 0, 40)), 1e-3f);
}

TEST(Math, WholeAndHalfDegreesComeBackExactly) {
    // Steps through 0 to 359.5 degrees by halves.
    for (int half = 0; half < 720; ++half) {
        const float angle = static_cast<float>(half) / 2;
        ASSERT_EQ(EulerAngles(Yaw(angle)), Vec3(0, angle, 0));
        ASSERT_EQ(EulerAngles(Euler(345, angle, 90)), Vec3(345, angle, 90));
        ASSERT_EQ(EulerAngles(Euler(85, 270, angle)), Vec3(85, 270, angle));
    }
}

TEST(Math, EulerAnglesAreReportedInOneForm) {
    // A pitch beyond 90 is folded back: 120 becomes 60 with yaw and roll turned by 180. Straight
    // up or down, yaw and roll turn about the same axis, so roll is reported as 0 and yaw takes
    // both: 50 - 20 = 30 at 90, 50 + 20 = 70 at -90.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, -90, 0}, {0, 270, 0}},    {{-1e-5f, -1e-5f, -1e-5f}, {0, 0, 0}}, {{0, 360, 720}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},           {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [given, reported] : cases) EXPECT_EQ(EulerAngles(Euler(given)), reported) << given.x;
    // -0 equals 0, so the comparisons above cannot tell them apart; the sign bit can.
    EXPECT_FALSE(std::signbit(EulerAngles(Euler(-1e-5f, 0, 0)).x));
}

TEST(Math, AnyRotationSurvivesTheRoundTrip) {
    RandomSource random(7);
    for (int i = 0; i < 5000; ++i) {
        // Odd rounds crowd the pitch around 90, where yaw and roll are hard to separate. The
        // rotations are compared, not the angles, as different angles can describe one rotation.
        const float pitch = i % 2 ? random.Range(89.99f, 90.01f) : random.Range(-400.f, 400.f);
        const Quat rotation = Euler(pitch, random.Range(-400.f, 400.f), random.Range(-400.f, 400.f));
        ASSERT_LT(Angle(rotation, Euler(EulerAngles(rotation))), 0.005f) << i;
    }
}

TEST(Math, DirectionsBecomeRotationsEvenWhenOppositeOrZero) {
    // kDown is opposite to kUp, and kBack to kForward, where the axis of the turn is not
    // determined; the last one is almost straight down.
    for (const Vec3& to : {kUp, kDown, kBack, Normalized(Vec3(1, -2, 3)), Normalized(Vec3(1e-3f, -1, 0))}) {
        EXPECT_LT(Distance(FromTo(kUp, to) * kUp, to), 1e-3f);
        EXPECT_LT(Distance(LookRotation(to) * kForward, to), 1e-3f);
    }
    EXPECT_EQ(FromTo(kUp, kZero), kNoRotation);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_EQ(Angle(kZero, kBack), 0);
    // The short way from 350 to 30 passes through 0, so its middle is 10, not 190.
    EXPECT_NEAR(EulerAngles(Lerp(Yaw(350), Yaw(30), 0.5f)).y, 10, 1e-3f);
}

TEST(Math, RoundingTakesHalvesToEvenAndNeverOverflows) {
    const std::pair<float, int> cases[] = {{20.5f, 20}, {21.5f, 22}, {-1.5f, -2}, {NAN, 0}, {1e20f, 2147483647}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

}  // namespace
}  // namespace velmora
