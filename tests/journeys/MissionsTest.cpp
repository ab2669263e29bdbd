// The twenty missions, each played from the menu and ridden by its route through the sticks and buttons alone.
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DBMission.h"
#include "game/data/DBTrick.h"
#include "game/modes/MissionManager.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/ads/AdMobInterstitial.h"
#include "journeys/Journey.h"
#include "journeys/MissionRoute.h"

namespace velmora {
namespace {

using enum MissionManager::PhaseMission;

constexpr int kMissionCount = 20;

MissionRoute routeOf(int id) {
    return MissionRoute::Read(std::filesystem::path(VELMORA_ROUTES) / fmt::format("mission_{:02}.txt", id));
}

class Missions : public Journey {
protected:
    static MissionManager& Flow() { return *Player().uiController->missionManager; }
    static const MissionInfo& Info(int id) { return *DB::instance().dbMis->GetMissionInfo(id); }

    // A player who has cleared every mission before this one and owns the tricks given, in the mission's count-down.
    void Enter(int id, const std::vector<int>& tricks = {}) {
        Begin(id, tricks);
        Choose(id);
    }

    // The same, at the mission list.
    void Begin(int id, const std::vector<int>& tricks = {}) {
        StartAsNewPlayer();
        DB& db = DB::instance();
        for (int earlier = 0; earlier < id; ++earlier) db.dbMis->SaveRecord(earlier, Info(earlier).MissionScore);
        if (!tricks.empty()) own(tricks);
        Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMission\nwait 0.2");
    }

    // From the mission list.
    void Choose(int id) {
        Play(fmt::format("tap UIMissionPark.btns[{}]\nwait 0.2", id));
        Play(CanTap("UIPopMissionPark.btnDblMis") ? "tap UIPopMissionPark.btnDblMis" : "tap UIPopMissionPark.btnGoMis");
        ASSERT_EQ(Flow().CurrentPhase, COUNT);
    }

    // Through the result and the reward, back to the mission list.
    void TakeTheReward() {
        Play("tap MissionManager.btnNext\ntap MissionManager.btnAchieve\ntap MissionManager.btnEnd\nwait 0.6");
        if (CanTap("AdPlacards.btnClose")) Play("tap AdPlacards.btnClose");
    }

    // Runs the attempt to its result, riding the route once the clock starts. Returns the score.
    int Attempt(int id, const MissionRoute* route) {
        until([] { return Flow().CurrentPhase == ONTIME; }, 5);
        const float start = Time::Now();
        if (route) {
            RouteRider rider(*driver, *route);
            while (Flow().CurrentPhase == ONTIME && rider.Ride()) trace();
            if (Flow().CurrentPhase != ONTIME) ADD_FAILURE() << "time ran out at line " << rider.Line();
            fmt::print("mission {}: the route took {:.1f} s of {}\n", id, Time::Now() - start, Info(id).TimeRemit);
        }
        Play("stick push off");
        until([] { return Flow().CurrentPhase == RECORD; }, static_cast<float>(Info(id).TimeRemit) + 3);
        const int score = DB::instance().dbMis->Records.at(id);
        fmt::print("mission {}: {} of {}\n", id, score, Info(id).MissionScore);
        return score;
    }

    void Until(const std::function<bool()>& condition, float seconds) { until(condition, seconds); }

    // Puts the skater far out, over the sea or the void, where no park reaches.
    static void ThrowOut() { Player().Tra->SetPosition({420, 5, -420}); }

    static int Ex() { return DB::instance().CurrentEx; }

private:
    // With VELMORA_ROUTE_TRACE naming a file, every frame of the ride goes into it, for the one who lays the route.
    void trace() {
        static std::ofstream file = [] {
            const char* path = std::getenv("VELMORA_ROUTE_TRACE");
            return path ? std::ofstream(path) : std::ofstream();
        }();
        if (!file.is_open()) return;
        const Skater& skater = Player();
        const Vec3 at = skater.Tra->Position();
        file << fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.1f} {} {}\n", Time::Now(), at.x, at.y, at.z,
                            skater.Rigi->Speed(), SkaterState::NameOf(skater.skst->state), skater.score->SumExScore);
    }

    void until(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > seconds * 60) throw std::runtime_error("waited in vain");
            driver->RunFrame();
        }
    }

    static void own(const std::vector<int>& ids) {
        DBTrick& tricks = *DB::instance().dbTrick;
        tricks.queueTrickA.clear();
        for (const int id : ids) {
            tricks.Tricks.at(id) = std::max(tricks.Tricks.at(id), 1);
            tricks.queueTrickA.push_back(tricks.GetTrickInfo(id));
        }
        tricks.setStrTrick();
        tricks.queueTrickA.resize(DBTrick::kQueueLength, tricks.GetTrickInfo(DBTrick::kOllieId));
        tricks.SaveQueueTricks();
    }
};

class EachMission : public Missions, public testing::WithParamInterface<int> {};

TEST_P(EachMission, IsClearedByItsRouteWithinTheTimeLimit) {
    const int id = GetParam();
    const MissionRoute route = routeOf(id);
    Enter(id, route.tricks);
    const int score = Attempt(id, &route);
    EXPECT_GE(score, Info(id).MissionScore) << "mission " << id;
    EXPECT_TRUE(Shows("CLEAR!"));
}

TEST_P(EachMission, IsNotClearedByStandingStill) {
    const int id = GetParam();
    Enter(id, routeOf(id).tricks);
    EXPECT_LT(Attempt(id, nullptr), Info(id).MissionScore) << "mission " << id;
    EXPECT_TRUE(Shows("FAILED"));
}

INSTANTIATE_TEST_SUITE_P(Missions, EachMission, testing::Range(0, kMissionCount));

TEST_F(Missions, TheFirstMissionIsPlayedToItsRewardAndOpensTheNext) {
    const MissionRoute route = routeOf(0);
    Enter(0);
    EXPECT_TRUE(Shows("3"));
    const int score = Attempt(0, &route);
    ASSERT_GE(score, Info(0).MissionScore);
    EXPECT_TRUE(Shows(fmt::format("/ {}", Info(0).MissionScore)));

    Play("tap MissionManager.btnNext");
    EXPECT_TRUE(Shows("22 EX"));
    Play("tap MissionManager.btnAchieve");
    EXPECT_EQ(Ex(), 22);
    Play("tap MissionManager.btnEnd\nwait 0.5");
    EXPECT_EQ(Flow().CurrentPhase, NONE);
    ASSERT_TRUE(CanTap("UIMissionPark.btns[1]"));
    Play("tap UIMissionPark.btns[1]");
    EXPECT_TRUE(CanTap("UIPopMissionPark.btnGoMis"));

    // The next launch remembers the record, and mission 1 stays open.
    Start();
    Play("wait 0.5");
    EXPECT_EQ(DB::instance().dbMis->Records[0], score);
    EXPECT_EQ(Ex(), 22);
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMission\ntap UIMissionPark.btns[1]");
    EXPECT_TRUE(CanTap("UIPopMissionPark.btnGoMis"));
    Play("tap UIPopMissionPark.btnClose\ntap UIMissionPark.btns[2]");
    EXPECT_FALSE(CanTap("UIPopMissionPark.btnGoMis"));
}

TEST_F(Missions, TheRewardHalvesForAMissAndAddsTheFirstClearOnce) {
    const MissionRoute route = routeOf(0);
    const struct {
        int before;  // the record
        bool rides;
        int ex;
    } kCases[] = {
        {0, true, 22},   // the first clear
        {30, true, 22},  // the first clear, after a miss
        {60, true, 2},   // cleared before
        {0, false, 1},   // a miss
    };
    Enter(0);
    for (const auto& [before, rides, ex] : kCases) {
        SCOPED_TRACE(before);
        DB::instance().dbMis->SaveRecord(0, before);
        if (Flow().CurrentPhase == NONE) Choose(0);
        const int score = Attempt(0, rides ? &route : nullptr);
        const int held = Ex();
        TakeTheReward();
        EXPECT_EQ(Ex() - held, ex);
        EXPECT_EQ(DB::instance().dbMis->Records[0], std::max(before, score));
        Play("wait 0.5");
    }
}

// The sea and the void end an attempt; before the clock runs, they only put the skater back at the start.
TEST_F(Missions, AFallOffTheCourseEndsTheAttemptButNotTheCountDown) {
    Enter(10);
    for (const int id : {10, 15}) {
        SCOPED_TRACE(id);
        if (id == 15) {
            for (int earlier = 0; earlier < id; ++earlier)
                DB::instance().dbMis->SaveRecord(earlier, Info(earlier).MissionScore);
            TakeTheReward();
            Choose(id);
        }
        Play("wait 0.2");
        ThrowOut();
        Until([] { return Flow().CurrentPhase == ONTIME || Player().Tra->Position().x < 400; }, 4);
        EXPECT_EQ(Flow().CurrentPhase, COUNT);

        Until([] { return Flow().CurrentPhase == ONTIME; }, 5);
        Play("wait 0.5");
        ThrowOut();
        Until([] { return Flow().CurrentPhase == FINISH; }, 4);
        // And the skater is back on the course, not left under the water.
        Until([] { return Player().Tra->Position().x < 400; }, 4);
        Until([] { return Flow().CurrentPhase == RECORD; }, 3);
    }
}

TEST_F(Missions, AFreeRideHasNoClockAndItsMenuGoesStraightBackToRiding) {
    StartAsNewPlayer();
    for (int id = 0; id < 3; ++id) DB::instance().dbMis->SaveRecord(id, Info(id).MissionScore);
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMission\ntap UIMissionPark.btns[3]");
    Play("tap UIPopMissionPark.btnDblFree\nwait 5");
    EXPECT_EQ(Flow().CurrentPhase, FREE);
    EXPECT_EQ(DB::instance().gameMode, DB::GameMode::MISSIONPARK);
    EXPECT_FALSE(Shows("START"));

    Play("tap UIController.BtnMenu\nwait 0.5\nback\nwait 0.2");
    EXPECT_TRUE(CanTap("UIController.BtnMenu"));
    EXPECT_FALSE(Shows("MyPark"));

    // Choosing the park that is on show only closes the menu.
    const Vec3 at = Player().Tra->Position();
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMission\ntap UIMissionPark.btns[3]");
    Play("tap UIPopMissionPark.btnDblFree\nwait 0.1");
    EXPECT_TRUE(CanTap("UIController.BtnMenu"));
    EXPECT_LT(Distance(Player().Tra->Position(), at), 1);
}

// An attempt asks for an interstitial when it starts, to be shown on the way back to the list: after a short mission
// it waits longer, and a new player's very first attempt has none.
TEST_F(Missions, AnAttemptAsksForAnAdvertisementAfterItsSpan) {
    const struct {
        int id;
        int record;
        float sinceLastAd;  // s
        bool isShown;
    } kCases[] = {
        {0, 0, 1000, false},  // the first try of the first mission
        {0, 30, 1000, true},
        {0, 30, 90, false},  // 93 s for a 7 s mission
        {4, 0, 60, true},    // 50 s for a 100 s mission
    };
    Begin(4);
    for (const auto& [id, record, sinceLastAd, isShown] : kCases) {
        SCOPED_TRACE(fmt::format("mission {} with {}", id, record));
        DB::instance().dbMis->SaveRecord(id, record);
        AdMobInterstitial::instance().TimeAtShow = Time::Now() - sinceLastAd;
        Choose(id);
        Attempt(id, nullptr);
        Play("tap MissionManager.btnNext\ntap MissionManager.btnAchieve\ntap MissionManager.btnEnd\nwait 0.6");
        EXPECT_EQ(Shows("Go faster"), isShown);
        if (isShown) Play("tap AdPlacards.btnClose");
    }
}

TEST_F(Missions, ANewPlayerWhoMissesTheRooftopsIsShownTheWayToTheTrickListOnce) {
    Enter(5);
    Attempt(5, nullptr);
    TakeTheReward();
    ASSERT_TRUE(CanTap("MissionManager.btnToYes"));
    Play("tap MissionManager.btnToYes\nwait 0.5");
    EXPECT_TRUE(Player().uiController->uiEditTrick->IsActive());

    Play("back\nwait 0.5\ntap UIMainMenu.btnGoMission");
    Choose(5);
    Attempt(5, nullptr);
    TakeTheReward();
    Play("wait 0.5");
    EXPECT_FALSE(CanTap("MissionManager.btnToYes"));
    EXPECT_EQ(Flow().CurrentPhase, NONE);
}

}  // namespace
}  // namespace velmora
