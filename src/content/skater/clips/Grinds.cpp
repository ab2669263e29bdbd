// Grinds and slides. The origin lies on the rail, and the rules give the angle between the board and the rail.
#include "content/skater/clips/Keys.h"
#include "content/skater/clips/Stances.h"

namespace velmora::clips {
namespace {

constexpr float kLength = 1.5f;  // s for one sway of the arms

// What rides on the rail, on the board at rest.
constexpr float kHangerY = 0.024f;
constexpr Vec3 kBothTrucks{0, kHangerY + 0.008f, 0};  // a little into the rail: the same clip is the board slide
constexpr Vec3 kBackTruck{0, kHangerY, -board::kAxleZ};
constexpr Vec3 kFrontTruck{0, kHangerY, board::kAxleZ};
constexpr Vec3 kUnderNose{0, 0.11f, 0.34f};
constexpr Vec3 kUnderTail{0, 0.11f, -0.34f};

struct Grind {
    std::string_view name;
    Vec3 contact;
    Vec3 tilt;
    Foot frontFoot;
    Foot backFoot;
    Pose body;  // on top of a half crouch over the rail
    Vec3 spin = kZero;
};

// clang-format off
constexpr Pose kOverBoth{.armL = {34, 0, -4}, .armR = {38, -6, -4}};
constexpr Pose kOverBackFoot{.hips = {0, 0.01f, 0.06f}, .facing = {0, 4, 6}, .spine = {0, 0, 4},
                             .armL = {44, 10, -10}, .armR = {50, -14, 6}};
constexpr Pose kOverFrontFoot{.hips = {0, 0.01f, -0.03f}, .facing = {0, 4, -4}, .spine = {0, 6, -2}, .look = {10, 0, 0},
                              .armL = {40, -10, 4}, .armR = {62, 4, -6}};
constexpr Pose kSatBack{.hips = {0, -0.09f, 0}, .spine = {0, -10, 0}, .armL = {-18, 10}, .armR = {26, 0, 20}};
constexpr Pose kOnATightrope{.hips = {0.04f, 0.1f, 0}, .facing = {-4, 10, 0}, .look = {14, 14, 0},
                             .armL = {58, -6, -14}, .armR = {62, -12, -18}};

const std::vector<Grind>& grinds() {
    static const std::vector<Grind> kGrinds{
        {"Grind", kBothTrucks, kZero, OnDeck(0.22f, 70), OnDeck(-0.25f, 96), kOverBoth},
        {"GrindNose", kUnderNose, {5, 0, 0}, OnDeck(0.33f, 80), OnDeck(-0.17f, 94),
         kOverFrontFoot + Pose{.hips = {0, -0.09f, -0.09f}, .spine = {0, -14, 0}}},
        {"GrindTail", kUnderTail, {-5, 0, 0}, OnDeck(0.17f, 72), OnDeck(-0.33f, 96),
         kOverBackFoot + Pose{.hips = {0, -0.09f, 0.08f}, .spine = {0, 16, 0}, .look = {8, 20, 0}}},
        {"GrindTail_NoseUp", kBackTruck, {-19, 0, 0}, OnDeck(0.18f, 66), OnDeck(-0.32f, 94), kOverBackFoot},
        {"GrindTail_NoseDown", kBackTruck, {14, 10, 6}, OnDeck(0.24f, 62), OnDeck(-0.27f, 94),
         kOverBackFoot + kSatBack},
        {"GrindNose_TailUp", kFrontTruck, {19, 0, 0}, OnDeck(0.32f, 78), OnDeck(-0.18f, 94), kOverFrontFoot},
        {"GrindNose_TailDown", kFrontTruck, {-14, 10, -6}, OnDeck(0.25f, 74), OnDeck(-0.24f, 98),
         kOverFrontFoot + Pose{.hips = {0, -0.09f, -0.03f}, .spine = {0, 0, 10}}},

        // On its edge, with the feet on the wheels and the other edge.
        {"GrindPrimo", {-board::kWidth / 2, 0.08f, 0}, kZero,
         {.at = {0, 0.109f, 0.21f}, .yaw = 82, .onDeck = 1}, {.at = {0, 0.109f, -0.21f}, .yaw = 96, .onDeck = 1},
         kOnATightrope + Pose{.hips = {0, 0.04f, 0}}, {0, 0, 90}},
        // Upside down on the grip tape, with the feet outside the trucks.
        {"GrindDark", {0, board::kTop, 0}, kZero,
         {.at = {0, -0.04f, 0.33f}, .yaw = 78, .onDeck = 1}, {.at = {0, -0.04f, -0.33f}, .yaw = 100, .onDeck = 1},
         kOverBoth + Pose{.hips = {0, -0.14f, 0.02f}, .armL = {14}, .armR = {14}}, {0, 0, 180}},
        // Upside down on the tip of the tail: the back foot stands on it, and the front foot hooks the board up.
        {"GrindCasper", {0, 0.15f, -0.4f}, {-24, 0, 0},
         {.at = {-0.06f, -0.085f, 0.12f}, .yaw = 80, .heel = -8, .onDeck = 1},
         {.at = {0, -0.04f, -0.33f}, .yaw = 94, .onDeck = 1},
         kOverBackFoot + Pose{.hips = {0.02f, -0.06f, 0.1f}, .armL = {16}, .armR = {16}}, {0, 0, 180}},
    };
    return kGrinds;
}
// clang-format on

Pose grinding(const Grind& grind, float time) {
    // The loop opens by soaking up the landing.
    constexpr Pose kSink{.hips = {-0.012f, -0.025f, 0}, .spine = {3, 0, 0}};
    constexpr Pose kWary{.look = {14, 8, 0}, .armL = {-6, 4, 0, -42, -0.4f}, .armR = {-10, -8, 0, -48, -0.4f}};
    Pose pose = Rolling(0.62f) + grind.body + Balancing(time) + kSink * Wave(time, 1, 0.15f) + kWary;
    pose.footL = grind.frontFoot;
    pose.footR = grind.backFoot;
    pose.spin = grind.spin;
    pose.tilt = grind.tilt + Vec3(grind.tilt.x * 0.08f * Wave(time, 1), 0, 1.5f * Wave(time, 2));

    const Vec3 middle = Info(Bone::Board).joint;
    pose.deck = -middle - Euler(pose.tilt) * Euler(pose.spin) * (grind.contact - middle);
    return pose;
}

}  // namespace

std::vector<Motion> GrindMotions() {
    std::vector<Motion> motions;
    for (const Grind& grind : grinds())
        motions.push_back({grind.name, kLength, Plays::InALoop, [&grind](float t) { return grinding(grind, t); }});
    return motions;
}

}  // namespace velmora::clips
