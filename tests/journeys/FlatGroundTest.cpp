// Riding, jumping and falling on flat ground.
#include "engine/render/Camera.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

using FlatGround = Ride;

TEST_F(FlatGround, PushesThroughTwoGearsCarvesBothWaysAndBrakes) {
    RideIn({});
    Play("stick push 0 1\nwait 0.7");
    EXPECT_NEAR(Speed(), 6, 0.01);
    Play("wait 2");
    EXPECT_NEAR(Speed(), 10, 0.01);

    // The ride starts along -x, so a right carve shows as velocity toward +z. The left carve is
    // held 1.2 s, twice as long, because it has to undo the right one before the skater heads
    // toward -z.
    Play("stick push 1 0\nwait 0.6");
    EXPECT_EQ(State(), TURNRIGHT);
    EXPECT_GT(Velocity().z, 6);
    Play("stick push -1 0\nwait 1.2");
    EXPECT_EQ(State(), TURNLEFT);
    EXPECT_LT(Velocity().z, -6);
    EXPECT_GT(Speed(), 9);

    Play("stick push 0 -1\nwait 1");
    EXPECT_EQ(State(), BRAKE);
    EXPECT_LT(Speed(), 0.2);
    EXPECT_LT(Peak(), 0.01);
}

TEST_F(FlatGround, AnOllieRisesByHowLongItWasHeldAndIsNamedLandedAndScored) {
    RideIn({});
    PushOff();
    Ollie();
    EXPECT_TRUE(Shows("KICK FLIP"));
    UntilState(RANDING);
    EXPECT_NEAR(Peak(), 1.8, 0.1);
    EXPECT_FALSE(Player().score->IsSmooth);

    // At 12 m/s, 14 m far and 1.8 m high; flat ground gives a fifth of the bonus.
    const auto worth = static_cast<float>(DB::instance().dbTrick->GetScore(110));
    // Dividing by the base score leaves the multiplier: 0.6 for speed, 0.07 for distance and 0.36
    // for height make 1.03, a fifth of that is 0.206, so about 1.206 is expected.
    EXPECT_NEAR(Score() / worth, 1 + (12.f / 20 + 14.f / 200 + 1.8f / 5) / 5, 0.03);

    UntilState(IDLE);
    // Emptying the log lets Peak() measure the second jump alone; with the first still in it, the
    // peak would stay at 1.8 m.
    log.clear();
    Play("tap UISkate.btnOllie");
    EXPECT_TRUE(Shows("POP SHOVE"));
    UntilState(RANDING);
    EXPECT_NEAR(Peak(), 0.9, 0.1);
    EXPECT_FALSE(Player().score->IsSmooth);
    EXPECT_EQ(Player().score->Points, 2);
}

TEST_F(FlatGround, AHalfSpinLandsInTheOtherStanceAndRollsOn) {
    RideIn({});
    PushOff();
    Play("stick ollie 0.9 0");
    Ollie();
    Play("stick ollie off\nwait 1");
    EXPECT_GT(Player().score->SpinRot, 140);

    UntilState(IDLE);
    EXPECT_TRUE(Player().IsSwitched());
    // The half turn changes the stance and not the way of travel: the skater still rolls toward
    // -x.
    EXPECT_LT(Velocity().x, -9);
    EXPECT_GT(Score(), 0);
}

TEST_F(FlatGround, LandingUpsideDownIsAFallAndTheSkaterGetsUp) {
    RideIn({});
    PushOff();
    Play("stick ollie 0 1");
    Ollie();
    Play("stick ollie off");
    UntilState(FALLOVER);

    // No button lifts a fallen skater off the ground.
    Play("tap UISkate.btnOllie\ntap UISkate.btnTailManual\ntap UISkate.btnReturn\nstick push 0 1\nwait 1.6");
    EXPECT_EQ(State(), FALLOVER);
    EXPECT_NEAR(Player().skst->GetHipPosition().y, 0.2, 0.2);
    EXPECT_EQ(Score(), 0);

    // The push stick is still held forward from the script above, so the skater pushes off again
    // once up, with no new command.
    Until([] { return State() == PUSH && Speed() > 9; });
    EXPECT_NEAR(Position().y, 0, 0.01);
    EXPECT_LT(Most([](const Moment& m) { return m.velocity.x; }), 0.1);
}

TEST_F(FlatGround, LandingSidewaysIsAFallOnlyWhenFast) {
    RideIn({});
    PushOff();
    const auto quarterTurn = [this] {
        Play("stick ollie 0.55 0\ntap UISkate.btnOllie\nstick ollie off");
        Until([] { return State() == RANDING || State() == FALLOVER; });
    };
    quarterTurn();
    EXPECT_EQ(State(), RANDING);

    // The crouch before each jump gathers speed.
    Play("wait 1");
    PushOff();
    // Each round ends in RANDING, so the next must wait for IDLE before it taps again, and so must
    // the last jump after the loop.
    while (Speed() < 15.5f) {
        UntilState(IDLE);
        Play("tap UISkate.btnOllie");
        UntilState(RANDING);
    }
    UntilState(IDLE);
    quarterTurn();
    EXPECT_EQ(State(), FALLOVER);
}

TEST_F(FlatGround, ManualsAndTheCoffinRollOnUntilTheyAreEnded) {
    RideIn({});
    PushOff();
    // PushOff() runs once, before the loop, so the 10 m/s has to last through all three tricks.
    for (const auto& [button, state] : {std::pair("btnTailManual", TAILMANUAL), std::pair("btnNoseManual", NOSEMANUAL),
                                        std::pair("btnCoffin", COFFIN)}) {
        Play(std::string("tap UISkate.") + button + "\nwait 1");
        EXPECT_EQ(State(), state);
        EXPECT_NEAR(Speed(), 10, 0.1);
        Play("tap UISkate.btnSkateBack");
        UntilState(IDLE);
    }
}

TEST_F(FlatGround, AStopOnFootIsNotTakenForAWall) {
    RideIn({});
    PushOff();
    Play("tap UISkate.btnRun\nwait 1\ntap UISkate.btnSkateBack\nwait 1");
    EXPECT_EQ(State(), IDLE);
    // IDLE is also the state of a skater who rolls without pushing, so only the speed shows that
    // this one stands still.
    EXPECT_LT(Speed(), 0.01);
}

TEST_F(FlatGround, WithTricksByStickTheOllieStickChoosesAndAFlickSpins) {
    RideIn({});
    DB& db = DB::instance();
    db.SwitchAutoManual(1);
    PushOff();

    // The stick is set before the jump because it chooses the trick. The lambda returns without
    // waiting for the landing, so the flick below still comes in the air.
    const auto jump = [this](const std::string& stick) {
        UntilState(IDLE);
        Play("stick ollie " + stick);
        Ollie();
        Play("stick ollie off");
        return Player().score->CurrentScore;
    };
    const float fresh = jump("1 0");
    EXPECT_EQ(Player().TrickInfoOnAir, db.dbTrick->GetTrickA(2));
    EXPECT_EQ(Player().spinType, Skater::SpinType::NONE);
    EXPECT_LT(jump("1 0"), fresh);

    jump("0 0");
    EXPECT_EQ(Player().TrickInfoOnAir->ID, DBTrick::kOllieId);
    Play("stick push -1 0\nwait 0.05\nstick push off");
    EXPECT_EQ(Player().spinType, Skater::SpinType::LEFT);
}

TEST_F(FlatGround, ASkaterWhoseHeadingIsNoLongerFiniteIsRespawned) {
    RideIn({});
    Player().yy = kInfinity;
    Play("wait 3");
    PushOff();
    EXPECT_TRUE(IsFinite(Position()));
    // A camera position that is not finite fails here too, since neither infinity nor NaN is less
    // than 4.
    EXPECT_LT(Distance(Camera::Main()->Owner().Position(), Position()), 4);
}

// Physics runs at 50 steps a second and the screen at 60 frames, so every sixth frame has no step.
TEST_F(FlatGround, TheChaseCameraIsDrawnWithoutJudderAndAFingerLooksAround) {
    RideIn({});
    PushOff();
    const Object& camera = Camera::Main()->Owner();
    const auto drawnAt = [](const Object& object) { return Vec3(object.DrawMatrix()[3]); };
    // At 10 m/s a frame should move both by 10 / 60 = 0.167 m. Drawn at the bare physics steps,
    // they would move 0.2 m in five frames and not at all in the sixth; twelve frames cover that
    // pattern twice.
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 eye = drawnAt(camera), skater = drawnAt(*Player().Tra);
        driver->RunFrame();
        EXPECT_NEAR(Distance(eye, drawnAt(camera)), 10.f / 60, 0.005);
        EXPECT_NEAR(Distance(skater, drawnAt(*Player().Tra)), 10.f / 60, 0.005);
    }

    Play("touch 0 down 640 500\ntouch 0 move 940 500\nwait 2");
    // Yaw 270 looks along -x, the way of travel. The drag of 300 pixels turns the view by 22.5
    // degrees, and lifting the finger lets it swing back.
    EXPECT_NEAR(camera.EulerAngles().y, 270 - 22.5, 1);
    Play("touch 0 up\nwait 2");
    EXPECT_NEAR(camera.EulerAngles().y, 270, 1);
}

}  // namespace
}  // namespace velmora
