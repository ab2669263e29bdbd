/*
 * Plays the skater's clips on a bare rig and checks the promises that the game rules depend on:
 * which clips exist, when their events fire, and where the board, hands and feet are. The usual
 * path is rig.Show, which poses the rig at a fraction of a clip's length, followed by measurements
 * in the world or in the deck's own coordinates. `through` repeats this over a whole clip. The
 * last test reads the baked keys directly, because sampled poses could miss a snap between two of
 * them.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "BareRig.h"
#include "content/skater/clips/SkaterClips.h"
#include "engine/core/Resources.h"
#include "game/data/DBTrick.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using enum Bone;

class SkaterClipsTest : public testing::Test {
protected:
    SkaterClipsTest() { RegisterSkaterClips(); }

    // Looks the clip up under the same prefix that the registration uses, for tests that need its
    // length, events or tracks and not just a pose.
    static ClipPtr load(std::string_view name) { return Resources::Load<const Clip>(kSkaterClips + std::string(name)); }

    // Tricks may share a motion, and the set keeps each motion once. IDs above the ollie's are
    // left out, so what is promised of air tricks isn't asked of them.
    static std::set<std::string> airTricks() {
        std::set<std::string> names;
        for (const TrickInfo& trick : MakeTrickTable()) {
            if (trick.ID <= DBTrick::kOllieId) names.insert(trick.MotionName);
        }
        return names;
    }

    // The steps fall between the baked keys.
    void through(std::string_view clip, int steps, const std::function<void(float)>& look) {
        // Both ends are included, so 37 steps give 38 looks, at 0, 1/37, 2/37 and on to 1.
        for (int step = 0; step <= steps; ++step) {
            const float time = static_cast<float>(step) / static_cast<float>(steps);
            rig.Show(clip, time);
            look(time);
        }
    }

    // Across the deck, over its grip tape, and along it.
    Vec3 onDeck(Vec3 point) const {
        // Adding the board's joint turns a point relative to the board into the coordinates of the
        // rig at rest, where TopAt gives the deck's height. As that height depends on z, a foot on
        // a raised nose or tail also comes out at y = 0.
        const Vec3 local = rig[Board].ToLocal(point) + Info(Board).joint;
        return local - kUp * board::TopAt(local.z);
    }

    // The foot's origin is its joint, so the joint's rest height is taken off to reach the sole,
    // and 0.165 leads forward to the ball.
    Vec3 ballOf(Bone foot) const { return onDeck(rig[foot].ToWorld({0, -Info(foot).joint.y, 0.165f})); }

    // Degrees in all: end over end, about the upright, and about the board's own length.
    Vec3 boardTurnsIn(std::string_view clip) {
        rig.Show(clip, 0);
        // A board may take off tail first.
        const Quat noseFirst = Yaw(rig[Board].Forward().z > 0 ? 0 : 180);
        Vec3 turns = kZero;
        Vec3 before = kZero;
        through(clip, 200, [&](float) {
            const Quat rotation = rig[Board].Rotation() * noseFirst;
            const Vec3 nose = rotation * kForward;
            Vec3 now = EulerAngles(rotation);
            // Euler pitch doesn't run through a full circle, so it is replaced by the direction of
            // the nose: straight down gives 90, and past that it goes on towards 180.
            now.x = Degrees(std::atan2(-nose.y, nose.z));
            // The remainder takes the shorter way round: from 179 to -179 is +2, not -358. That
            // holds while the board turns less than 180 degrees between two looks; 1440 degrees
            // over 200 steps is about 7 a step.
            for (int axis = 0; axis < 3; ++axis) turns[axis] += std::remainder(now[axis] - before[axis], 360.f);
            before = now;
        });
        return turns;
    }

    Sandbox sandbox;
    BareRig rig;
};

TEST_F(SkaterClipsTest, EveryClipThatTheRulesAskForExists) {
    for (const char* name :
         {"IdleHigh",    "IdleMiddle", "IdleLow",   "Push",      "TurnRight",  "TurnLeft", "TurnLowRight",
          "TurnLowLeft", "Air",        "PoseTired", "BrakeTail", "BrakeSlide", "Crouch",   "CrouchNollie",
          "Rand",        "RandShort",  "RunStart",  "Running",   "Running2",   "RunWait",  "RunTurnRight",
          "RunTurnLeft", "RunRand",    "RunJump",   "RunEnd",    "Pose",       "Coffin",   "CoffinReturn",
          "Manual",      "NoseManual", "AmuseMove"}) {
        EXPECT_TRUE(rig.player.Has(name)) << name;
    }
    for (const TrickInfo& trick : MakeTrickTable()) EXPECT_TRUE(rig.player.Has(trick.MotionName)) << trick.Name;
    // A name that isn't registered must be refused, or the checks above would prove nothing.
    EXPECT_FALSE(rig.player.Has("Kick"));
}

TEST_F(SkaterClipsTest, EventsComeWhenTheRulesCountOnThem) {
    std::vector<std::string> raised;
    rig.player.onEvent.Add(&sandbox, [&](const std::string& event) { raised.push_back(event); });
    // `lengths` counts in lengths of the clip, so the same call works for clips of any duration.
    // Clearing first keeps events of the clip before out of the result.
    const auto raisedBy = [&](const std::string& clip, float lengths) {
        raised.clear();
        rig.Show(clip, 0);
        sandbox.RunSeconds(load(clip)->length * lengths);
        return raised;
    };
    using Events = std::vector<std::string>;
    // Push loops, and its event comes once in each round.
    EXPECT_EQ(raisedBy("Push", 3), Events(3, "PushKick"));
    for (const auto& [clip, event] : {std::pair{"Rand", "RandingEnd"},
                                      {"RandShort", "RandingEnd"},
                                      {"RunRand", "RunRandingEnd"},
                                      {"CoffinReturn", "CoffinEnd"}}) {
        // Nothing may come in the first nine tenths, and by two and a half lengths there must be
        // exactly one event: these clips don't raise it again while their last pose is held.
        EXPECT_EQ(raisedBy(clip, 0.9f), Events()) << clip;
        EXPECT_EQ(raisedBy(clip, 2.5f), Events{event}) << clip;
    }

    for (const std::string& trick : airTricks()) {
        const ClipPtr clip = load(trick);
        ASSERT_EQ(clip->events.size(), 1u) << trick;
        EXPECT_EQ(clip->events[0].name, "PauseTrick");
        // A fraction of the clip, not seconds.
        EXPECT_EQ(clip->events[0].at, 0.9f);
        EXPECT_NEAR(clip->length, 0.8f, 0.08f) << trick;
    }
}

TEST_F(SkaterClipsTest, NoTwoAirTricksAreTheSameMotion) {
    std::map<std::string, std::vector<Vec3>> paths;
    for (const std::string& trick : airTricks()) {
        // Gives 24 moments of 8 vectors for each trick, pushed in the same order, so that equal
        // indices can be compared below.
        through(trick, 23, [&](float) {
            const Object& deck = rig[Board];
            std::vector<Vec3>& path = paths[trick];
            for (const Bone bone : {HandL, HandR, ShinL, ShinR, FootL, FootR}) path.push_back(rig[bone].Position());
            // A point above the deck moves when the board rolls, which its centre wouldn't show.
            path.push_back(deck.ToWorld(kUp * 0.15f));
            // Dropping the signs makes a board that points backwards equal to one that points
            // forwards, so swapping nose and tail alone doesn't pass as a different trick.
            path.push_back(glm::abs(deck.Forward()) * 0.4f);
        });
    }
    for (auto a = paths.begin(); a != paths.end(); ++a) {
        // Starting after `a` compares each pair once and no trick with itself. A single vector
        // more than 0.15 apart at any of the moments is enough.
        for (auto b = std::next(a); b != paths.end(); ++b) {
            float apart = 0;
            for (std::size_t i = 0; i < a->second.size(); ++i)
                apart = std::max(apart, Distance(a->second[i], b->second[i]));
            EXPECT_GT(apart, 0.15f) << a->first << " and " << b->first;
        }
    }
}

// With the left foot forward, a backside spin is clockwise from above and a kick flip lifts the toe edge first.
TEST_F(SkaterClipsTest, BoardsTurnAsTheTricksAreNamed) {
    struct Case {
        const char* clip;
        float backside, kick;
    };
    for (const auto& [clip, backside, kick] : {Case{"Ollie", 0, 0},
                                               {"KickFlip", 0, 360},
                                               {"HeelFlip", 0, -360},
                                               {"KickFlipQuad", 0, 1440},
                                               {"HeelFlipTriple", 0, -1080},
                                               {"PopShoveit", 180, 0},
                                               {"PopShoveitFS360", -360, 0},
                                               {"VarialKickFlip", 180, 360},
                                               {"VarialHeelFlip", -180, -360},
                                               {"NightmareFlip", 180, 720},
                                               {"360Flip", 360, 360},
                                               {"LaserFlip", -360, -360},
                                               {"360HardFlip", -360, 360},
                                               {"HardFlip", -180, 360},
                                               {"InwardHeelFlip", 180, -360}}) {
        // y is the turn about the upright, backside positive, and z the roll about the board's
        // length, kick flip positive. A 360Flip must show 360 in both.
        const Vec3 turns = boardTurnsIn(clip);
        EXPECT_NEAR(turns.y, backside, 1) << clip;
        EXPECT_NEAR(turns.z, kick, 1) << clip;
    }
    // These turn end over end and are therefore measured on x.
    EXPECT_NEAR(boardTurnsIn("Impossible").x, -360, 1);
    EXPECT_NEAR(boardTurnsIn("FrontFootImpossible").x, 360, 1);
    EXPECT_NEAR(boardTurnsIn("ForwardFlip").x, 180, 1);
}

TEST_F(SkaterClipsTest, TricksLeaveFromTheCrouchAndEndWithTheBoardUnderTheFeet) {
    rig.Show("Crouch", 0);
    const Vec3 crouchedHead = rig[Head].Position();
    for (const std::string& trick : airTricks()) {
        SCOPED_TRACE(trick);
        rig.Show(trick, 0);
        // The rules go from the crouch into the trick, and a head that starts elsewhere would
        // jump.
        EXPECT_LT(Distance(rig[Head].Position(), crouchedHead), 0.02f);
        // The menu shows tricks on the spot.
        through(trick, 50, [&](float time) {
            // Both ends of the deck are followed, since a tilted board can dip into the ground
            // with its middle still above it.
            for (const float end : {-0.4f, 0.4f}) EXPECT_GT(rig[Board].ToWorld({0, 0.04f, end}).y, -0.02f) << time;
        });
        // 0.9 is where the PauseTrick event sits, so the landing pose must be ready by then and
        // still hold at the end.
        for (const float time : {0.9f, 1.f}) {
            rig.Show(trick, time);
            // Within about 45 degrees of straight ahead, and nose first.
            EXPECT_GT(rig[Board].Forward().z, 0.7f);
            EXPECT_NEAR(ballOf(FootL).y, 0, 0.025f);
            EXPECT_NEAR(ballOf(FootR).y, 0, 0.025f);
        }
    }
}

TEST_F(SkaterClipsTest, AShoveItFadesInAndOutWithoutAnExtraHalfTurn) {
    for (const auto& [from, to] : {std::pair{"Manual", "PopShoveit"}, {"PopShoveit", "PoseTired"}}) {
        rig.Show(from, 1);
        rig.player.CrossFade(to, 0.1f);
        for (int frame = 0; frame < 7; ++frame) {
            sandbox.RunFrames(1);
            // A board that swings round the long way points sideways on its path, with x near 1.
            // 0.1 allows less than 6 degrees.
            EXPECT_LT(std::abs(rig[Board].Forward().x), 0.1f) << to << " frame " << frame;
        }
    }
}

// The rules turn the model round and mirror it as the trick starts.
TEST_F(SkaterClipsTest, TheNollieCrouchIsWhereAMirroredTrickBegins) {
    rig.Show("CrouchNollie", 0);
    const Vec3 head = rig[Head].Position(), foot = rig[FootL].Position(), hand = rig[HandL].Position();
    // Half a turn and a mirrored x together flip just front and back: (0.1, 1, 0.3) lands on (0.1,
    // 1, -0.3). Left and right limbs change roles, which is why the right foot and hand are
    // compared with the left ones noted above.
    rig.model.SetRotation(Yaw(180));
    rig.model.SetLocalScale({-1, 1, 1});
    rig.Show("KickFlip", 0);
    EXPECT_LT(Distance(rig[Head].Position(), head), 0.04f);
    EXPECT_LT(Distance(rig[FootR].Position(), foot), 0.01f);
    EXPECT_LT(Distance(rig[HandR].Position(), hand), 0.04f);
}

TEST_F(SkaterClipsTest, FeetStayPlantedOnTheDeck) {
    // Measures in deck coordinates, so a board that tilts or turns takes its feet along without
    // counting as a slip. The position at time 0 is the reference for the rest of the clip.
    const auto expectPlanted = [&](std::string_view clip, Bone foot) {
        rig.Show(clip, 0);
        const Vec3 planted = ballOf(foot);
        EXPECT_NEAR(planted.y, 0, 0.015f) << clip;
        EXPECT_LT(std::abs(planted.x), board::kWidth / 2) << clip;
        through(clip, 37, [&](float time) { EXPECT_LT(Distance(ballOf(foot), planted), 0.008f) << clip << time; });
    };
    for (const char* clip :
         {"IdleHigh", "IdleMiddle", "IdleLow", "TurnRight", "TurnLeft", "TurnLowRight", "TurnLowLeft", "Crouch",
          "CrouchNollie", "Air", "Manual", "NoseManual", "Grind", "GrindNose", "GrindTail", "GrindTail_NoseUp",
          "GrindTail_NoseDown", "GrindNose_TailUp", "GrindNose_TailDown"}) {
        expectPlanted(clip, FootL);
        expectPlanted(clip, FootR);
    }

    expectPlanted("Push", FootL);
    rig.Show("Push", load("Push")->events[0].at);
    // Zero is the top of the deck, so the ground lies kTop below it.
    EXPECT_NEAR(ballOf(FootR).y, -board::kTop, 0.02f) << "the kick comes with the back foot on the ground";
}

TEST_F(SkaterClipsTest, TheNamedHandHoldsTheNamedEdge) {
    // Deck coordinates: x points to the toes' side and z to the nose.
    constexpr Vec3 kToes{0.11f, 0, 0}, kHeels = -kToes, kNose{0, 0, 0.41f}, kTail = -kNose;
    struct Case {
        const char* word;  // every trick with it in its name
        Bone hand;
        Vec3 edge;
    };
    // Cannonball is listed twice because both hands hold the board, one at each end.
    for (const Case& each : {Case{"Indy", FingersR, kToes},
                             {"Mute", FingersL, kToes},
                             {"Melon", FingersL, kHeels},
                             {"Stale", FingersR, kHeels},
                             {"Method", FingersL, kHeels},
                             {"Christ", FingersL, kNose},
                             {"NoseGrab", FingersL, kNose},
                             {"TailGrab", FingersR, kTail},
                             {"Crail", FingersR, kNose},
                             {"Seatbelt", FingersL, kTail},
                             {"Benihana", FingersR, kTail},
                             {"AirWalk", FingersL, kNose},
                             {"Cannonball", FingersL, kNose},
                             {"Cannonball", FingersR, kTail},
                             {"Rocket", FingersR, kNose}}) {
        for (const std::string& trick : airTricks()) {
            // Names with "To" in them are skipped, as one fixed edge isn't asked of them.
            if (trick.find(each.word) == std::string::npos || trick.find("To") != std::string::npos) continue;
            through(trick, 37, [&](float time) {
                // The hand is held to its place from 0.35 to 0.9 of the trick; before that it may
                // still reach, and afterwards let go.
                if (time < 0.35f || time > 0.9f) return;
                const Vec3 knuckles = onDeck(rig[each.hand].Position());
                EXPECT_LT(Distance(knuckles, each.edge), 0.15f) << trick << time;
                // The hand may slide along the edge but hardly across it. For the toe edge,
                // knuckles at (0.12, -0.03, 0.1) are about 0.105 from the mark and only 0.01
                // beyond the edge, so they pass.
                EXPECT_NEAR(Dot(knuckles - each.edge, Normalized(each.edge)), 0, 0.035f) << trick << time;
                // Knuckles belong 1 to 6 cm below the grip tape, where fingers wrap round the
                // deck.
                EXPECT_NEAR(knuckles.y, -0.035f, 0.025f) << trick << time;
            });
        }
    }
}

TEST_F(SkaterClipsTest, JointsBendTheRightWayAndNeverSnap) {
    for (const std::string_view clip : SkaterClipNames()) {
        const ClipPtr baked = load(clip);
        // `ahead` is the side to which the limb folds: shins to the back, forearms to the front.
        for (const auto& [joint, end, ahead] :
             {std::tuple{ShinL, FootL, -1.f}, {ShinR, FootR, -1.f}, {ForearmL, HandL, 1.f}, {ForearmR, HandR, 1.f}}) {
            const Vec3 limb = Normalized(Info(end).joint - Info(joint).joint);
            // Turning the limb's rest direction by the key must move its end to that side. Zero
            // fails as well, so a knee or elbow is never quite straight.
            for (const Quat& bend : baked->tracks[static_cast<std::size_t>(joint)].rotations)
                ASSERT_GT((bend * limb).z * ahead, 0) << clip << " " << Info(joint).name;
        }
        for (const ClipTrack& track : baked->tracks) {
            // The board is exempt, as a fast flip may turn it further than this between two keys.
            if (track.bone == Info(Board).name) continue;
            for (std::size_t key = 1; key < track.rotations.size(); ++key)
                ASSERT_LT(Angle(track.rotations[key - 1], track.rotations[key]), 30) << clip << track.bone << key;
            // A loop goes from its last key straight to the first, so the two must agree or the
            // joint would jerk at each repeat.
            if (!baked->loops) continue;
            EXPECT_LT(Angle(track.rotations.front(), track.rotations.back()), 0.5f) << clip << " " << track.bone;
        }
    }
}

}  // namespace
}  // namespace velmora
