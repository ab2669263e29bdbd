// The ollie, and the tricks in which the board turns under the feet.
#include <optional>

#include "content/skater/clips/Keys.h"
#include "content/skater/clips/Stances.h"

namespace velmora::clips {
namespace {

constexpr float kLength = 0.8f;  // s

// Turns of the board, for the left foot forward.
constexpr Vec3 kKick{0, 0, 360};      // the toe edge comes up first
constexpr Vec3 kHeel = -kKick;        // the heel edge does
constexpr Vec3 kBackside{0, 180, 0};  // the tail swings behind the skater
constexpr Vec3 kFrontside = -kBackside;
constexpr Vec3 kNoseUnder{180, 0, 0};
constexpr Vec3 kNoseOver = -kNoseUnder;

// What the body does about it, on top of the ollie. They add up, as the turns do.
// The toes flick off the heel side of the nose.
constexpr Pose kToeFlick{.facing = {0, -8, -4},
                         .footL = {.at = {-0.2f, 0.03f, 0.27f}, .yaw = -28, .loose = 0.6f},
                         .armL = {8, -16},
                         .armR = {10, 12}};
// The heel kicks off the toe side.
constexpr Pose kHeelFlick{.facing = {-6, 8, -4},
                          .footL = {.at = {0.24f, 0.02f, 0.24f}, .yaw = 8, .heel = -28},
                          .armL = {-14, 18},
                          .armR = {14, -10}};
constexpr Pose kScoopBehind{
    .spine = {0, -10, 0}, .footR = {.at = {-0.2f, 0, -0.03f}, .heel = 22}, .armL = {0, -10}, .armR = {-16, 24}};
constexpr Pose kScoopAhead{
    .spine = {-4, 12, 0}, .footR = {.at = {0.2f, 0.02f, -0.04f}, .heel = -10}, .armL = {-12, 26}, .armR = {0, -18}};
// The legs part for a board that goes end over end between them.
constexpr Pose kStraddle{.drop = {0.02f, 0.03f, 0},
                         .hips = {0.08f, 0.1f, -0.06f},
                         .facing = {-8, -34, 0},
                         .spine = {0, 10, 0},
                         .look = {0, -25, 0},
                         .footL = {.at = {-0.3f, 0.03f, -0.02f}, .yaw = -40, .loose = 0.5f, .knee = 25},
                         .footR = {.at = {0.27f, 0.03f, 0}, .yaw = -15, .loose = 0.5f, .knee = 20},
                         .armL = {10},
                         .armR = {10}};
// One foot stays with the board, which wraps around its toes; the other knee gets out of the way.
constexpr Pose kBackFootWrap{.drop = {0.2f, 0.1f, -0.08f},
                             .hips = {-0.03f, 0.08f, 0},
                             .facing = {-10, 0, 0},
                             .footL = {.at = {-0.12f, 0.2f, 0.12f}, .loose = 0.6f, .knee = 30},
                             .footR = {.at = {0.08f, -0.1f, 0.12f}, .heel = 12}};
constexpr Pose kFrontFootWrap{.drop = {0.2f, 0.1f, 0.08f},
                              .hips = {-0.03f, 0.08f, 0},
                              .facing = {-10, 0, 0},
                              .footL = {.at = {0.08f, -0.1f, -0.1f}, .yaw = 15, .heel = 12},
                              .footR = {.at = {-0.14f, 0.2f, -0.12f}, .loose = 0.6f, .knee = 30}};

// What the feet do when they meet the board halfway.
constexpr Pose kToesUnder{.footL = {.at = {-0.08f, -0.3f, -0.05f}, .heel = -20}};
constexpr Pose kBackToesUnder{.footR = {.at = {-0.08f, -0.3f, 0.02f}, .heel = -20}};
constexpr Pose kStandOnUnderside{
    .drop = {0, 0.1f, 0}, .footL = {.at = {0, -0.1f, 0.09f}}, .footR = {.at = {0, -0.1f, -0.07f}}};

// The board comes up to the hand that is to flip it.
constexpr Pose kNoseInHand{.deck = {0, 0.1f, 0}, .tilt = {-6, 0, 0}, .spine = {0, 0, 10}, .gripL = {.hold = 1}};
constexpr Pose kTailInHand{.deck = {0, 0.16f, 0}, .tilt = {34, 0, 0}, .spine = {0, 10, -18}, .gripR = {.hold = 1}};

struct Flip {
    std::string_view name;
    Vec3 turns;
    Pose flick;                   // as the board is sent off
    std::optional<Vec3> halfway;  // where the board does not take the direct way
    Pose clearing;                // for as long as it turns
    std::optional<Pose> touch;    // the feet stop it halfway, and send it on
    std::optional<Pose> byHand;
};

const std::vector<Flip>& flips() {
    static const std::vector<Flip> kFlips{
        {"KickFlip", kKick, kToeFlick},
        {"KickFlipDouble", kKick * 2.f, kToeFlick * 1.1f},
        {"KickFlipTriple", kKick * 3.f, kToeFlick * 1.2f},
        {"KickFlipQuad", kKick * 4.f, kToeFlick * 1.3f},
        {"HeelFlip", kHeel, kHeelFlick},
        {"HeelFlipDouble", kHeel * 2.f, kHeelFlick * 1.1f},
        {"HeelFlipTriple", kHeel * 3.f, kHeelFlick * 1.2f},
        {"HeelFlipQuad", kHeel * 4.f, kHeelFlick * 1.3f},

        {"PopShoveit", kBackside, kScoopBehind},
        {"PopShoveit360", kBackside * 2.f, kScoopBehind * 1.4f},
        {"PopShoveitFS", kFrontside, kScoopAhead},
        {"PopShoveitFS360", kFrontside * 2.f, kScoopAhead * 1.4f},

        {"VarialKickFlip", kBackside + kKick, kScoopBehind * 0.7f + kToeFlick * 0.8f},
        {"NightmareFlip", kBackside + kKick * 2.f, kScoopBehind * 0.8f + kToeFlick * 1.1f},
        {"360Flip", kBackside * 2.f + kKick, kScoopBehind * 1.4f + kToeFlick + Pose{.footL = {.at = {0.24f, 0, 0}}}},
        {"360DoubleFlip", kBackside * 2.f + kKick * 2.f, kScoopBehind * 1.5f + kToeFlick * 1.2f},
        {"VarialHeelFlip", kFrontside + kHeel, kScoopAhead * 0.7f + kHeelFlick * 0.9f},
        {"LaserFlip", kFrontside * 2.f + kHeel, kScoopAhead * 1.2f + kHeelFlick * 1.1f},

        // Where the flip works against the spin, the board rears up between the legs.
        {"HardFlip", kFrontside + kKick, kToeFlick * 0.4f, Vec3{-66, -90, 180}, kStraddle * 0.85f},
        {"360HardFlip", kFrontside * 2.f + kKick, kToeFlick * 0.6f, Vec3{-36, -180, 180}, kStraddle * 0.8f},
        {"InwardHeelFlip", kBackside + kHeel, kHeelFlick + kScoopBehind, Vec3{-42, 90, -180}},
        {"360InwardHeelFlip", kBackside * 2.f + kHeel, kHeelFlick + kScoopBehind * 1.4f, Vec3{-24, 180, -180}},

        {"ForwardFlip", kNoseUnder + kKick / 2.f, {.footL = {.at = {0.1f, -0.05f, 0.2f}}}, {}, kStraddle},
        {"DragonFlip", kNoseUnder + kKick / 2.f + kBackside, kScoopBehind * 0.5f, Vec3{100, 50, 90}, kStraddle},
        {"MonsterFlip", kNoseOver * 2.f, {}, {}, kStraddle * 1.15f + Pose{.drop = {0, 0.07f, 0}}},
        {"Impossible", kNoseOver * 2.f, {}, Vec3{-180, 35, 0}, kBackFootWrap},
        {"FrontFootImpossible", kNoseUnder * 2.f, {}, Vec3{180, -35, 0}, kFrontFootWrap},

        {"HospitalFlip", kBackside, kToeFlick * 0.5f, Vec3{-25, 25, 150}, {}, kToesUnder * 0.6f},
        {"UnderFlip", kHeel, kToeFlick * 0.5f, Vec3{0, 0, 130}, {}, kToesUnder},
        {"UnderHeelFlip", kKick, kHeelFlick * 0.5f, Vec3{0, 0, -130}, {}, kToesUnder},
        {"PopShoveitUnderFlip", kBackside + kKick, kScoopBehind, kBackside, {}, kBackToesUnder},
        {"KickFlipDarkCatch", kKick, kToeFlick * 0.7f, {}, {}, kStandOnUnderside},
        {"HeelFlipDarkCatch", kHeel, kHeelFlick * 0.7f, {}, {}, kStandOnUnderside},

        {.name = "FingerFlip", .turns = kKick, .flick = {.armL = {-10, 20, 40}}, .byHand = kNoseInHand},
        {.name = "FingerFlipTail", .turns = kHeel, .flick = {.armR = {-10, 20, 40}}, .byHand = kTailInHand},
    };
    return kFlips;
}

// A flicked board is at full speed almost at once, and slows only into the catch.
float thrown(float share) {
    static const Keys<float> kCurve{{0, 0}, {0.16f, 0.13f}, {0.84f, 0.91f}, {1, 1}};
    return kCurve(share);
}

Vec3 spinAt(const Flip& flip, float share) {
    const Vec3 halfway = flip.halfway.value_or(flip.turns / 2.f);
    if (flip.touch) return halfway * thrown(share / 0.38f) + (flip.turns - halfway) * thrown((share - 0.55f) / 0.45f);
    const float done = thrown(share);
    return flip.turns * done + (halfway - flip.turns / 2.f) * std::sin(done * kPi);
}

Pose flipping(const Flip& flip, float time) {
    // The board falls away a little while the knees come up.
    constexpr Pose kFeetOff{
        .drop = {0, -0.09f, 0}, .hips = {0, 0.04f, 0}, .footL = {.at = {0, 0.09f, 0}}, .footR = {.at = {0, 0.09f, 0}}};

    const bool takesLong = flip.touch || flip.byHand || Length(flip.turns) > 700;
    const float sent = flip.byHand ? 0.34f : 0.16f;
    const float caught = takesLong ? 0.76f : 0.66f;
    const float share = (time - sent) / (caught - sent);

    Pose pose = Jumping(time) + kFeetOff * Swell(-0.08f, 0.2f, 0.8f, 1.06f, share) +
                flip.clearing * Swell(-0.1f, 0.28f, 0.7f, 1.08f, share) +
                flip.flick * Swell(-0.1f, 0.24f, flip.touch ? 0.25f : 0.4f, flip.touch ? 0.45f : 1, share);
    if (flip.touch) pose = pose + *flip.touch * Swell(0.25f, 0.42f, 0.52f, 0.7f, share);
    if (flip.byHand) pose = pose + *flip.byHand * Swell(0.06f, 0.28f, 0.36f, 0.56f, time);
    pose.gripL.spot = kNoseTip;
    pose.gripR.spot = kTailTip;
    pose.spin = spinAt(flip, share);
    return pose;
}

// With nothing else to do, the front leg bones the board out level.
Pose ollie(float time) {
    constexpr Pose kBoned{.deck = {0, 0.04f, 0.09f},
                          .tilt = {9, 0, 0},
                          .facing = {0, -6, -3},
                          .look = {-14, -18, 0},
                          .armL = {-14, 10},
                          .armR = {16, -8}};
    return Jumping(time) + kBoned * Swell(0.24f, 0.5f, 0.56f, 0.86f, time);
}

}  // namespace

std::vector<Motion> FlipMotions() {
    std::vector<Motion> motions{AirTrick("Ollie", kLength, ollie)};
    for (const Flip& flip : flips())
        motions.push_back(AirTrick(flip.name, kLength, [&flip](float time) { return flipping(flip, time); }));
    return motions;
}

}  // namespace velmora::clips
