// A battle from the menu and back to the own park, on the default settings: nobody else is online, so the room that
// the player makes fills with bots, and the game's own room service holds it.
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/modes/BattleManager.h"
#include "game/modes/ProgressManager.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"
#include "support/AwsFixtures.h"
#include "support/Processes.h"

namespace velmora {
namespace {

class Battles : public Journey {
protected:
    // Frames until `done`, or fails the test after that much game time.
    void Until(const std::function<bool()>& done, float seconds, const std::string& what) {
        for (float waited = 0; !done(); waited += 0.25f) {
            ASSERT_LT(waited, seconds) << what << "\n" << Play("state").dump();
            Play("wait 0.25");
        }
    }

    static bool InBattleScene() { return Scene::Current().Name() == "BattlePark"; }
    static BattleManager& Battle() { return *Scene::Current().FindComponent<BattleManager>(); }
    static int Roster() {
        const auto& skaters = DB::instance().Skaters;
        return static_cast<int>(std::ranges::count_if(skaters, [](const Handle<Skater>& s) { return bool(s); }));
    }

    // A new player, from the menu's battle button and the battle entry, answering yes to the first battle's question.
    void Enter(const std::string& battleButton) {
        StartAsNewPlayer();
        Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOnline\nwait 0.5\ntap UITrickBattle." +
             battleButton + "\nwait 0.3\ntap UIDialog.btnYes");
        Until(InBattleScene, 10, "the battle scene");
    }

    // From the entry to the end button: the roster fills, the count-down, "GO!", a minute of play, "FINISH!".
    void PlayTheBattle(int size, const std::string& endButton) {
        Until([size] { return Roster() == size; }, 120, "a full roster");
        Until([this] { return Shows("GO!"); }, 30, "the start");
        Until([this] { return Shows("FINISH!"); }, 70, "the finish");
        const auto& skaters = DB::instance().Skaters;
        EXPECT_TRUE(std::ranges::any_of(skaters, [](const Handle<Skater>& s) {
            return s && s->IsAi && s->score->TotalScoreBattle > 0;
        })) << "the bots scored";
        Until([this, endButton] { return CanTap(endButton); }, 10, "the end button");
    }

    // The end button, the EX dialog if there is one, and the own park.
    void Leave(const std::string& endButton) {
        const int ex = Battle().AddEx;
        Play("tap " + endButton + "\nwait 0.3");
        if (ex > 0) {
            EXPECT_TRUE(Shows(std::to_string(ex) + " EX"));
            Play("tap UIDialog.btnOk");
        }
        Until([] { return Scene::Current().Name() == "SoloPark"; }, 10, "the own park");
        Play("wait 2");
        EXPECT_EQ(Play("state")["mode"], "MYPARK");
        EXPECT_FALSE(Shows("Exited due to an error."));
    }

    // A relaunch keeps the battle in the rank history, and with it the class.
    void ExpectTheRankKept(int rank) {
        const std::string history = DB::instance().CurrentRankHistory;
        EXPECT_EQ(history.substr(0, history.find(',')), std::to_string(rank));
        const std::string rankClass = DB::GetClass(history);
        Start(2);
        Play("wait 2");
        EXPECT_EQ(DB::instance().CurrentRankHistory, history);
        EXPECT_EQ(DB::GetClass(DB::instance().CurrentRankHistory), rankClass);
    }
};

TEST_F(Battles, TenSkatersFromTheMenuToTheOwnParkAgain) {
    Enter("btnBattleTen");
    const int exBefore = DB::instance().CurrentEx;
    EXPECT_EQ(DB::instance().NumBtlPlayers, 10);
    PlayTheBattle(10, "UIBattle.btnEnd");
    const int rank = Battle().rankMine;
    ASSERT_GE(rank, 1);
    ASSERT_LE(rank, 10);
    const int ex = Battle().AddEx;
    EXPECT_EQ(ex, rank <= 3 ? Battle().Achieves[rank - 1] : 0);
    Leave("UIBattle.btnEnd");
    EXPECT_GE(DB::instance().CurrentEx, exBefore + ex);
    ExpectTheRankKept(rank);
}

TEST_F(Battles, ThreeAgainstThreeFromTheMenuToTheOwnParkAgain) {
    Enter("btnBattleThree");
    EXPECT_EQ(DB::instance().NumBtlPlayers, 6);
    PlayTheBattle(6, "UIBattle.t_btnEnd");
    BattleManager& battle = Battle();
    EXPECT_TRUE(Shows("W I N"));
    EXPECT_TRUE(Shows("LOSE"));
    const auto& skaters = DB::instance().Skaters;
    const Skater* mine = Scene::Current().FindComponent<ProgressManager>()->skater.Get();
    const auto own = std::ranges::find(skaters, mine, [](const Handle<Skater>& s) { return s.Get(); });
    const bool ownSideLow = own - skaters.begin() < 3;
    const bool won = ownSideLow == (battle.scoreMyTeam > battle.scoreOtherTeam);
    EXPECT_EQ(battle.AddEx, won ? 10 : 0);
    const int rank = battle.rankMine;
    Leave("UIBattle.t_btnEnd");
    ExpectTheRankKept(rank);
}

// A room service out of reach leaves the arena with nobody to ride, nor a skater of the player's own: it says so and
// brings the player home, whose back key then works as ever.
TEST_F(Battles, ARoomServiceOutOfReachSendsThePlayerHome) {
    ReplaceFile(folder.Get() / "settings.toml", fmt::format("[rooms]\naddress = \"127.0.0.1:{}\"\n", FreePort()));
    Enter("btnBattleTen");
    Until([] { return Scene::Current().Name() == "SoloPark"; }, 30, "the own park");
    Until([this] { return Shows("Exited due to an error."); }, 5, "the reason");
    Play("tap UIDialog.btnOk\nwait 0.5");
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
    EXPECT_EQ(Play("state")["mode"], "MYPARK");
    Play("back\nwait 0.3");
    EXPECT_TRUE(Shows("quit")) << "the own park's back key";
}

// The room service going away while the entry shows takes the player's skater with the room, a moment before the game
// brings the player home; the leave button, still there, asks as ever in that moment.
TEST_F(Battles, TheRoomServiceGoingDuringTheEntrySendsThePlayerHome) {
    const std::string address = fmt::format("127.0.0.1:{}", FreePort());
    ReplaceFile(folder.Get() / "settings.toml", fmt::format("[rooms]\naddress = \"{}\"\n", address));
    std::optional<PeerProcess> rooms(
        std::in_place, std::vector<std::string>{ProgramPath("velmora-rooms").string(), "--listen", address},
        "Serving rooms at");
    Enter("btnBattleThree");
    const auto own = [] { return bool(Scene::Current().FindComponent<UIController>()->skater); };
    const auto leaveShown = [this] {
        if (CanTap("UIDialog.btnOk")) Play("tap UIDialog.btnOk");
        return CanTap("UIBattle.btnLeave");
    };
    Until([&] { return own() && leaveShown(); }, 30, "the entry with its leave button");
    rooms->Kill();
    // The loss is noticed on the wall clock, in some seconds.
    for (int tries = 0; tries < 600 && own(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Play("wait 0.02");
    }
    ASSERT_TRUE(leaveShown()) << "still at the entry, for the moment that this is about";
    Play("tap UIBattle.btnLeave\nwait 0.1");
    if (CanTap("UIDialog.btnYes")) Play("tap UIDialog.btnYes");
    Until([] { return Scene::Current().Name() == "SoloPark"; }, 30, "the own park");
    Play("wait 1");
    if (CanTap("UIDialog.btnOk")) Play("tap UIDialog.btnOk\nwait 0.3");
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
}

}  // namespace
}  // namespace velmora
