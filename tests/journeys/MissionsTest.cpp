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
        StartAsNewPlayer();
        DB& db = DB::instance();
        for (int earlier = 0; earlier < id; ++earlier) db.dbMis->SaveRecord(earlier, Info(earlier).MissionScore);
        if (!tricks.empty()) own(tricks);

        Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMission\nwait 0.2");
        Play(fmt::format("tap UIMissionPark.btns[{}]\nwait 0.2", id));
        Play(CanTap("UIPopMissionPark.btnDblMis") ? "tap UIPopMissionPark.btnDblMis" : "tap UIPopMissionPark.btnGoMis");
        ASSERT_EQ(Flow().CurrentPhase, COUNT);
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

}  // namespace
}  // namespace velmora
