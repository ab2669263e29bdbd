// The main menu and what opens over it: the name, the EX exchange and the settings.
#include <thread>

#include <fmt/core.h>

#include "drive/WidgetNames.h"
#include "engine/core/Browser.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMainMenu.h"
#include "journeys/Journey.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

// Each test begins as a new player with the main menu already open.
class Menu : public Journey {
protected:
    void SetUp() override {
        StartAsNewPlayer();
        Play("tap UIController.BtnMenu");
    }

    // Launches again with what was kept and returns to the open menu. The wait gives the park time
    // to appear before its menu button is tapped.
    void Restart() {
        Start();
        Play("wait 0.5\ntap UIController.BtnMenu");
    }

    // The name goes in as one typing event and not as script text, so an empty name or one with a
    // space needs no special handling. Enter is both pressed and let go, and the wait lets the
    // game take in the queued events.
    void Rename(const std::string& name) {
        Play("tap UIHeader.btnNameBase");
        Input::Current().Feed(Typing{name});
        Input::Current().Feed(KeyChange{Key::Enter, true});
        Input::Current().Feed(KeyChange{Key::Enter, false});
        Play("wait 0.1");
    }

    // Touches the middle of the widget, moves sideways only and lets go; negative pixels go left.
    // The widget must be shown, since the result of the search is used unchecked.
    void Drag(const std::string& widget, float pixels) {
        const Vec2 at = FindShownWidget(widget)->Require<Widget>().Frame()->Center();
        Play(fmt::format("touch 1 down {0} {1}\ntouch 1 move {2} {1}\ntouch 1 up", at.x, at.y, at.x + pixels));
    }

    int SkaterCount() { return static_cast<int>(Play("state")["skaters"].size()); }
    static UIController& Controller() { return *Scene::Current().FindComponent<UIController>(); }
};

TEST_F(Menu, HoldsEverySkaterStillUntilTheBackKeyHasWalkedOutOfIt) {
    // The stick is never let go here, so the skaters have to come to rest in the menu although the
    // player is still pushing.
    Play("back\nstick push 0 1\nwait 4\ntap UIController.BtnMenu\nwait 4");
    EXPECT_EQ(Play("state")["camera"], "TABTOP");
    for (const Skater* skater : DB::instance().Skaters) EXPECT_LT(Length(skater->GetHorizVelocity()), 1);

    Play("tap UIMainMenu.btnSetting\ntap UISetting.btnAboutData");
    // Two screens lie over the menu, and each tap on the back button takes off one: first the page
    // about data, which uncovers the settings, then the settings, which uncover the menu.
    for (const char* uncovered : {"UISetting.btnSoundOn", "UIMainMenu.btnEx"}) {
        EXPECT_FALSE(CanTap(uncovered));
        Play("tap UIController.BtnBack");
        EXPECT_TRUE(CanTap(uncovered)) << uncovered;
    }
    // A dialog goes together with the screen under it.
    Play("tap UIMainMenu.btnEx\ntap UIEx.btnExX\nback");
    Play("tap UIMainMenu.btnClass\nuntil 0.1 N  -  0 %\nback\nwait 3");
    EXPECT_EQ(Play("state")["camera"], "SKATE");
    // The stick is still pushed from the start of the test, so the player rides off again as soon
    // as the menu is gone.
    EXPECT_GT(Player().Rigi->Speed(), 3);
    Play("back\nuntil 0.1 quit this app");
}

TEST_F(Menu, ANameIsKeptOnlyIfItIsShortAndPlain) {
    const std::string longest(30, 'n');
    Rename(longest);
    // Thirty is the most that is allowed. The emoji counts as two characters, so 29 letters and
    // one emoji make 31 and are also refused as 1 too long.
    const std::pair<std::string, const char*> refused[] = {
        {"", "Invalid string"},
        {longest + "n", "by 1 characters"},
        {std::string(29, 'n') + "🛹", "by 1 characters"},
        {"two words", "alphanumeric"},
        {"a^b", "alphanumeric"},
    };
    for (const auto& [name, message] : refused) {
        Rename(name);
        EXPECT_TRUE(Shows(message)) << name;
        Play("tap UIDialog.btnOk");
        // The name accepted first has to outlast every refusal.
        EXPECT_EQ(DB::instance().UserDisplayName, longest);
    }

    // Here the back key ends the typing in place of Enter, and the name is kept all the same.
    Play("tap UIHeader.btnNameBase\ntype Sk8-er_1.0\nback");
    Restart();
    EXPECT_TRUE(Shows("Sk8-er_1.0"));
}

TEST_F(Menu, ExIsExchangedOnceADayAndOnlyIfThereIsEnough) {
    // 499 EX is one short of the price. With 101 more there are 600, of which the exchange takes
    // 500 and leaves 100, while the coins go from 300 to 600.
    DB::instance().AddExNum(499);
    Play("tap UIMainMenu.btnEx\ntap UIEx.btnExCoin\nuntil 0.1 don't have enough EX\ntap UIDialog.btnOk");
    DB::instance().AddExNum(101);
    Play("tap UIEx.btnExCoin\nuntil 0.1 Got 300 COIN.\ntap UIDialog.btnOk");

    Restart();
    // The 100 EX left would pay for X, so it is the daily limit that refuses here. It holds across
    // the restart, and the exchange for COIN has used it up for X too.
    const nlohmann::json after = Play("tap UIMainMenu.btnEx\ntap UIEx.btnExX\nstate");
    EXPECT_TRUE(Shows("is \nlimited to once"));
    EXPECT_EQ(after["coin"], 600);
    EXPECT_EQ(after["ex"], 100);
    EXPECT_EQ(after["x"], 10);
}

TEST_F(Menu, AnExchangeThatCannotBeSavedCostsAndGivesNothing) {
    DB::instance().AddExNum(100);
    // A directory under the name of the temporary file keeps that file from being written, which
    // makes the save fail.
    const Path obstacle = folder.Get() / "prefs.json.tmp";
    create_directory(obstacle);
    const nlohmann::json failed =
        Play("tap UIMainMenu.btnEx\ntap UIEx.btnExX\nuntil 0.1 Failed to data connection.\nstate");
    remove(obstacle);
    EXPECT_EQ(failed["ex"], 100);
    EXPECT_EQ(failed["x"], 10);

    // The same exchange now goes through, so the failed one has not used up the day's turn either.
    // The restart then checks that 0 EX and 20 X were really saved.
    Play("tap UIDialog.btnOk\ntap UIEx.btnExX\nuntil 0.1 Got X 10.");
    Restart();
    EXPECT_EQ(Play("state")["ex"], 0);
    EXPECT_EQ(Play("state")["x"], 20);
}

TEST_F(Menu, EverySettingActsAtOnceAndIsKept) {
    Play(R"(tap UIMainMenu.btnSetting
            tap UISetting.btnMulOn
            until 0.1 multiplayer mode
            tap UIDialog.btnOk
            tap UISetting.btnSoundOff
            tap UISetting.btnBotOff
            tap UISetting.btnFpsOff
            tap UISetting.btnLangJa
            until 0.1 サウンド)");
    // These are checked before the restart, to show that the settings act at once; the same values
    // after it show that they were kept.
    EXPECT_EQ(Device::Current().targetFrameRate, 30);
    Play("back");
    EXPECT_EQ(SkaterCount(), 1);

    Restart();
    const DB& db = DB::instance();
    EXPECT_EQ(std::tuple(db.Lang, db.IsSound, db.IsAllowMO, Device::Current().targetFrameRate),
              std::tuple("ja", false, 1, 30));
    EXPECT_EQ(SkaterCount(), 1);

    Play("tap UIMainMenu.btnSetting");
    // A drag of 19 pixels to the left is too short to change the switch and leaves the bots off,
    // while one of 21 turns them on.
    Drag("UISetting.btnBotOff", -19);
    EXPECT_FALSE(db.IsBot);
    Drag("UISetting.btnBotOff", -21);
    Play("back");
    EXPECT_EQ(SkaterCount(), 1 + 3);
}

TEST_F(Menu, AWebPageGoesToTheBrowserAsOneArgumentAndNothingElseDoes) {
    const Path opener = folder.Get() / "xdg-open";
    const Path opened = folder.Get() / "opened";
    // Stands in for the program that opens links and appends the number of its arguments and the
    // first of them to a file. A count of 1 shows that the address was not split, and an unchanged
    // $(id);b that no shell has interpreted it. Since it appends, a second call would show up as a
    // second line.
    ReplaceFile(opener, fmt::format("#!/bin/sh\necho \"$# $1\" >>'{}'\n", opened.string()));
    permissions(opener, std::filesystem::perms::owner_all);
    ReplaceFile(folder.Get() / "settings.toml", "links.privacy_policy = 'https://example.org/?a=$(id);b'");
    Restart();

    // This is not a web page, so it must leave no line in the file.
    OpenWebPage("file:///etc/passwd");
    Play(
        "tap UIMainMenu.btnSetting\nback\ntap UIMainMenu.btnSetting\ntap UISetting.btnPolicy\ntap "
        "UISetting.btnPolicyDetail");
    // The opener runs as a process of its own, so the test looks for its output up to 1000 times,
    // 10 ms apart. Waiting for the line break avoids comparing a line that is only half written.
    for (int tries = 0; tries < 1000 && !ReadFile(opened).value_or("").ends_with('\n'); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(opened), "1 https://example.org/?a=$(id);b\n");

    // A link that a program could take for an option is refused at the start already, not when it
    // is tapped.
    ReplaceFile(folder.Get() / "settings.toml", "links.privacy_policy = '--help'");
    EXPECT_THROW(Start(), SettingsError);
}

TEST_F(Menu, FromAVisitedParkTheWayHomeTakesTheMissionsPlace) {
    const int ownJibs = Play("state")["jibs"];
    DB& db = DB::instance();
    // The visited park is put in place by hand, with two jibs that the count below can be checked
    // against.
    db.dbJib->JsonParkOther = ParkText({Placed(5), Placed(25, {10, 0, 0})});
    db.IsAllowMO = -1;
    Controller().GoOtherPark(1, false);
    const nlohmann::json away = Play("wait 2\ntap UIController.BtnMenu\nstate");
    EXPECT_EQ(away["mode"], "OTHERPARK");
    EXPECT_EQ(away["jibs"], 2);
    EXPECT_EQ(away["skaters"].size(), 2);
    EXPECT_FALSE(CanTap("UIMainMenu.btnGoMission"));

    const nlohmann::json home = Play("tap UIMainMenu.btnGoMy\nwait 1\nstate");
    EXPECT_EQ(home["mode"], "MYPARK");
    EXPECT_EQ(home["jibs"], ownJibs);
    EXPECT_EQ(home["skaters"].size(), 6);

    // Disconnecting when already at home must leave the player standing where they are; a park
    // loaded afresh could put them elsewhere.
    const Vec3 stood = Player().Tra->Position();
    Controller().DisconnectMultiplay();
    Play("wait 0.2\ntap UIController.BtnMenu");
    EXPECT_LT(Distance(Player().Tra->Position(), stood), 0.1f);
    EXPECT_FALSE(CanTap("UIMainMenu.btnGoMy"));
}

TEST_F(Menu, InAMissionParkTheBackKeyAsksBeforeGoingHome) {
    DB& db = DB::instance();
    db.dbJib->JsonParkMission = ParkText({Placed(5)});
    // Any id but -1 means that a mission is under way; going home has to set it back to -1.
    db.CurrentMissionId = 0;
    Controller().GoOtherPark(3, false);
    EXPECT_EQ(SkaterCount(), 1);
    Play("wait 1\ntap UIController.BtnMenu\nback\nuntil 0.1 go back MyPark\ntap UIDialog.btnNo");
    EXPECT_EQ(Play("state")["mode"], "MISSIONPARK");
    EXPECT_EQ(Play("back\ntap UIDialog.btnYes\nwait 1\nstate")["mode"], "MYPARK");
    EXPECT_EQ(db.CurrentMissionId, -1);
}

TEST_F(Menu, TheThirtyFirstBattleOfADayCostsTenX) {
    DB& db = DB::instance();
    UIMainMenu& menu = *Controller().uiMainMenu;
    db.UpdRankHistory(3);
    // The new player has 10 X. The first round spends them, and the second finds 0 and is refused,
    // so the total is 0 after both. The count is set again in each round because paying resets it.
    for (const char* answer : {"has been reset", "enough X"}) {
        db.CountBattle = 31;
        menu.EnterBattle();
        Play("tap UIDialog.btnYes");
        EXPECT_TRUE(Shows(answer));
        EXPECT_EQ(db.GetTotalX(), 0);
    }

    // At 30 there is nothing to pay and so no question to answer. Without a network the battle
    // must fail at once and leave the count as it was.
    db.CountBattle = 30;
    Play("network off");
    menu.EnterBattle();
    EXPECT_TRUE(Shows("Failed to data connection."));
    EXPECT_EQ(db.CountBattle, 30);
}

TEST(ClassPercent, IsHowFarUpItsBandTheMeanRankIs) {
    // A lower mean is better. Means of 2 and 10 lie at the bottom of their bands and give 0, while
    // 3 is already in the next band down, and well up in it at 67. Even the best possible mean
    // gives 99 and not 100.
    const std::pair<const char*, int> cases[] = {{"1,1,1,1,1,1,1,1,1,1", 99},
                                                 {"2,2,2,2,2,2,2,2,2,2", 0},
                                                 {"3,3,3,3,3,3,3,3,3,3", 67},
                                                 {"10,10,10,10,10,10,10,10,10,10", 0}};
    for (const auto& [ranks, percent] : cases) EXPECT_EQ(DB::GetClassPercent(ranks), percent) << ranks;
}

}  // namespace
}  // namespace velmora
