// The menu's way into a battle, as far as the own park goes.
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UITrickBattle.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class BattleEntry : public Journey {
protected:
    void SetUp() override { StartAsNewPlayer(); }

    void Open() { Play("tap UIController.BtnMenu\nwait 0.3\ntap UIMainMenu.btnGoOnline\nwait 0.3"); }
    static UIController& Controller() { return *Scene::Current().FindComponent<UIController>(); }
    static UITrickBattle& Entry() { return *Controller().uiTrickBattle; }
};

TEST_F(BattleEntry, ShowsTheTricksTakenAlongAndLeadsToTheirEditorAndBack) {
    Open();
    ASSERT_TRUE(Entry().IsActive());
    EXPECT_FALSE(Controller().uiMainMenu->IsActive());
    EXPECT_TRUE(Controller().IsTrickShow());
    // A new player's list: a kick flip of 100, two tricks of 50 and five ollies of 20.
    EXPECT_EQ(Entry().txTotal->text, "300");
    EXPECT_EQ(Entry().txClass->text, "N");
    EXPECT_TRUE(Shows("KICK FLIP"));

    Play("tap UITrickBattle.btnEdit\nwait 0.3");
    EXPECT_FALSE(Entry().IsActive());
    EXPECT_TRUE(Controller().uiEditTrick->IsActive());
    Play("back\nwait 0.3");
    EXPECT_TRUE(Entry().IsActive()) << "back from the editor goes back to the battle entry";
    Play("back\nwait 0.3");
    EXPECT_FALSE(Entry().IsActive());
    EXPECT_TRUE(Controller().uiMainMenu->IsActive());

    // Opened from the menu itself, the editor goes back to the menu.
    Play("tap UIMainMenu.btnEditTrick\nwait 0.3\nback\nwait 0.3");
    EXPECT_TRUE(Controller().uiMainMenu->IsActive());
}

// A new player is asked which battle it is; a player with a class is held to the day's count.
TEST_F(BattleEntry, EachBattleButtonSetsItsSizeBeforeAnyQuestion) {
    DB& db = DB::instance();
    const struct {
        const char* ranks;
        int countBattle;
        const char* button;
        int players;
        const char* question;
        const char* count;
    } kCases[] = {
        {"-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 29, "btnBattleTen", 10, "10 players online battle", ""},
        {"-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 0, "btnBattleThree", 6, "3 vs 3 team battle", ""},
        {"2,2,2,2,2,2,2,2,2,2", 31, "btnBattleThree", 6, "up to 30 times a day", "30 / 30"},
        {"2,2,2,2,2,2,2,2,2,2", 29, "btnBattleTen", 10, "", "28 / 30"},
        {"2,2,2,2,2,2,2,2,2,2", 27, "btnBattleTen", 10, "", ""},
    };
    Open();
    for (const auto& [ranks, countBattle, button, players, question, count] : kCases) {
        const std::string name = std::string(ranks) + " " + button;
        db.CurrentRankHistory = ranks;
        db.CountBattle = countBattle;
        Entry().ShowTrickBattle(true);
        EXPECT_EQ(Entry().txCount->text, count) << name;
        if (!*question) continue;  // the battle itself is not in this park

        db.NumBtlPlayers = players == 10 ? 6 : 10;
        Play(std::string("tap UITrickBattle.") + button + "\nwait 0.1");
        EXPECT_EQ(db.NumBtlPlayers, players) << name;
        EXPECT_TRUE(Shows(question)) << name;
        Play("tap UIDialog.btnNo\nwait 0.1");
        EXPECT_TRUE(Entry().IsActive()) << name;
    }
}

// Without a network the battle says so, and the entry it was asked from stays, to be left by the back key as ever.
TEST_F(BattleEntry, WithoutANetworkItSaysSoAndLeavesTheEntryOpen) {
    Play("network off");
    Open();
    Play("tap UITrickBattle.btnBattleThree\nwait 0.3\ntap UIDialog.btnYes\nwait 1");
    EXPECT_TRUE(Shows("Failed to data connection."));
    Play("tap UIDialog.btnOk\nwait 0.3");
    EXPECT_TRUE(Entry().IsActive());
    EXPECT_EQ(Play("state")["scene"], "SoloPark");
    Play("back\nwait 0.3\nback\nwait 0.5");
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
}

}  // namespace
}  // namespace velmora
