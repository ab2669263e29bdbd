// Riding the obstacles: ramps, bowls, the full pipe, walls, stairs, the trampoline and the warp gates.
#include "journeys/Ride.h"

namespace velmora {
namespace {

class Ramps : public Ride {
protected:
    // A bump, a snag or a false wall hit would show as a loss.
    void ExpectEnergyKept(float share) {
        // The first logged moment is the yardstick, so a test clears the log once the skater rolls
        // and rides on before calling this; front() needs at least one moment. With a share of
        // 0.85, no later moment may fall to 85% of that energy or below.
        EXPECT_GT(Least(&Moment::Energy), log.front().Energy() * share);
        EXPECT_EQ(SecondsIn(FALLOVER), 0);
    }
};

TEST_F(Ramps, UpABankAndOverTheSeamsOfItsDeck) {
    RideIn({Ahead(5, 20), Ahead(1, 26), Ahead(1, 34), Ahead(1, 42)});
    PushOff();
    UntilDistance(33);
    // The energy check starts from here and leaves out the climb, so it speaks only of the deck
    // between 33 and 44.
    log.clear();
    UntilDistance(44);
    EXPECT_NEAR(Peak(), 1.5, 0.01);
    EXPECT_GT(Speed(), 7);
    ExpectEnergyKept(0.99f);
}

TEST_F(Ramps, AKickerThrowsTheSkaterHighEnoughForAFlip) {
    RideIn({Ahead(8, 20), Ahead(8, 60)});
    PushOff();
    log.clear();
    UntilDistance(25);
    // Checked before the wait for the landing, so that what the landing costs does not count.
    ExpectEnergyKept(0.95f);
    UntilState(RANDING);
    EXPECT_GT(Peak(), 2.5);

    PushOff();
    UntilDistance(54);
    Play("press UISkate.btnOllie\nstick ollie 0 -1");
    UntilDistance(61);
    Play("release UISkate.btnOllie\nstick ollie off");
    // A fall ends the wait too, so a failed flip shows in the state check below.
    Until([] { return State() == RANDING || State() == FALLOVER; });
    // The up vector must come within about 8 degrees of straight down, which a mere tilt does not
    // reach.
    EXPECT_LT(Least([](const Moment& m) { return m.up.y; }), -0.99);
    EXPECT_EQ(State(), RANDING);
    EXPECT_GT(Score(), 0);
}

TEST_F(Ramps, StraightUpAQuarterPipeAndBackDownIntoIt) {
    for (const Jib& ramp : {Ahead(10, 25), Ahead(10, 25, 0, 0, {25, 2, 2}), Ahead(19, 25)}) {
        for (const bool jumps : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << ramp.idPrefab << " x" << ramp.sca.y << " jump " << jumps);
            RideIn({ramp});
            PushOff();
            log.clear();
            if (jumps) {
                // The button goes down once the skater has left the flat and comes up when the
                // path is within about 11 degrees of vertical, so the jump adds to the climb.
                Until([] { return Position().y > 0.01f; });
                Play("press UISkate.btnOllie");
                Until([] { return Normalized(Velocity()).y > 0.98f; });
                Play("release UISkate.btnOllie");
            }
            Until([] { return Position().x > 105 && Velocity().x > 0; });
            EXPECT_GT(Peak(), 4.5);
            EXPECT_GT(Speed(), 9);
            // Facing the way it moves: the skater has turned round on the ramp and does not roll
            // down backwards.
            EXPECT_GT(Dot(Player().Tra->Forward(), Velocity()), 0);
            EXPECT_EQ(SecondsIn(GRIND), 0);
            ExpectEnergyKept(0.85f);
        }
    }
}

TEST_F(Ramps, TheMenuOpenedOnASlopeAWallOrInTheAirKeepsTheSkaterInItsPicture) {
    for (const float height : {0.3f, 1.6f, 3.2f}) {
        RideIn({Ahead(10, 25)});
        PushOff();
        Until([height] { return Position().y > height; });
        Play("tap UIController.BtnMenu");
        // Taken after the tap, so only drift while the menu is open counts.
        const Vec3 posed = Position();
        Play("wait 20");
        EXPECT_LT(Distance(Position(), posed), 0.2f) << height;
        // Leaning less than about 45 degrees, even where the menu caught the skater on the steep
        // part.
        EXPECT_GT(Player().Tra->Up().y, 0.7f) << height;

        Play("back\nwait 5");
        EXPECT_EQ(State(), IDLE) << height;
    }
}

TEST_F(Ramps, RoundABowlCornerAndOutAlongItsOtherWall) {
    // Two straight walls, on the right and ahead, and the corner between them.
    RideIn({Ahead(15, 30, -1.2f), Ahead(10, 15.5f, 1.8f, 90, {5, 1, 1}), Ahead(10, 33, -15.7f, 0, {5, 1, 1})});
    PushOff();
    log.clear();
    // Nobody steers here, so it is the corner that must turn the ride sideways.
    Until([] { return Position().z < -8; });
    EXPECT_GT(Peak(), 0.7);
    ExpectEnergyKept(0.85f);
}

TEST_F(Ramps, ThroughTheFullPipeCarvingItsWalls) {
    Jib pipe = Ahead(73, 25, 0, 0, Vec3(1.5f));
    pipe.pos.y = -2;
    RideIn({pipe});
    PushOff();
    log.clear();
    UntilDistance(17);
    // A short push to the side sends the skater up the wall; the peak below shows that it did not
    // just roll along the bottom.
    Play("stick push 1 0\nwait 0.3\nstick push off");
    UntilDistance(33);
    EXPECT_GT(Peak(), 0.4);
    ExpectEnergyKept(0.9f);
}

TEST_F(Ramps, AWallBouncesARollingSkaterBack) {
    RideIn({Ahead(1, 24)});
    PushOff();
    Until([] { return Velocity().x > 0; });
    Play("wait 0.5");
    EXPECT_NEAR(Velocity().x, 2.7, 0.3);
    // No logged moment lies further in than this, as one would if the skater sank into the wall
    // before turning back.
    EXPECT_GT(Least([](const Moment& m) { return m.position.x; }), 100.3);
}

TEST_F(Ramps, StairsAreRunUpOnFootAndTheirDeckIsJumpedOff) {
    RideIn({Ahead(32, 10), Ahead(2, 20)});
    // The push stays held through the stairs and the jump, until the stick is let go after the
    // landing.
    Play("tap UISkate.btnRun\nstick push 0 1");
    UntilDistance(20);
    EXPECT_EQ(State(), RUN);
    EXPECT_NEAR(Position().y, 1.5, 0.05);
    EXPECT_NEAR(Speed(), 12, 0.1);

    Play("tap UISkate.btnOllie");
    UntilState(RUNRANDING);
    // The deck is 1.5 high, so the jump itself must add more than 1.
    EXPECT_GT(Peak(), 2.5);
    Play("stick push off\nwait 1\ntap UISkate.btnSkateBack\nwait 0.5");
    EXPECT_EQ(State(), IDLE);
}

TEST_F(Ramps, TheTrampolineThrowsAJumpHigherAndLetsARollerCross) {
    RideIn({Ahead(72, 20)});
    PushOff();
    UntilDistance(30);
    EXPECT_LT(Peak(), 1.5);

    RideIn({Ahead(72, 36)});
    PushOff();
    // The jump starts well before the trampoline at 36, to come down on it.
    UntilDistance(19);
    Ollie();
    UntilDistance(48);
    EXPECT_GT(Peak(), 5);
    UntilState(RANDING);
}

TEST_F(Ramps, AWarpGateLeadsToItsTwinAtTheSameSpeed) {
    RideIn({Ahead(59, 20), Ahead(59, 10, 40)});
    PushOff();
    // The twin stands 40 to the side of a straight ride, so only the warp brings z past 39.
    Until([] { return Position().z > 39; });
    Play("wait 1");
    EXPECT_NEAR(Position().x, 100, 0.5);
    EXPECT_NEAR(Position().z, 40, 0.01);
    EXPECT_LE(Player().TimeBufWarp, 0);
}

}  // namespace
}  // namespace velmora
