// Grinding rails, ledges and copings.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "game/ui/GameSound.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

class Grinds : public Ride {
protected:
    // The board comes down about 32 m from the start.
    void JumpOn(const std::string& inTheAir = "") {
        PushOff();
        UntilDistance(17);
        Ollie();
        // The choice of trick has to fall between the jump and the rail; an empty script runs no
        // command.
        Play(inTheAir);
        UntilState(GRIND);
    }

    static bool Sparks() { return std::ranges::any_of(Player().grind->sparks, &ParticleEffect::IsPlaying); }
};

TEST_F(Grinds, ARailALedgeAndABoostRailAreGroundToTheirEndsAndScored) {
    const struct {
        Jib jib;
        GrindType type;
        float leastSpeed;
    } kCases[] = {
        {Ahead(39, 36, 0.25f), GrindType::RAIL, 13},
        {Ahead(29, 36, -0.2f, 3), GrindType::RAIL, 13},
        {Ahead(4, 36, 0.7f, 0, {1, 1, 2.5f}), GrindType::EDGE, 11.5f},
        {Ahead(62, 36), GrindType::BOOST, 25},
    };
    for (const auto& [jib, type, leastSpeed] : kCases) {
        SCOPED_TRACE(jib.idPrefab);
        RideIn({jib});
        JumpOn();
        Play("wait 0.2");
        EXPECT_EQ(Player().grind->grindType, type);
        EXPECT_TRUE(Shows("50-50 GRIND"));
        EXPECT_TRUE(Sparks());
        EXPECT_TRUE(Player().sound->audioSe->IsPlaying());

        UntilState(AIR);
        // The ride goes toward -x from 120, so an x below 78.1 means that the skater left the jib
        // more than 41.9 m from the start, and not partway along it.
        EXPECT_LT(Position().x, 120 - 41.9);
        EXPECT_GT(Speed(), leastSpeed);
        UntilState(RANDING);
        EXPECT_FALSE(Sparks());
        EXPECT_EQ(Player().score->Points, 5);
    }
}

TEST_F(Grinds, AManualOrAQuarterTurnInTheAirChoosesTheTrick) {
    const struct {
        // With the same quarter turn, the rail's offset decides the slide: centred gives a board
        // slide, 0.3 to the right a nose slide and 0.3 to the left a tail slide.
        float railToTheRight;
        const char* ollieStick;
        const char* inTheAir;
        const char* name;
    } kCases[] = {
        {0, "0 0", "tap UISkate.btnTailManual", "5-0 GRIND"},
        {0, "0 0", "tap UISkate.btnNoseManual", "NOSE GRIND"},
        {0, "0.52 0", "", "BOARD SLIDE"},
        {0.3f, "0.52 0", "", "NOSE SLIDE"},
        {-0.3f, "0.52 0", "", "TAIL SLIDE"},
    };
    for (const auto& [right, stick, inTheAir, name] : kCases) {
        RideIn({Ahead(39, 36, right)});
        Play(std::string("stick ollie ") + stick);
        JumpOn(inTheAir);
        EXPECT_TRUE(Shows(name)) << name << Play("state")["texts"];
    }
}

TEST_F(Grinds, AnOllieOffARailGoesOnWithTheSameSequence) {
    RideIn({Ahead(40, 43)});
    JumpOn();
    Play("wait 0.2\ntap UISkate.btnOllie\nwait 0.3");
    EXPECT_GT(Position().y, 1.3);
    UntilState(GRIND);
    // Nothing is scored before the landing, so Score() is still 0 on the second grind. A single
    // jump and grind makes 5 points in the test of rails above; the 9 here shows that the sequence
    // went on.
    EXPECT_EQ(Score(), 0);
    UntilState(RANDING);
    EXPECT_EQ(Player().score->Points, 9);
}

TEST_F(Grinds, BentRailsAreFollowedFromPieceToPiece) {
    for (const Jib& rail : {Ahead(71, 36), Ahead(66, 39)}) {
        SCOPED_TRACE(rail.idPrefab);
        RideIn({rail});
        JumpOn();
        UntilState(RANDING);
        EXPECT_GT(SecondsIn(GRIND), 0.3);
        EXPECT_LT(Velocity().x, -9);
        EXPECT_GT(Score(), 0);
    }
}

TEST_F(Grinds, ACarveUpAQuarterPipeLocksOntoItsCopingUntilTheSkaterSteersOff) {
    RideIn({Ahead(10, 25, 0, 40, {20, 1, 1})});
    PushOff();
    UntilState(GRIND);
    Play("wait 0.8");
    EXPECT_EQ(Player().grind->grindType, GrindType::PIPE);
    EXPECT_NEAR(Position().y, 2.5, 0.05);
    EXPECT_TRUE(Sparks());

    Play("stick push -1 0\nwait 0.1\nstick push off");
    // Height and state are awaited together, so that the wait ends on the flat and not while the
    // skater still rolls down the pipe.
    Until([] { return Position().y < 0.01f && State() == IDLE; });
    EXPECT_GT(Speed(), 5);
    EXPECT_GT(Player().score->Points, 3);
}

TEST_F(Grinds, AStalledSkaterIsThrownOff) {
    RideIn({Ahead(40, 43)});
    JumpOn();
    Player().Halt();
    Until([] { return Position().y < 0.01f; }, 3);
    EXPECT_NEAR(SecondsIn(GRIND), 1.1, 0.15);
    // The rail lies on the line of the ride, z = 0, so more than 0.5 to either side shows that the
    // skater was thrown sideways and did not just drop.
    EXPECT_GT(std::abs(Position().z), 0.5);
}

TEST_F(Grinds, ARailThatIsCrossedOrPassedUnderIsNotCaught) {
    // The first rail lies turned across the path at 32 m, about where the board comes down, and
    // the second waits at 70 m. Riding on to 85 m passes both before the time in GRIND is checked.
    RideIn({Ahead(39, 32, 0, 70), Ahead(29, 70, 0.45f)});
    PushOff();
    UntilDistance(17);
    Ollie();
    UntilDistance(85);
    EXPECT_EQ(SecondsIn(GRIND), 0);
}

}  // namespace
}  // namespace velmora
