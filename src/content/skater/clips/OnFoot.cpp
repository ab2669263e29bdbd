// Off the board, facing +z: standing, running and jumping with it in the right hand, and posing with it.
#include "content/skater/clips/Keys.h"
#include "content/skater/clips/Stances.h"

namespace velmora::clips {
namespace {

// Makes the clips for a skater off the board. Most poses are built as a body first and then passed
// through carrying, which places the board and the right hand's grip from the finished hips and
// lean. Loops are functions of time that repeat after 1, while the one-shot clips are keys between
// poses from the same functions, which lets them start or end on a pose that another clip also
// uses.
constexpr float kStrideTime = 0.56f;  // s for two steps

// The board hangs from the hand by its upper edge, wheels outwards. `swing` runs from -1 behind to 1 ahead.
Pose carrying(Pose pose, float swing, float raised = 0) {
    // The squared swing lifts the board at both ends of its arc, like a pendulum: at 0 it hangs
    // 0.375 below the hips, and at -1 or 1 only 0.305.
    pose.deck =
        pose.hips + Vec3(0.29f + 0.3f * raised, -0.375f + 0.07f * swing * swing + raised, 0.06f + 0.24f * swing);
    // A forward lean takes the shoulder ahead of the hips, and the board has to go with it: 30
    // degrees move it by 0.2.
    pose.deck.z += 0.4f * std::sin(Radians(pose.facing.x));
    // Deck, tilt and grip are assigned, not added, so whatever the pose held there is lost. Add
    // offsets for the body before the call, or the board will not follow them.
    pose.tilt = {-6 - 20 * swing, 0, 84};
    pose.gripR = {ToeEdge(0), 1};
    return pose;
}

constexpr Pose kStanding{.hips = {0, 0.964f, 0},
                         .facing = {1, 0, 0},
                         .spine = {2, 0, 1},
                         .footL = {.at = {-0.14f, 0, 0.09f}, .yaw = -12},
                         .footR = {.at = {0.14f, 0, 0.04f}, .yaw = 12},
                         .armL = {13, 2, 18, 10},
                         .armR = {14, 0, 20}};

Pose waiting(float time) {
    return carrying(kStanding + Breathing(time, 2), 0.04f * Wave(time, 1));
}

// One foot through a whole stride, from the moment it lands.
Foot stepping(float time, float side) {
    // The foot is down from 0 to 0.26 and moves back at a nearly even rate, as the ground does.
    // Loop closes the curve itself at 1, so the first key must be at 0 and the last before 1.
    static const auto kStride = Keys<Foot>::Loop({
        {0, {.at = {0, 0.01f, 0.36f}, .heel = -6}},
        {0.12f, {.at = {0, 0, -0.02f}, .heel = 6}},
        {0.26f, {.at = {0, 0.01f, -0.5f}, .heel = 48}},
        {0.42f, {.at = {0, 0.32f, -0.58f}, .heel = 40, .loose = 1}},
        {0.6f, {.at = {0, 0.42f, -0.14f}, .heel = 20, .loose = 1}},
        {0.8f, {.at = {0, 0.3f, 0.44f}, .loose = 0.7f}},
        {0.92f, {.at = {0, 0.12f, 0.52f}, .heel = -12, .loose = 0.2f}},
    });
    // Callers pass times beyond 1, such as the right foot's half-stride offset. Without the wrap,
    // the curve would stay at its last key: 0.7 + 0.5 has to read 0.2.
    return kStride(time - std::floor(time)) + Foot{.at = {0.085f * side, 0, 0}, .yaw = 4 * side};
}

Pose running(float time) {
    const float swing = Wave(time, 1, 0.36f);  // 1 with the left leg ahead
    // The hips dip twice a stride, once for each step, and are lowest at 0.125, about half way
    // through the left foot's time on the ground. The spine turns against them.
    const Pose body{.hips = {-0.012f * Wave(time, 1, 0.1f), 0.915f - 0.03f * Wave(time, 2), 0},
                    .facing = {14, 9 * swing, 0},
                    .spine = {5, -20 * swing, 0},
                    .look = {5, 0, 0},
                    .footL = stepping(time, -1),
                    .footR = stepping(time + 0.5f, 1),
                    .armL = {17, 4 - 52 * swing, 84 - 16 * swing, 16, 0.8f}};
    return carrying(body, 0.8f * swing, 0.02f);
}

// Shuffles round on the spot, head first.
Motion turning(std::string_view name, float side) {
    return {name, 0.6f, Plays::InALoop, [side](float time) {
                const auto step = [&](float phase) {
                    // Only the positive half of the wave lifts, so with phases half a turn apart
                    // the feet take turns. Squaring makes the foot leave and meet the ground
                    // softly.
                    const float lifted = std::max(Wave(time, 1, phase), 0.f);
                    // While lifted, the foot swings from -18 to 18 in the direction of the turn,
                    // and while planted it turns back, as the ground would carry it.
                    return Foot{.at = {0, 0.07f * lifted * lifted, 0},
                                .yaw = -18 * side * Wave(time, 1, phase + 0.25f),
                                .heel = 14 * lifted};
                };
                const Pose shuffle{.hips = {0.025f * Wave(time, 1), -0.015f, 0},
                                   .spine = {2, 12 * side, 0},
                                   .look = {2, 34 * side, 0},
                                   .footL = step(0),
                                   .footR = step(0.5f),
                                   .armL = {6, 8 * Wave(time, 1), 12}};
                return carrying(kStanding + shuffle, -0.1f * Wave(time, 1));
            }};
}

Pose squatting(float depth) {
    constexpr Pose kSquat{.hips = {0, -0.3f, -0.14f},
                          .facing = {30, 0, 0},
                          .spine = {12, 0, 0},
                          .look = {14, 0, 0},
                          .armL = {22, 36, 30}};
    return carrying(kStanding + kSquat * depth, 0.2f * depth, 0.06f * depth);
}

PoseKeys leaping() {
    const auto flying = [](float height, float lean, Vec3 left, Vec3 right, Arm arm, float swing) {
        return carrying({.hips = {0, height, 0},
                         .facing = {lean, 0, 0},
                         .spine = {lean / 2, 0, 0},
                         .look = {lean, 0, 0},
                         .footL = {.at = left, .loose = 0.8f},
                         .footR = {.at = right, .loose = 0.8f},
                         .armL = arm},
                        swing, 0.16f);
    };
    return {{0, squatting(0.5f)},
            {0.16f, flying(1.02f, 4, {-0.11f, 0.36f, 0.24f}, {0.11f, 0.1f, -0.2f}, {24, -30, 50}, 0.8f)},
            {0.5f, flying(1.02f, 16, {-0.12f, 0.5f, 0.26f}, {0.12f, 0.42f, -0.06f}, {66, 16, 44}, 0.3f)},
            {1, flying(0.96f, 10, {-0.13f, 0.1f, 0.18f}, {0.13f, 0.14f, 0}, {54, 20, 30}, 0.1f)}};
}

// The board stands on its tail with the nose up, on its way between the ground and the hand.
Pose takingTheBoard() {
    // The crouch comes with the board already placed by carrying, so these overrides must follow
    // it. The grip of 0.8 is not yet a full hold.
    Pose pose = squatting(0.45f);
    pose.deck = {0.24f, 0.32f, 0.2f};
    pose.tilt = {-62, 0, 40};
    pose.gripR = {ToeEdge(0.2f), 0.8f};
    return pose;
}

// The hero shot: weight on the left leg, the board stood on its tail with its graphic to the front.
Pose posing(float time) {
    constexpr Pose kHero{.deck = {0.4f, 0.308f, 0.16f},
                         .tilt = {-93, 8, 0},
                         .hips = {-0.045f, 0.964f, 0},
                         .facing = {-1, 8, -5},
                         .spine = {0, -9, 6},
                         .footL = {.at = {-0.13f, 0, 0.05f}, .yaw = -10},
                         .footR = {.at = {0.16f, 0, 0.16f}, .yaw = 22},
                         .armL = {13, -4, 26, 22, 0.25f},
                         .gripR = {kNoseTip, 1}};
    return kHero + Breathing(time, 2) * 0.6f;
}

}  // namespace

std::vector<Motion> OnFootMotions() {
    using enum Plays;
    // The rules cut from "RunStart" to the start of "Running" at 0.9.
    const PoseKeys settingOff{{0, Rolling(0.3f)}, {0.45f, takingTheBoard()}, {0.9f, running(0)}};
    const PoseKeys steppingOn{{0, waiting(0)}, {0.35f, takingTheBoard()}, {0.75f, Rolling(0.8f)}, {1, Rolling(0.5f)}};
    // Deepest at 0.35 of the clip, about 0.1 s after touching down, then up again to a slight
    // crouch.
    const PoseKeys landing{{0, squatting(0.35f)}, {0.35f, squatting(1)}, {1, squatting(0.2f)}};
    return {
        {"Pose", 5, InALoop, posing},
        {"RunWait", 4, InALoop, waiting},
        {"RunStart", 0.45f, Once, settingOff},
        {"Running", kStrideTime, InALoop, running},
        {"Running2", kStrideTime, InALoop, [](float time) { return running(time + 0.62f); }},
        turning("RunTurnRight", 1),
        turning("RunTurnLeft", -1),
        {"RunJump", 0.8f, Once, leaping()},
        {"RunRand", 0.3f, Once, landing, {{"RunRandingEnd", 1}}},
        {"RunEnd", 0.5f, Once, steppingOn},
    };
}

}  // namespace velmora::clips
