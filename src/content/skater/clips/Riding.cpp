// Everything on the board that is not a trick.
#include "content/skater/clips/Keys.h"
#include "content/skater/clips/Stances.h"

namespace velmora::clips {
namespace {

constexpr float kTall = 0;  // depths of the riding stance
constexpr float kEasy = 0.42f;
constexpr float kLow = 1;

Motion idle(std::string_view name, float depth) {
    // The faster the ride, the more the knees work.
    static constexpr Pose kGive{.hips = {0, 0.008f, 0}, .armL = {-1.5f}, .armR = {-1.5f}};
    return {name, 4 - 1.6f * depth, Plays::InALoop,
            [depth](float time) { return Rolling(depth) + Breathing(time, 2) + kGive * (depth * Wave(time, 3)); }};
}

// ---- Pushing ----

constexpr float kPushContact = 0.24f;

// The front foot turns along the board and that knee sinks, so that the back foot can sweep the ground on the toe side.
PoseKeys pushing() {
    constexpr Foot kStanding = OnDeck(0.13f, 10, -0.005f);
    const auto stride = [&](Vec3 hips, float lean, float open, Foot sweeping, float armSwing) {
        return Pose{.hips = hips,
                    .facing = {lean, open, 0},
                    .spine = {lean * 0.35f, -open * 0.6f - armSwing * 0.16f, 0},
                    .look = {4 + lean * 0.25f, 2, 0},
                    .footL = kStanding,
                    .footR = sweeping,
                    .armL = {21, 14 - armSwing, 34 - armSwing * 0.3f, 12},
                    .armR = {23, 14 + armSwing, 34 + armSwing * 0.3f, 12}};
    };
    return PoseKeys::Loop({
        {0, stride({0.05f, 0.99f, 0.02f}, 10, 16, {.at = {0.19f, 0.2f, 0.2f}, .yaw = 12, .heel = 8}, -30)},
        {0.12f, stride({0.06f, 0.94f, 0.03f}, 16, 10, {.at = {0.2f, 0.12f, 0.38f}, .yaw = 8, .heel = -8}, -42)},
        {kPushContact, stride({0.07f, 0.87f, 0.02f}, 24, 14, {.at = {0.2f, 0, 0.2f}, .yaw = 8, .heel = 4}, -22)},
        {0.44f, stride({0.06f, 0.82f, -0.03f}, 34, 26, {.at = {0.2f, 0, -0.48f}, .yaw = 12, .heel = 42}, 42)},
        {0.6f, stride({0.04f, 0.87f, -0.04f}, 38, 30,
                      {.at = {0.19f, 0.24f, -0.72f}, .yaw = 14, .heel = 50, .loose = 0.8f}, 56)},
        {0.82f,
         stride({0.04f, 0.97f, 0}, 20, 24, {.at = {0.19f, 0.17f, -0.26f}, .yaw = 14, .heel = 35, .loose = 0.5f}, 10)},
    });
}

// ---- Turning and braking ----

// To the right is the toe side: the knees drive in and the chest leads. To the left the skater sits back.
Motion carve(std::string_view name, float depth, float side) {
    constexpr Pose kOnToes{.hips = {0.2f, -0.04f, 0.01f},
                           .facing = {8, 6, 0},
                           .spine = {2, 14, 0},
                           .look = {2, 22, -6},
                           .footL = {.heel = 5},
                           .footR = {.heel = 8},
                           .armL = {16, 14, 8, -20},
                           .armR = {20, -18, 0, -24}};
    constexpr Pose kOnHeels{.hips = {-0.15f, -0.05f, 0},
                            .facing = {-12, -10, 0},
                            .spine = {0, -14, 4},
                            .look = {0, -30, 6},
                            .armL = {18, -6, 0, -24},
                            .armR = {16, 26, 8, -10}};
    const float hard = 1 + 0.3f * depth;
    const Pose lean = (side > 0 ? kOnToes : kOnHeels) * hard + Tipped({0, 0, -8 * side * hard}, {0.09f * side, 0, 0});
    return {name, 2, Plays::InALoop, [=](float time) { return Rolling(depth) + lean + Balancing(time) * 0.3f; }};
}

Pose withFeet(Pose pose, const Foot& front, const Foot& back) {
    pose.footL = front;
    pose.footR = back;
    return pose;
}

// Stands on the tail until it scrapes.
PoseKeys brakingOnTail() {
    constexpr Pose kLeanBack{.hips = {0, -0.01f, -0.19f}, .facing = {0, -4, -5}, .armL = {26, 20}, .armR = {24, -16}};
    const Pose scraping =
        withFeet(Rolling(0.3f), OnDeck(0.15f, 58), OnDeck(-0.33f, 94)) + kLeanBack + Tipped({-31, 0, 0}, kBackWheels);
    return {{0, Rolling(kEasy)},
            {0.35f, scraping + Pose{.hips = {0, -0.05f, -0.02f}, .spine = {6, 0, 4}, .armL = {14}, .armR = {14}}},
            {1, scraping}};
}

// A powerslide: the board is thrown across the way, and the skater hangs back behind it.
PoseKeys sliding() {
    constexpr Pose kAcross{.deck = {0, 0.012f, 0.26f},
                           .tilt = {0, -82, 9},
                           .hips = {0.04f, 0.82f, -0.25f},
                           .facing = {-16, 12, -4},
                           .spine = {26, 20, 0},
                           .look = {12, 2, 0},
                           .footL = OnDeck(0.22f, 72),
                           .footR = OnDeck(-0.25f, 96),
                           .armL = {50, 36, 30, 0, -0.6f},
                           .armR = {52, -24, 24, 0, -0.6f}};
    return {{0, Rolling(0.8f)},
            {0.4f, kAcross + Pose{.tilt = {0, -10, 0}, .hips = {0, -0.04f, -0.04f}, .armL = {14}, .armR = {10}}},
            {1, kAcross}};
}

// ---- Around a jump ----

// The rules do a nollie by mirroring the figure from nose to tail, so its crouch is the mirror of the usual one.
Pose crouchedOnNose() {
    Pose pose = Crouched();
    std::swap(pose.footL, pose.footR);
    std::swap(pose.armL, pose.armR);
    for (Foot* foot : {&pose.footL, &pose.footR}) {
        foot->at.z *= -1;
        foot->yaw = 180 - foot->yaw;
    }
    pose.hips.z *= -1;
    pose.facing.y = 180 - pose.facing.y;
    pose.spine *= Vec3(1, -1, -1);
    pose.look = {40, 80, 0};
    return pose;
}

Motion crouch(std::string_view name, const Pose& pose) {
    return {name, 1.6f, Plays::InALoop, [pose](float time) { return pose + Breathing(time, 2) * 0.6f; }};
}

// Starts at the moment of impact, sinks to `depth`, and recovers.
Motion landing(std::string_view name, float length, float depth) {
    constexpr Pose kJolt{.spine = {-2, 6, 0}, .look = {16, 12, 0}, .armL = {8, -6, -12}, .armR = {16, -10, -18}};
    Pose impact = Lerp(Floating(), Rolling(depth), 0.3f);
    impact.deck = kZero;
    const PoseKeys keys{{0, impact}, {0.26f, Rolling(depth) + kJolt * depth}, {1, Rolling(0.5f)}};
    return {name, length, Plays::Once, keys, {{"RandingEnd", 1}}};
}

Motion floating(std::string_view name, const Pose& change) {
    return {name, 1.8f, Plays::InALoop, [change](float time) { return Floating() + change + Balancing(time) * 0.7f; }};
}

// ---- Manuals ----

Pose onBackWheels(float time) {
    constexpr Pose kBody{.hips = {0, 0.03f, -0.15f},
                         .facing = {0, 2, 5},
                         .spine = {0, 0, 6},
                         .look = {8, 0, 0},
                         .armL = {46, 10, 0, -36},
                         .armR = {38, -10, 6, -36}};
    return withFeet(Rolling(0.3f), OnDeck(0.17f, 60), OnDeck(-0.32f, 94)) + kBody + Balancing(time) +
           Tipped({-16 + 2.5f * Wave(time, 1, 0.1f), 0, 0}, kBackWheels);
}

Pose onFrontWheels(float time) {
    constexpr Pose kBody{.hips = {0, 0.03f, 0.2f},
                         .facing = {0, 2, -5},
                         .spine = {0, 0, -4},
                         .look = {12, 0, 0},
                         .armL = {36, -6, 6, -36},
                         .armR = {54, 0, 0, -36}};
    return withFeet(Rolling(0.3f), OnDeck(0.32f, 72), OnDeck(-0.17f, 94)) + kBody + Balancing(time) +
           Tipped({16 + 2.5f * Wave(time, 1, 0.1f), 0, 0}, kFrontWheels);
}

// ---- Lying and sitting on the board ----

// Feet first, arms crossed on the chest, and the head up just enough to see.
constexpr Pose kLying{.hips = {0, 0.225f, 0.17f},
                      .facing = {-88, 0, 0},
                      .spine = {8, 0, 0},
                      .look = {-44, 0, 0},
                      .footL = {.at = {-0.07f, 0.1f, 1.1f}, .loose = 1},
                      .footR = {.at = {0.07f, 0.1f, 1.1f}, .loose = 1},
                      .armL = {8, 28, 122, 62},
                      .armR = {8, 38, 116, 66}};

// Halfway between standing and lying.
constexpr Pose kSquatting{.hips = {-0.03f, 0.36f, -0.06f},
                          .facing = {-12, 18, 0},
                          .spine = {26, -8, 0},
                          .look = {4, 2, 0},
                          .footL = OnDeck(0.3f, 12, -0.05f),
                          .footR = OnDeck(0.2f, 24, 0.06f),
                          .armL = {34, 30, 30},
                          .armR = {34, 20, 30}};

// The origin is on the seat, where the board lies, and the legs reach 0.8 m ahead of it.
PoseKeys seated() {
    constexpr Pose kDriving{.hips = {0, 0.25f, -0.08f},
                            .facing = {-16, 0, 0},
                            .spine = {18, 0, 0},
                            .look = {2, 0, 0},
                            .footL = {.at = {-0.17f, 0, 0.68f}, .yaw = -8, .heel = -35},
                            .footR = {.at = {0.17f, 0, 0.68f}, .yaw = 8, .heel = -35},
                            .armL = {8, 50, 42, 16, 1},
                            .armR = {8, 50, 42, 16, 1}};
    Pose cheering = kDriving + Pose{.spine = {-14, 0, 0}, .look = {-10, 0, 0}};
    cheering.armL = cheering.armR = {138, 24, 22, 0, -1};
    return {{0.25f, kDriving}, {0.7f, cheering}};
}

}  // namespace

std::vector<Motion> RidingMotions() {
    using enum Plays;
    const PoseKeys lyingDown{{0, Rolling(kLow)}, {0.45f, kSquatting}, {1, kLying}};
    const PoseKeys gettingUp{{0, kLying}, {0.42f, kSquatting}, {0.75f, Rolling(kLow)}, {1, Rolling(0.6f)}};
    return {
        idle("IdleHigh", kTall),
        idle("IdleMiddle", kEasy),
        idle("IdleLow", kLow),
        {"Push", 0.9f, InALoop, pushing(), {{"PushKick", kPushContact + 0.04f}}},
        carve("TurnRight", 0.3f, 1),
        carve("TurnLeft", 0.3f, -1),
        carve("TurnLowRight", 0.92f, 1),
        carve("TurnLowLeft", 0.92f, -1),
        {"BrakeTail", 0.6f, Once, brakingOnTail()},
        {"BrakeSlide", 0.6f, Once, sliding()},
        crouch("Crouch", Crouched()),
        crouch("CrouchNollie", crouchedOnNose()),
        floating("Air", {}),
        floating("PoseTired", {.hips = {-0.02f, -0.04f, 0}, .spine = {6, 0, 0}, .armL = {-16, 6}, .armR = {-12, 6}}),
        landing("Rand", 0.45f, 1.45f),
        landing("RandShort", 0.3f, 1),
        {"Manual", 1.4f, InALoop, onBackWheels},
        {"NoseManual", 1.4f, InALoop, onFrontWheels},
        {"Coffin", 0.5f, Once, lyingDown},
        // The trick table's name for a jump or a grind that is done lying down.
        {"coffin", 0.1f, InALoop, [](float) { return kLying; }},
        {"CoffinReturn", 0.6f, Once, gettingUp, {{"CoffinEnd", 1}}},
        {"AmuseMove", 1, Once, seated()},
    };
}

}  // namespace velmora::clips
