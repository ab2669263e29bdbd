// An hour's worth of careless play, in short: random taps, drags, stick pushes and back keys across the own park, a
// battle and the amusement park, while the app is paused and resumed and the device's network, the room service and
// the cloud go away and come back. Nothing may throw, overspend or trap the player, and what was earned is saved.
// VELMORA_ABUSE_MINUTES sets how long each seed plays (one minute by default) and VELMORA_ABUSE_SEED moves the seeds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/data/DB.h"
#include "journeys/RandomPlay.h"
#include "support/AwsFixtures.h"
#include "support/Processes.h"

namespace velmora {
namespace {

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

class Abuse : public RandomPlay, public testing::WithParamInterface<int> {
protected:
    Abuse() : RandomPlay(Seed()) {}

    static std::uint64_t Seed() {
        return static_cast<std::uint64_t>(GetParam() + static_cast<int>(EnvNumber("VELMORA_ABUSE_SEED", 0)));
    }

    void SetUp() override {
        // A short hold, so that the cloud stands behind relays that can go away.
        cloud.emplace(CloudBackend::Aws, std::chrono::milliseconds(1));
        roomsAddress = fmt::format("127.0.0.1:{}", FreePort());
        cloud->AddSettings(fmt::format("\n[rooms]\naddress = \"{0}\"\nus_address = \"{0}\"\n", roomsAddress));
        StartRooms();
    }

    void StartRooms() {
        rooms.emplace(std::vector<std::string>{ProgramPath("velmora-rooms").string(), "--listen", roomsAddress},
                      "Serving rooms at", folder / "rooms.log");
    }

    // Now and then one of the device's network, the rooms and the cloud goes away, or comes back.
    void Outage() {
        switch (dice.Range(0, 3)) {
            case 0:
                networkOff = !networkOff;
                Do(networkOff ? "network off" : "network on");
                break;
            case 1:
                Note(rooms ? "(the rooms go)" : "(the rooms come back)");
                if (rooms) {
                    rooms->Kill();
                    rooms.reset();
                } else {
                    StartRooms();
                }
                break;
            default:
                cloudDown = !cloudDown;
                Note(cloudDown ? "(the cloud goes)" : "(the cloud comes back)");
                cloud->SetReachable(!cloudDown);
                break;
        }
        ++counts["outage"];
    }

    void AllBack() {
        if (networkOff) Play("network on");
        networkOff = false;
        if (!rooms) StartRooms();
        cloudDown = false;
        cloud->SetReachable(true);
    }

    // Riding: a push and a steer held for a moment, maybe with a jump.
    void Ride() {
        Do(fmt::format("stick push {:.2f} {:.2f}\nwait {:.1f}", dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f),
                       dice.Range(0.2f, 2.f)));
        if (dice.Value() < 0.4f)
            Do(fmt::format("stick ollie {:.2f} {:.2f}\nwait 0.3\nstick push off", dice.Range(-1.f, 1.f),
                           dice.Range(-1.f, 1.f)));
        else
            Do("stick push off");
        ++counts["ride"];
    }

    // From skating in the own park, straight to one of the other two scenes; a busy room or a dialog may stop it
    // short, which is play too.
    void GoSomewhere() {
        if (!CanTap("UIController.BtnMenu")) return;
        Do("tap UIController.BtnMenu\nwait 0.5");
        if (dice.Value() < 0.5f && CanTap("UIMainMenu.btnGoOnline")) {
            Do("tap UIMainMenu.btnGoOnline\nwait 0.5");
            const char* button = dice.Value() < 0.5f ? "UITrickBattle.btnBattleTen" : "UITrickBattle.btnBattleThree";
            if (CanTap(button)) Do(fmt::format("tap {}\nwait 0.3", button));
            if (CanTap("UIDialog.btnYes")) Do("tap UIDialog.btnYes\nwait 1");
        } else if (CanTap("UIMainMenu.btnGoOther")) {
            Do("tap UIMainMenu.btnGoOther\nwait 1");
            AnswerMultiplayer(true);
            if (CanTap("UIOtherPark.btnTabToll")) Do("tap UIOtherPark.btnTabToll\nwait 0.3");
            if (CanTap("UIOtherPark.btnAmuse")) Do("tap UIOtherPark.btnAmuse\nwait 2");
        }
        ++counts["trip"];
    }

    void Act() {
        const float roll = dice.Value();
        if (roll < 0.03f) {
            Outage();
        } else if (roll < 0.05f) {
            Do(fmt::format("pause\nwait {:.1f}\nresume", dice.Range(0.1f, 3.f)));
            ++counts["pause"];
        } else if (IsSkating() && roll < 0.45f) {
            Ride();
        } else if (IsSkating() && roll < 0.6f && CanTap("UIController.BtnMenu")) {
            Do("wait 0.2\ntap UIController.BtnMenu");
            ++counts["menu"];
        } else {
            ActAtRandom();
            ++counts["random"];
        }
        scenes.insert(Play("state")["scene"].get<std::string>());
    }

    std::string roomsAddress;
    std::optional<PeerProcess> rooms;
    bool networkOff = false, cloudDown = false;
    std::map<std::string, int> counts;
    std::set<std::string> scenes;
};

TEST_P(Abuse, NeverThrowOverspendOrTrapThePlayerAndKeepWhatWasEarned) {
    using Clock = std::chrono::steady_clock;
    const auto length = std::chrono::duration<double, std::ratio<60>>(EnvNumber("VELMORA_ABUSE_MINUTES", 1));
    const auto start = Clock::now();

    StartAsNewPlayer(Seed());
    DB& db = DB::instance();
    db.AddExNum(700);
    db.AddX(60, true);
    int acts = 0;
    for (; Clock::now() - start < length; ++acts) {
        Act();
        ASSERT_GE(std::min({db.CurrentCoin, db.CurrentFreeX, db.CurrentChargedX, db.CurrentEx}), 0);
        ASSERT_TRUE(driver->IsClean()) << "an exception escaped, or a command failed, at act " << acts << "\n"
                                       << Trail();
        if (acts % 40 == 39) {
            ASSERT_NO_FATAL_FAILURE(Leave());
            if (dice.Value() < 0.4f && Play("state")["scene"] == "SoloPark") GoSomewhere();
        }
    }
    AllBack();
    ASSERT_NO_FATAL_FAILURE(Leave());
    const double minutes = std::chrono::duration<double, std::ratio<60>>(Clock::now() - start).count();
    fmt::print("abuse: seed {}, {:.1f} minutes, {} acts {}, scenes {}, {} screens {}\n", Seed(), minutes, acts, counts,
               scenes, screens.size(), screens);

    const std::tuple balances(db.CurrentCoin, db.GetTotalX(), db.CurrentEx);
    Start();
    Play("wait 1");
    const DB& reloaded = DB::instance();
    EXPECT_EQ(std::tuple(reloaded.CurrentCoin, reloaded.GetTotalX(), reloaded.CurrentEx), balances);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Abuse, testing::Range(1, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace velmora
