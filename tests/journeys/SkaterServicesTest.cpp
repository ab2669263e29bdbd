// What a skater does for the rest of the game: meeting others, the menus' previews, missions' falls and name boards.
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/online/GameRooms.h"
#include "game/park/ParkEditor.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

// Stages encounters, trick previews, falls and name boards around the player's skater, then checks
// its motion, state and view. Tests begin with RideIn, adjust the DB or the scene, and let time
// run through Play or an Until call before they assert, so that order matters. PutPeer adds a
// second skater both to the scene and to the DB's Skaters.
class SkaterServices : public Ride {
protected:
    // The copy of another client's skater.
    static Skater& PutPeer(Vec3 position) {
        Skater& peer = Scene::Current().Instantiate("SkaterPeer")->Require<Skater>();
        DB::instance().Skaters.emplace_back(peer);
        peer.Owner().SetPosition(position);
        return peer;
    }
};

TEST_F(SkaterServices, MeetingAnotherSkaterIsOneShoveOrInABattleAKnockAway) {
    RideIn({});
    Player().skst->ToState(IDLE, true);
    PutPeer({120.82f, 0, 0});
    Play("wait 0.5");
    // The peer stands 0.82 further along x than the player, so the shove points towards negative
    // x: 5000 / 60 * 0.02 is about 1.67, and the upward peak comes to about the same.
    EXPECT_NEAR(Velocity().x, -5000.f / 60 * 0.02f, 0.01);
    EXPECT_NEAR(Most([](const Moment& m) { return m.velocity.y; }), 5000.f / 60 * 0.02f, 0.25);
    EXPECT_EQ(Player().CntBump, 0);

    RideIn({});
    DB::instance().gameMode = DB::GameMode::BATTLE;
    DB::instance().NumBtlPlayers = 6;
    PutPeer({100, 0, 0.82f});
    PutPeer({80, 0, 0.82f}).BtlTeam = true;
    PushOff();
    UntilDistance(30);
    // By now the ride has passed the peer at x 100, whose BtlTeam was left alone; the one at 80,
    // with BtlTeam set, is still ahead and is what raises CntBump.
    EXPECT_EQ(Player().CntBump, 0);
    Play("wait 2");
    EXPECT_EQ(Player().CntBump, 1);
    EXPECT_GT(Peak(), 3);
}

TEST_F(SkaterServices, PreviewsEndWithTheSkaterStandingAsBefore) {
    RideIn({});
    Player().skst->ToState(IDLE, true);
    Player().ShowTrick("Ollie", /*isn=*/true);
    UntilState(OLLIE);
    UntilState(IDLE);
    EXPECT_FALSE(Player().IsSwitched());

    Player().ShowTrickGrind("GrindTail");
    UntilState(GRIND);
    Until([] { return State() == RANDING; });
    EXPECT_LT(Distance(Position(), {120, 0, 0}), 0.1);
}

TEST_F(SkaterServices, AFallOffAMissionsCourseEndsAtItsStart) {
    for (const auto& [mission, start] : {std::pair(13, Vec3(15, 3, 0)), std::pair(18, Vec3(80, 7, 0))}) {
        RideIn({});
        DB::instance().gameMode = DB::GameMode::MISSIONPARK;
        DB::instance().CurrentMissionId = mission;
        Player().Park().goGround->SetActive(false);
        Play("tap UISkate.btnReturn");

        Until([] { return Position().y < -2; });
        // Checked while the skater is still below -2. Both starts are higher than 0, at 3 and 7,
        // so the next wait ends once the skater has been put back.
        EXPECT_EQ(Scene::Current().Find("splash")->Require<ParticleEffect>().IsPlaying(), mission == 13);
        Until([] { return Position().y > 0; });
        EXPECT_LT(Distance(Position(), start), 0.1);
        Play("wait 0.1");
        EXPECT_LT(Distance(Camera::Main()->Owner().Position(), Position()), 4);
    }
}

TEST_F(SkaterServices, ANameReadsFromLeftToRightInBothStances) {
    RideIn({});
    Object& line = Player().txmName->Owner();
    line.SetActive(true);
    for (int stance = 0; stance < 2; ++stance) {
        Play("wait 3");
        const Camera& camera = *Camera::Main();
        // One unit along the text's own right must land further right on screen than its origin; a
        // mirrored name would give a smaller x.
        EXPECT_GT(camera.WorldToScreen(line.ToWorld(kRight)).x, camera.WorldToScreen(line.Position()).x);
        EXPECT_NEAR(line.Position().y, 2, 0.1);
        Player().SwitchStance();
    }
}

// Another client's skater arrives where its Instantiate says: from a stranger, that can be anywhere at all.
TEST_F(SkaterServices, ACopyMadeBeyondTheWorldIsMadeWithinIt) {
    RideIn({});
    for (const auto& [position, rotation] :
         {std::pair{Vec3(3e38f, -3e38f, 0), kNoRotation}, std::pair{Vec3(1, 0, 1), Quat(2, 0, 0, 0)}}) {
        // 3e38 still fits a float, but its square overflows to infinity; the second rotation has
        // length 2 instead of 1.
        GameRooms().objectCreated.Emit(
            {.viewId = 9001, .owner = 7, .prefab = "SkaterPeer", .position = position, .rotation = rotation});
        Play("wait 1");
        Object* copy = Scene::Current().Find("SkaterPeer9001");
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(IsFinite(copy->Position()) && glm::all(glm::lessThan(glm::abs(copy->Position()), Vec3(1e5f))));
        EXPECT_NEAR(glm::length(copy->Rotation()), 1, 0.01);
        EXPECT_TRUE(IsFinite(Position()));
        // Both passes use view id 9001, so the first copy must be gone before the second is looked
        // up by name.
        GameRooms().objectDestroyed.Emit(9001);
        Play("wait 0.1");
    }
}

}  // namespace
}  // namespace velmora
