// The bots, left to themselves. They aim by the jibs' measurements, so this also tests the jibs' colliders and
// triggers.
#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"
#include "support/Arenas.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

using enum SkaterState::State;

Skater& bot(int index) {
    return *DB::instance().Skaters.at(index + 1);
}

// What one bot was seen to do.
struct Tally {
    void Watch(const Skater& skater) {
        const SkaterState::State now = skater.skst->state;
        if (now != last) {
            tricks += now == RANDING && isInTrick;
            grinds += now == GRIND;
            falls += now == FALLOVER;
            if (now == OLLIE) rampJumps += skater.Tra->Up().y < 0.97f;
            isInTrick = now == OLLIE || (isInTrick && now == AIR);
            last = now;
        }
        const Vec3 at = skater.Tra->Position();
        distance += skater.Rigi->Speed() / 60;
        lowest = std::min(lowest, at.y);
        furthest = std::max({furthest, std::abs(at.x), std::abs(at.z)});
    }

    // For the test's report, and for the message of a bot that falls short.
    std::string Describe(int resets) const {
        return fmt::format("{:.0f} m, {} tricks, {} ramp jumps, {} grinds, {} falls, {} resets", distance, tricks,
                           rampJumps, grinds, falls, resets);
    }

    SkaterState::State last = IDLE;
    bool isInTrick = false;
    int tricks = 0, rampJumps = 0, grinds = 0, falls = 0;
    float distance = 0, lowest = 0, furthest = 0;
};

class BotsInAGeneratedPark : public Journey, public testing::WithParamInterface<int> {};

TEST_P(BotsInAGeneratedPark, KeepSkatingForFiveMinutes) {
    constexpr int kMinutes = 5;
    StartAsNewPlayer(GetParam());
    std::array<Tally, 5> tallies;
    for (int frame = 0; frame < kMinutes * 3600; ++frame) {
        driver->RunFrame();
        for (int i = 0; i < std::ssize(tallies); ++i) tallies[i].Watch(bot(i));
    }

    int grinds = 0;
    for (int i = 0; i < std::ssize(tallies); ++i) {
        const Tally& tally = tallies[i];
        const int resets = bot(i).skai->StuckResets();
        const std::string seen = tally.Describe(resets);
        RecordProperty(fmt::format("bot{}", i), seen);
        SCOPED_TRACE(seen);

        EXPECT_GT(tally.distance, kMinutes * 60 * 5);
        EXPECT_GE(tally.tricks, kMinutes * 4);
        EXPECT_GE(tally.rampJumps, 2);
        EXPECT_GE(tally.grinds, 2);
        EXPECT_LE(resets, kMinutes * 2);
        EXPECT_GT(tally.lowest, -0.5f);
        EXPECT_LT(tally.furthest, 250);
        grinds += tally.grinds;
    }
    EXPECT_GE(grinds, 5 * kMinutes * 3 / 2) << "a bot grinds about three times a minute";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotsInAGeneratedPark, testing::Range(1, 6), testing::PrintToStringParamName());

// Nine bots in each battle arena, as in a battle of ten: they are put down at random round the middle, both at the
// start and when stuck, and they leave the side walls alone. The arena is shown as a visited park, since no scene of
// its own is written yet, and the mode then switched to a battle's.
class BotsInAnArena : public Journey, public testing::WithParamInterface<int> {};

TEST_P(BotsInAnArena, KeepSkatingForAMinute) {
    constexpr int kBots = 9;
    constexpr float kRing = 56.5f;  // m along x or z: past it a bot has gone over a wall
    StartAsNewPlayer();
    DB& db = DB::instance();
    UIController& controller = *Player().uiController;
    db.dbJib->JsonParkOther = db.jsonBattle->parks.at(GetParam());
    db.IsBot = false;  // not the visited park's own bot
    controller.GoOtherPark(1, false);
    db.gameMode = DB::GameMode::BATTLE;
    for (int i = 0; i < kBots; ++i) controller.progressManager->PutBot(false);

    std::array<Tally, kBots> tallies;
    for (int frame = 0; frame < 3600; ++frame) {
        driver->RunFrame();
        for (int i = 0; i < kBots; ++i) tallies[i].Watch(bot(i));
    }

    int tricks = 0, goesForJibs = 0, resets = 0;
    for (int i = 0; i < kBots; ++i) {
        const Tally& tally = tallies[i];
        const int stuck = bot(i).skai->StuckResets();
        const std::string seen = tally.Describe(stuck);
        RecordProperty(fmt::format("bot{}", i), seen);
        SCOPED_TRACE(seen);

        EXPECT_GT(tally.distance, 200);
        EXPECT_GE(tally.tricks, 3);
        EXPECT_LE(stuck, 2);
        EXPECT_GT(tally.lowest, -0.5f);
        EXPECT_LT(tally.furthest, kRing) << "over the wall";
        tricks += tally.tricks;
        goesForJibs += tally.rampJumps + tally.grinds;
        resets += stuck;
    }
    EXPECT_GE(tricks, kBots * 6);
    EXPECT_GE(goesForJibs, kBots * 3) << "a bot jumps off a ramp or grinds about three times a minute";
    EXPECT_LE(resets, kBots) << "less than once a minute is a bot stuck";
}

INSTANTIATE_TEST_SUITE_P(Battles, BotsInAnArena, testing::Range(0, arenas::kCount), testing::PrintToStringParamName());

using Bots = Journey;

TEST_F(Bots, CoastOrStandWhilePausedAndGoOnFromSomewhereNew) {
    StartInPark({Placed(5)}, /*withBots=*/true);
    Play("wait 4");
    for (int i : {0, 1}) bot(i).skai->ToPause(/*isVeloStop=*/i == 0);
    Play("wait 2");
    for (int i : {0, 1}) {
        bot(i).Tra->SetPosition({200, 0, 10 * i});
        bot(i).PreVel = Horizontal(bot(i).Tra->Forward()) * 8.f;
        bot(i).Rigi->SetVelocity(bot(i).PreVel);
    }
    Play("wait 4");  // longer than a running bot would stand
    EXPECT_LT(Distance(bot(0).Tra->Position(), {200, 0, 0}), 0.2f);
    EXPECT_NEAR(bot(1).Rigi->Speed(), 8, 1);
    EXPECT_EQ(bot(1).skst->state, IDLE);

    bot(0).skai->EndPause();
    EXPECT_GT(Distance(bot(0).Tra->Position(), {200, 0, 0}), 100);
    float fastest = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        driver->RunFrame();
        fastest = std::max(fastest, Length(bot(0).GetHorizVelocity()));
    }
    EXPECT_GT(fastest, 5);
}

TEST_F(Bots, StandAboutInAParkWithoutTargetsAndAreBumpedAside) {
    StartInPark({Placed(0, {0, 0, 70})}, /*withBots=*/true);
    Play("wait 20");
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(bot(i).Rigi->Speed(), 0.1f);
        EXPECT_EQ(bot(i).skai->StuckResets(), 0);
    }

    // Close enough to bump, but not to touch.
    bot(0).Tra->SetPosition({200, 0, 0});
    bot(1).Tra->SetPosition({200.83f, 0, 0});
    Play("wait 0.1");
    for (int i : {0, 1}) {
        EXPECT_GT(bot(i).Tra->Position().y, 0.03f);
        EXPECT_GT(std::abs(bot(i).Tra->Position().x - 200.415f), 0.425f);
    }
}

}  // namespace
}  // namespace velmora
