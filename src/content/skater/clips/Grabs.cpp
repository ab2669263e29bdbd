// The tricks in which a hand takes the board, or a foot leaves it.
#include <optional>

#include "content/skater/clips/Keys.h"
#include "content/skater/clips/Stances.h"

namespace velmora::clips {
namespace {

// Turns a table of grabs into air tricks, one Motion for each row. At every moment the pose starts
// as Jumping, then takes on the row's hold, which brings a hand to the board, and its tweak, which
// peaks later and is gone by the end. A foot that leaves the board is blended in last, so it
// overrides what the hold and the tweak did to that leg. The poses are offsets to be scaled and
// added, so their numbers only make sense summed with the poses they are paired with in the table.
constexpr float kLength = 0.86f;  // s

// A hand, its spot on the board, and how the body and the board meet there, on top of the ollie.
// clang-format off
constexpr Pose kIndy{.deck = {0.04f, 0.1f, 0}, .tilt = {0, 0, 7}, .facing = {6, 6, 0}, .spine = {4, 0, -8},
                     .footL = {.knee = 14}, .footR = {.knee = 22}, .armL = {26, -16}, .gripR = {ToeEdge(-0.03f), 1}};
// Mirrors kIndy for the other hand. A hold sets angles only for the arm that is free, and the
// two-handed ones for neither. In these two the larger knee turn goes to the leg on the holding
// side, here 24 on the left against 12 on the right.
constexpr Pose kMute{.deck = {0.04f, 0.1f, 0}, .tilt = {0, 0, 7}, .facing = {6, 8, 0}, .spine = {4, 34, 6},
                     .footL = {.knee = 24}, .footR = {.knee = 12}, .armR = {14, -30}, .gripL = {ToeEdge(0.03f), 1}};
// The tilt about z lifts the edge that is held: positive for the toe edge, as in kMute, and
// negative for the heel edge, as here and in kStale.
constexpr Pose kMelon{.deck = {-0.06f, 0.1f, 0.05f}, .tilt = {-4, 0, -16}, .hips = {0.03f, 0, -0.04f},
                      .facing = {-12, 0, 8}, .spine = {-6, -6, 16}, .look = {-14, -24, 0},
                      .footL = {.knee = -14}, .armR = {10, -8}, .gripL = {HeelEdge(0.1f), 1}};
constexpr Pose kStale{.deck = {-0.06f, 0.1f, -0.07f}, .tilt = {6, 0, -18}, .hips = {0.03f, 0, 0.04f},
                      .facing = {-12, 6, -8}, .spine = {-6, 32, -18}, .look = {-8, 6, 0},
                      .footR = {.knee = -10}, .armL = {10, 8}, .gripR = {HeelEdge(-0.13f), 1}};
// Negative tilt about x lifts the nose and positive lifts the tail, so this and kTail bring the
// grabbed end up to the hand.
constexpr Pose kNose{.deck = {0, 0.09f, 0.02f}, .tilt = {-28, 0, 0}, .facing = {-4, -6, 2}, .spine = {-4, -8, 8},
                     .look = {-12, -22, 0}, .footL = {.knee = -14}, .armR = {14, -6}, .gripL = {kNoseTip, 1}};
constexpr Pose kTail{.deck = {0, 0.09f, -0.04f}, .tilt = {28, 0, 0}, .facing = {-4, 4, -4}, .spine = {-4, 16, -12},
                     .footR = {.knee = -10}, .armL = {16, 6}, .gripR = {kTailTip, 1}};
// Across the body: the back hand to the nose, the front hand to the tail.
constexpr Pose kCrail{.deck = {0.12f, 0.12f, -0.02f}, .tilt = {-22, 22, 0}, .facing = {0, -12, 0},
                      .spine = {0, -28, 4}, .look = {-8, -20, 0}, .armL = {10, -30}, .gripR = {{0.075f, 0.385f}, 1}};
// The trunk has to turn with the arm, hence 52 degrees in the spine, while the board lifts its
// tail by 28 and yaws by -26, which swings the tail out to the toe side, within reach.
constexpr Pose kSeatbelt{.deck = {0.12f, 0.12f, 0.02f}, .tilt = {28, -26, 0}, .facing = {0, 18, 0},
                         .spine = {0, 52, -6}, .look = {0, 40, 0}, .armR = {10, -30},
                         .gripL = {{0.075f, -0.385f}, 1}};
constexpr Pose kBothEdges{.deck = {-0.04f, 0.14f, 0}, .facing = {0, -8, 0}, .spine = {4, -22, 6},
                          .footL = {.knee = -8}, .footR = {.knee = 18},
                          .gripL = {HeelEdge(0.12f), 1}, .gripR = {ToeEdge(-0.02f), 1}};
// The board comes up higher than in the other holds, 0.17, and the feet close in by 0.09 and 0.1,
// which leaves both tips free for the hands.
constexpr Pose kBothEnds{.deck = {0, 0.17f, 0}, .facing = {4, 8, 0}, .spine = {10, 18, 0}, .look = {0, 24, 0},
                         .footL = {.at = {0, 0, -0.09f}, .yaw = 14, .knee = -6},
                         .footR = {.at = {0, 0, 0.1f}, .knee = -6}, .gripL = {kNoseTip, 1}, .gripR = {kTailTip, 1}};
constexpr Pose kBothOnNose{.deck = {0.1f, 0.1f, 0.1f}, .tilt = {-33, 0, 0}, .hips = {0.1f, 0, -0.1f},
                           .facing = {0, -42, 0}, .spine = {0, -10, 0}, .look = {-20, -36, 0},
                           .gripL = {{-0.07f, 0.39f}, 1}, .gripR = {{0.07f, 0.39f}, 1}};
constexpr Pose kToeEdgeWide{.deck = {0.08f, 0.08f, 0}, .tilt = {0, 0, 7}, .facing = {6, 10, 0}, .spine = {4, 18, 0},
                            .footL = {.knee = 22}, .footR = {.knee = 22},
                            .gripL = {ToeEdge(0.1f), 1}, .gripR = {ToeEdge(-0.11f), 1}};

// Tweaks, on top of the hold. To bone is to push one leg straight.
constexpr Pose kPulledUp{.deck = {0, 0.04f, 0}, .hips = {0, 0.03f, 0}, .armL = {10}, .armR = {10}};
// The board goes one way and the hips the other: 0.25 forward and 0.07 back put 0.32 more between
// them, which straightens the front leg. kTailBone does the same towards the tail.
constexpr Pose kNoseBone{.deck = {0.04f, 0.03f, 0.25f}, .tilt = {6, 0, 0}, .hips = {0, -0.02f, -0.07f},
                         .facing = {0, -12, 4}, .look = {-8, -16, 0}, .footL = {.at = {0, 0, 0.08f}, .yaw = -14},
                         .armL = {12}, .armR = {18}};
constexpr Pose kTailBone{.deck = {0.04f, 0.03f, -0.25f}, .tilt = {-10, 0, 0}, .hips = {0, -0.02f, 0.07f},
                         .facing = {0, 12, -4}, .footR = {.at = {0, 0, -0.07f}, .yaw = 12}, .armL = {18}, .armR = {12}};
// For heel-edge holds in which the straightened leg is the one away from the hand. With kTailBone
// the deck offset becomes 0.1 sideways and -0.03 in height, instead of 0.04 and 0.03.
constexpr Pose kRoomForTheHeels{.deck = {0.06f, -0.06f, 0}};
constexpr Pose kTuckKnee{.deck = {-0.12f, 0.06f, 0}, .tilt = {0, 0, -42}, .hips = {0.1f, 0.02f, 0},
                         .facing = {-8, 0, 0}, .footL = {.knee = -14}, .footR = {.knee = -14},
                         .armL = {14, -10}, .armR = {14, -10}};
// Heel-edge holds already tilt the board the way kTuckKnee does, so they take 0.85 of that tweak
// plus this. On kMelon the tilt about z ends at -16 - 35.7 = -51.7, where the full tweak would
// give -58.
constexpr Pose kKneesDown{.deck = {-0.08f, 0, 0}, .hips = {0.04f, 0, 0}, .facing = {10, 0, 0}};
// The body follows the board round and the spine turns partly back: -46 + 22 leaves the shoulders
// at -24 with the board at -62. The table gives this one to back-hand holds and kShiftyBackside to
// front-hand ones.
constexpr Pose kShiftyFrontside{.deck = {-0.08f, 0, 0.1f}, .tilt = {0, -62, 0}, .facing = {0, -46, 0},
                                .spine = {0, 22, 0}, .armL = {0, 26}, .armR = {0, -26}};
constexpr Pose kShiftyBackside{.deck = {-0.08f, 0, -0.14f}, .tilt = {0, 62, 0}, .facing = {0, 46, 0},
                               .spine = {0, -22, 0}, .look = {0, 26, 0}, .armL = {0, -26}, .armR = {0, 26}};
constexpr Pose kCrossBone{.deck = {0.27f, 0.1f, 0.06f}, .tilt = {-6, 40, 22}, .hips = {-0.04f, 0, 0},
                          .facing = {-6, 16, 4}, .spine = {0, -24, 0}, .footL = {.at = {0, 0, 0.08f}}, .armL = {8, -16}};
// The knees drop and the back arches, with the board hauled up behind.
constexpr Pose kMethod{.deck = {-0.27f, 0.3f, 0}, .tilt = {0, 0, -78}, .hips = {0.16f, 0.04f, 0},
                       .facing = {-6, 0, -6}, .spine = {-34, -6, -4}, .look = {-36, 0, 0},
                       .footL = {.knee = 14}, .armR = {20, 10, -14}};
constexpr Pose kKickedRound{.deck = {0.04f, -0.02f, 0.1f}, .tilt = {0, 48, 0}, .facing = {0, 30, 0},
                            .spine = {0, -26, 0}, .look = {0, 10, 0}};

// With the legs off it, the board goes where the hands take it.
constexpr Pose kStandTall{.deck = {0.2f, 0.12f, 0.02f}, .hips = {0, 0.06f, 0}};
// Sums with the -28 of kNose to a tilt of -72, so the board stands almost upright ahead of the
// body. kHeldBehind does the reverse with kTail, to 72.
constexpr Pose kHeldAhead{.deck = {0.1f, 0.3f, 0.36f}, .tilt = {-44, -30, 0}, .hips = {0.04f, 0.06f, 0},
                          .facing = {-6, 0, 0}, .spine = {-10, -10, -10}};
constexpr Pose kHeldBehind{.deck = {0.1f, 0.3f, -0.4f}, .tilt = {44, 30, 0}, .hips = {0.04f, 0.06f, 0},
                           .facing = {-6, 6, 0}, .spine = {-10, 6, 10}};
// It is added to kTail, which has the tail 28 degrees up, so -52 first has to undo that and leaves
// the nose up by only 24.
constexpr Pose kNoseThrust{.deck = {0.24f, 0.3f, 0.44f}, .tilt = {-52, -14, 0}, .hips = {0.04f, 0.04f, -0.06f},
                           .facing = {0, -34, 0}, .spine = {-4, -22, 14}, .look = {-10, -24, 0}, .armL = {20, -20}};
constexpr Pose kCross{.deck = {-0.06f, 0.66f, 0.74f}, .tilt = {-58, 0, 0}, .hips = {0.08f, 0.08f, 0},
                      .facing = {-22, 14, -2}, .spine = {-26, 24, -10}, .look = {-44, 52, 0},
                      .armR = {-8, 4, -38}};
// The whole body pitches 46 forward, and the spine and the look bend back by 40 and 42, so the
// head stays up.
constexpr Pose kFlying{.deck = {0.72f, 0.62f, 0.42f}, .tilt = {0, -30, 30}, .hips = {0.06f, 0.12f, -0.02f},
                       .facing = {46, -30, 0}, .spine = {-40, 0, 0}, .look = {-42, 0, 0}};
// Goes with kBothOnNose: the tilts add up to -70. The front foot moves 0.52 back to stand beside
// the other, and the negative yaws turn both feet from across the board to along it.
constexpr Pose kRocket{.deck = {0, 0.02f, 0.2f}, .tilt = {-37, 0, 0}, .hips = {0, 0, -0.12f}, .facing = {4, -34, 0},
                       .spine = {0, 18, 0}, .footL = {.at = {-0.055f, 0, -0.52f}, .yaw = -72},
                       .footR = {.at = {0.055f, 0, -0.04f}, .yaw = -90}};
constexpr Pose kLevelOut{.deck = {0, 0.03f, 0}, .tilt = {8, 0, 0}, .facing = {0, -8, -8}, .armR = {18}};
constexpr Pose kNoseHigh{.tilt = {-12, 0, 0}, .facing = {0, 0, 10}, .armL = {16}};
// clang-format on

// A foot off the board, in the model's space.
constexpr Foot kicked(float x, float y, float z, float knee = 0) {
    return {.at = {x, y, z}, .yaw = 80, .loose = 1, .knee = knee};
}

struct Grab {
    std::string_view name;
    Pose hold;
    // No tweak has a grip of its own. It would be scaled and added to the grip of the hold, which
    // would pull the hand off its spot.
    Pose tweak;
    // Empty braces in a row mean that no foot leaves, not a foot at the origin: the optional stays
    // unset and the leg keeps following the hold and the tweak.
    std::optional<Foot> frontFoot;
    std::optional<Foot> backFoot;
    std::optional<Pose> secondHold;  // the hand moves on to it
};

const std::vector<Grab>& grabs() {
    static const std::vector<Grab> kGrabs{
        {"Indy", kIndy, kPulledUp},
        {"IndyNoseBone", kIndy, kNoseBone},
        {"IndyTailBone", kIndy, kTailBone},
        {"IndyTuckKnee", kIndy, kTuckKnee},
        {"ShiftyIndy", kIndy, kShiftyFrontside},
        {"CrossBone", kIndy, kCrossBone},
        {"Mute", kMute, kPulledUp},
        {"MuteNoseBone", kMute, kNoseBone},
        {"MuteTailBone", kMute, kTailBone},
        {"MuteTuckKnee", kMute, kTuckKnee},
        {"ShiftyMute", kMute, kShiftyBackside},
        {"Melon", kMelon, kPulledUp},
        {"MelonNoseBone", kMelon, kNoseBone},
        {"MelonTailBone", kMelon, kTailBone + kRoomForTheHeels},
        {"MelonTuckKnee", kMelon, kTuckKnee * 0.85f + kKneesDown},
        {"ShiftyMelon", kMelon, kShiftyBackside},
        {"Method", kMelon, kMethod},
        {"Tweak", kMelon, kMethod * 0.85f + kKickedRound},
        {"Stalefish", kStale, kPulledUp},
        {"StaleNoseBone", kStale, kNoseBone + kRoomForTheHeels},
        {"StaleTailBone", kStale, kTailBone},
        {"StaleTuckKnee", kStale, kTuckKnee * 0.85f + kKneesDown},
        {"ShiftyStale", kStale, kShiftyFrontside},
        {"NoseGrab", kNose, kPulledUp},
        {"ShiftyNose", kNose, kShiftyBackside},
        {"TailGrab", kTail, kPulledUp},
        {"ShiftyTail", kTail, kShiftyFrontside},
        {"Crail", kCrail, kTailBone * 0.4f},
        {"Seatbelt", kSeatbelt, kNoseBone * 0.4f},
        {"DoubleGrab", kBothEdges, kPulledUp},
        {"Cannonball", kBothEnds, kPulledUp},
        {"RocketAir", kBothOnNose, kRocket},

        {.name = "CrailToTail", .hold = kCrail, .secondHold = kTail},
        {.name = "StailToIndy", .hold = kStale, .secondHold = kIndy},
        {.name = "SeatbeltToNose", .hold = kSeatbelt, .secondHold = kNose},
        {.name = "MuteToMelon", .hold = kMute, .secondHold = kMelon},

        {"FrontFoot", {}, kLevelOut, kicked(0, 0.86f, 0.82f)},
        {"BackFoot", {}, kNoseHigh, {}, kicked(-0.08f, 0.78f, -0.8f)},
        {"OneFoot", kMute, kPulledUp, {}, kicked(-0.1f, 0.52f, -0.7f)},
        {"OneFootFS", kIndy, kShiftyFrontside * 0.4f, kicked(0.05f, 0.92f, 0.84f)},
        {"OneFootTailGrab", kTail, kPulledUp, kicked(0.16f, 0.9f, 0.84f)},
        {"Judo", kMelon, kMethod * 0.3f, kicked(0.84f, 0.94f, 0.28f)},
        {"JudoNoseGrab", kNose, kPulledUp, kicked(0.8f, 0.92f, 0.14f)},
        {"Madonna", kNose, kStandTall, kicked(-0.6f, 0.3f, 0.1f)},
        {"DogPiss", kMute, kNoseHigh, {}, kicked(-0.36f, 1.1f, -0.62f, 40)},
        {"Benihana", kTail, kNoseThrust, {}, kicked(-0.36f, 0.3f, -0.46f)},

        {"AirWalk", kNose, kHeldAhead, kicked(0.6f, 0.5f, 0.02f), kicked(-0.66f, 0.48f, -0.2f)},
        {"TailWalk", kTail, kHeldBehind, kicked(-0.66f, 0.48f, 0.16f), kicked(0.6f, 0.5f, -0.02f)},
        {"NoFoot", kIndy, kStandTall, kicked(-0.06f, 0.62f, 0.74f), kicked(-0.06f, 0.62f, -0.76f)},
        {"ChristAir", kNose, kCross, kicked(-0.1f, 0.12f, 0.05f), kicked(-0.1f, 0.12f, -0.09f)},
        {"SuperDude", kToeEdgeWide, kFlying, kicked(-0.95f, 0.94f, -0.36f), kicked(-0.82f, 0.98f, -0.6f)},
    };
    return kGrabs;
}

// A hand is only ever on its way to or from a grip's own spot.
Pose faded(const Pose& hold, float share) {
    // Scaling also shrinks the spot, so it is put back below. At half share kCrail's hand would
    // otherwise aim at 0.19 along the board instead of 0.385, and slide along it as the grip
    // closes.
    Pose part = hold * share;
    // At no share the spot must be zero, because the poses are summed: a second hold with the same
    // hand would otherwise get both spots added together.
    part.gripL.spot = share > 0 ? hold.gripL.spot : Vec2();
    part.gripR.spot = share > 0 ? hold.gripR.spot : Vec2();
    return part;
}

// The hand stays on until the moment at which a long flight holds the clip, with the feet back and the tweak eased,
// so that the held pose is still a grab and is not far from a landing.
Pose grabbing(const Grab& grab, float time) {
    constexpr Pose kStayTucked{.deck = {0, 0.04f, 0}, .hips = {0, -0.1f, 0}, .spine = {6, 0, 0}};
    const bool isHeld = grab.hold.gripL.hold + grab.hold.gripR.hold > 0;
    const bool feetLeave = grab.frontFoot || grab.backFoot;
    // The edges are reversed, so this falls: 1 up to 0.9, and still a little over half at 1, where
    // the clip ends.
    const float lettingGo = SmoothStep(1.12f, 0.9f, time);

    Pose pose = Jumping(time);
    // Late in the jump this closes the gap between hips and board by up to 0.14, so the hand can
    // still reach. Rows with an empty hold skip it.
    if (isHeld) pose = pose + kStayTucked * (SmoothStep(0.64f, 0.9f, time) * lettingGo);
    if (grab.secondHold) {
        // The first hold is gone at 0.55, exactly when the second begins. The two must not
        // overlap, since each of these rows uses the same hand twice.
        pose = pose + faded(grab.hold, Swell(0.06f, 0.28f, 0.4f, 0.55f, time)) +
               faded(*grab.secondHold, SmoothStep(0.55f, 0.72f, time) * lettingGo);
    } else {
        pose = pose + faded(grab.hold, SmoothStep(0.08f, 0.33f, time) * lettingGo);
    }

    // Full only after the hold is, which is complete at 0.33. With a foot off, it is back to 0 by
    // 0.9, so the foot is on the board again before the hand starts to let go.
    const float tweaked = Swell(0.22f, 0.5f, 0.62f, feetLeave ? 0.9f : 1, time);
    pose = pose + grab.tweak * tweaked;
    // A foot that leaves does not follow the board up: it swings out underneath.
    const Foot sag{.at = kDown * (1.7f * grab.tweak.deck.y * tweaked * (1 - tweaked))};
    if (grab.frontFoot) pose.footL = Lerp(pose.footL, *grab.frontFoot, tweaked) + sag;
    if (grab.backFoot) pose.footR = Lerp(pose.footR, *grab.backFoot, tweaked) + sag;
    return pose;
}

}  // namespace

std::vector<Motion> GrabMotions() {
    std::vector<Motion> motions;
    // The lambda refers to the row in the static table, not to the loop variable, so it stays
    // valid after the return. A table returned by value would leave it dangling.
    for (const Grab& grab : grabs())
        motions.push_back(AirTrick(grab.name, kLength, [&grab](float time) { return grabbing(grab, time); }));
    return motions;
}

}  // namespace velmora::clips
