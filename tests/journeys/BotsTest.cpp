// The bots, left to themselves. They aim by the jibs' measurements, so this also tests the jibs' colliders and
// triggers.
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/DBTrick.h"
#include "game/data/NewPlayer.h"
#include "game/data/TextTools.h"
#include "game/modes/BotInfo.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/online/GameRooms.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"
#include "services/rooms/RoomClient.h"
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
        if (firstBump < 0) firstBump = skater.CntBump;
        bumps = skater.CntBump - firstBump;
        const Vec3 at = skater.Tra->Position();
        distance += skater.Rigi->Speed() / 60;
        lowest = std::min(lowest, at.y);
        furthest = std::max({furthest, std::abs(at.x), std::abs(at.z)});
    }

    // For the test's report, and for the message of a bot that falls short.
    std::string Describe(int resets) const {
        return fmt::format("{:.0f} m, {} tricks, {} ramp jumps, {} grinds, {} falls, {} resets, bumped {} times",
                           distance, tricks, rampJumps, grinds, falls, resets, bumps);
    }

    SkaterState::State last = IDLE;
    bool isInTrick = false;
    int tricks = 0, rampJumps = 0, grinds = 0, falls = 0, bumps = 0, firstBump = -1;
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

// A ten-skater battle on each arena, with nine bots of every class from G to S. The room is made by another client
// that chooses the arena and the bot records and then leaves, so the player's game becomes the master and adds the
// bots, as it would after any master left. The bots are put down at random round the middle, both at the start and
// when stuck; they leave the side walls alone, and the better classes score more.
class BotsInAnArena : public Journey, public testing::WithParamInterface<int> {
protected:
    static constexpr std::string_view kClasses = "GFEDCBASS";

    static std::string botStock() {
        std::vector<std::string> records;
        for (std::size_t i = 0; i < kClasses.size(); ++i) {
            const int row = static_cast<int>(std::string_view("NGFEDCBAS").find(kClasses[i]));
            records.push_back(BotInfo(fmt::format("arenabot{:02}{:022}", i, 0), fmt::format("Bot{}", kClasses[i]),
                                      std::string(kLegacyDefaultWear), DBTrick::GetStrTricksByClass(row),
                                      std::string(1, kClasses[i]))
                                  .Text());
        }
        return Join(records, '/');
    }

    // Frames until `done`, or fails the test after that much game time.
    void Until(const std::function<bool()>& done, float seconds, const char* what) {
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, seconds * 60) << what;
            driver->RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // for the room's messages
        }
    }
};

TEST_P(BotsInAnArena, KeepRidingAndScoringAndTheBetterClassesScoreMore) {
    constexpr int kBots = 9;
    constexpr float kRing = 56.5f;  // m along x or z: past it a bot has gone over a wall
    StartAsNewPlayer();
    rooms::RoomClient host;
    host.Connect(RoomAddress(true), kRoomsGameVersion);
    Until([&] { return host.State() == rooms::ClientState::Lobby; }, 10, "the lobby");
    host.CreateRoom(fmt::format("battle_N_p{}_arenatest0", GetParam()), {.maxPlayers = 5});
    Until([&] { return host.IsInRoom(); }, 10, "the room");
    host.SetRemoveObjectsOfLeavers(false);
    host.SetRoomProperties({{"BotStock", botStock()}, {"playerCountIncludeBot", 0}});

    Play(
        "tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOnline\nwait 0.5\ntap UITrickBattle.btnBattleTen\n"
        "wait 0.3\ntap UIDialog.btnYes");
    Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }, 20, "the player's skater");
    EXPECT_EQ(DB::instance().NumParkBattle, GetParam());
    host.Disconnect();
    Until([this] { return Shows("GO!"); }, 150, "the start");
    ASSERT_EQ(DB::instance().Skaters.size(), 10u);

    std::array<Tally, kBots> tallies;
    const auto bots = [] {
        std::vector<Skater*> found;
        for (Skater* each : DB::instance().Skaters)
            if (each && each->IsAi) found.push_back(each);
        return found;
    }();
    ASSERT_EQ(bots.size(), static_cast<std::size_t>(kBots));
    for (int frame = 0; frame < 60 * 60 && !Shows("FINISH!"); ++frame) {
        driver->RunFrame();
        for (int i = 0; i < kBots; ++i) tallies[i].Watch(*bots[i]);
    }

    int tricks = 0, resets = 0, overTheWall = 0;
    std::map<std::string, std::vector<float>> byClass;
    for (int i = 0; i < kBots; ++i) {
        const Tally& tally = tallies[i];
        const Skater& bot = *bots[i];
        const int stuck = bot.skai->StuckResets();
        const float score = bot.score->TotalScoreBattle;
        const std::string seen =
            fmt::format("class {}: {:.0f} points, {}", bot.UserClass, score, tally.Describe(stuck));
        RecordProperty(fmt::format("bot{}", i), seen);
        SCOPED_TRACE(seen);
        byClass[bot.UserClass].push_back(score);

        EXPECT_GT(tally.distance, 180) << "knocked about by the others, a bot still rides";
        EXPECT_GE(tally.tricks, 2);
        EXPECT_GT(score, 0);
        EXPECT_LE(stuck, 4) << "counted from the bot's entry, and a bot that crouches on the spot is stuck too";
        EXPECT_GT(tally.lowest, -0.5f);
        overTheWall += tally.furthest > kRing;
        tricks += tally.tricks;
        resets += stuck;
    }
    EXPECT_GE(tricks, kBots * 6);
    EXPECT_EQ(overTheWall, 0) << "neither riding nor a bump takes a bot over the wall";
    EXPECT_LE(resets, 14) << "among nine others a bot is stuck about once in two minutes";

    const auto mean = [&byClass](std::string_view letters) {
        float sum = 0;
        int count = 0;
        for (const char letter : letters)
            for (const float score : byClass[std::string(1, letter)]) sum += score, ++count;
        return sum / static_cast<float>(std::max(count, 1));
    };
    EXPECT_GT(mean("BAS"), mean("GFE")) << "the better classes score more";

    // Two skaters who meet in the air over the lip of the wall ring: the one on the outside is knocked back in, not
    // out over the wall, as a push up and away would do.
    Skater& outer = *bots[0];
    Skater& inner = *bots[1];
    const int bumped = outer.CntBump;
    for (auto [skater, z] : {std::pair{&outer, 53.6f}, {&inner, 53}}) {
        skater->skai->ToPause(/*isVeloStop=*/false);
        skater->Tra->SetPosition({0, 12, z});
        // Facing along the wall: a push kick left over from riding would otherwise send it out on its own.
        skater->Tra->SetRotation(Yaw(90));
        skater->yy = 90;
        skater->Rigi->SetVelocity({0, 3, 0});
        skater->skst->ToState(AIR, true);
    }
    float furthest = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        driver->RunFrame();
        for (const Skater* skater : {&outer, &inner})
            furthest = std::max({furthest, std::abs(skater->Tra->Position().x), std::abs(skater->Tra->Position().z)});
    }
    EXPECT_GT(outer.CntBump, bumped);
    EXPECT_LT(furthest, kRing) << "a bump never throws a skater out of the arena";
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
// As if resting on a wall's edge, where the board's rays find nothing: held still in the air, it is put down
// elsewhere after the patience that a bot stuck on the ground gets.
TEST_F(Bots, OneHangingStillInTheAirIsPutDownElsewhere) {
    StartInPark({Placed(5)}, /*withBots=*/true);
    Play("wait 4");
    Skater& hanging = bot(0);
    const int before = hanging.skai->StuckResets();
    hanging.Tra->SetPosition({200, 6, 0});
    hanging.PreVel = kZero;
    hanging.Rigi->SetVelocity(kZero);
    hanging.Rigi->SetUseGravity(false);
    Play("wait 2");
    EXPECT_EQ(hanging.skai->StuckResets(), before) << "a jump is given its time";
    Play("wait 1");
    hanging.Rigi->SetUseGravity(true);
    EXPECT_EQ(hanging.skai->StuckResets(), before + 1);
    EXPECT_GT(Distance(hanging.Tra->Position(), {200, 6, 0}), 10);
}

}  // namespace velmora
