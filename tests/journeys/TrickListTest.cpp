// The trick list screen, by touch.
#include <fmt/core.h>

#include "drive/WidgetNames.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/ui/UIEditTrick.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

// Drives the trick list screen by taps and checks balance, slots, levels and the skater's pose.
// Each test starts from a new ride; TapGet opens a purchase dialog, Confirm accepts it and waits
// for the outcome, and Put fills a slot. Restart launches the game again, so what is asserted
// after it comes from stored data and not from memory.
constexpr int kNollieDragon = 0;  // five stars
constexpr int kDragon = 1;
constexpr int kKickFlip = 110;  // a new player's first three slots
constexpr int kShoveit = 114;
constexpr int kIndy = 120;
constexpr int kOllie = DBTrick::kOllieId;

class TrickEditor : public Ride {
protected:
    void SetUp() override { RideIn({}); }

    void Open() { Play("tap UIController.BtnMenu\nwait 0.3\ntap UIMainMenu.btnEditTrick\nwait 0.3"); }
    void BackToSkating() { Play("tap UIController.BtnBack\nwait 0.2\nback\nwait 0.5"); }
    void Restart() {
        Start();
        Play("wait 0.5");
    }
    void Tap(const std::string& field) { Play("tap UIEditTrick." + field + "\nwait 0.05"); }
    // The row counts within the tricks the player owns, so it shifts with purchases: row 0 is the
    // kick flip for a new player, but the dragon, with its lower id, once that is bought.
    void Put(int slot, int ownedRow) {
        Tap(fmt::format("tableTricks[{}]", slot));
        Tap(fmt::format("listUtbAir[{}]", ownedRow));
    }
    // Taps the price, and expects a dialog that says that.
    void TapGet(int id, const std::string& text) {
        // Rows of this list are indexed by trick id; a row far down has to be scrolled into view
        // before its button can be tapped.
        Scene::Current().FindComponent<UIEditTrick>()->scrollGetTrick->ScrollTo(UIEditTrick::kRowPitch * float(id));
        Tap(fmt::format("listUtgb[{}].btnGet", id));
        EXPECT_TRUE(Shows(text)) << text;
    }
    void Confirm(const std::string& outcome) {
        Play("tap UIDialog.btnYes\nuntil 0.1 " + outcome + "\ntap UIDialog.btnOk");
    }

    static DBTrick& Tricks() { return *DB::instance().dbTrick; }
    static int X() { return DB::instance().GetTotalX(); }
    static std::vector<int> Queue() {
        std::vector<int> ids;
        for (const TrickInfo* trick : Tricks().queueTrickA) ids.push_back(trick->ID);
        return ids;
    }
};

TEST_F(TrickEditor, ATrickIsBoughtSlottedLevelledAndRidden) {
    DB::instance().AddX(95, true);
    Open();
    Tap("btnNewTrick");
    TapGet(kDragon, "Would you like to get\n360 FORWARD FLIP ?\nIt is exchange with X50");
    Confirm("You got 360 FORWARD FLIP");
    Play("back");
    Put(0, 0);
    // Filling a slot also previews the trick, and the preview has to end before the next tap.
    UntilState(OLLIE);
    EXPECT_EQ(Player().skst->TrickName, "DragonFlip");
    UntilState(IDLE);

    Tap("tableTricks[0]");
    Tap("btnLvUp");
    Play("tap UIDialog.btnYes\nuntil 0.1 LV 10\nuntil 0.1 1520");
    Tap("btnLvUp");
    Play("until 0.1 Already level is max.\ntap UIDialog.btnOk\nback");

    Restart();
    // A new player has 10 X: 10 + 95 makes 105, the purchase takes 50 and the level up another 50,
    // which leaves 5.
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Tricks().GetScore(kDragon), 1520);
    PushOff();
    Ollie();
    Play("until 1 360 FORWARD FLIP\nwait 2");
    EXPECT_GE(Score(), 1520);
}

TEST_F(TrickEditor, SlotsSwapButTheOllieMayRepeat) {
    Open();
    Put(4, 0);  // the kick flip, from the first slot
    Put(1, 2);  // the indy, from the third
    // The slots begin as kick flip, shoveit, indy and five ollies. The first Put trades slots 0
    // and 4, the second trades slots 1 and 2.
    EXPECT_EQ(Queue(), (std::vector{kOllie, kIndy, kShoveit, kOllie, kKickFlip, kOllie, kOllie, kOllie}));
    // The ollie is exempt from swapping: it overwrites slot 2, and the shoveit leaves the queue
    // instead of moving to another slot.
    Put(2, 3);
    EXPECT_TRUE(Shows("270"));
    BackToSkating();

    Restart();
    EXPECT_EQ(Queue(), (std::vector{kOllie, kIndy, kOllie, kOllie, kKickFlip, kOllie, kOllie, kOllie}));
}

TEST_F(TrickEditor, RefusalsCostNothing) {
    Open();
    Tap("btnNewTrick");
    TapGet(kDragon, "Not enough X");
    Play("tap UIDialog.btnOk");
    TapGet(kOllie, "You cannot get OLLIE anymore.");
    Play("tap UIDialog.btnOk\nback");
    Tap("tableTricks[7]");
    Tap("btnLvUp");
    Play("until 0.1 This trick cannot be level up.\ntap UIDialog.btnOk");
    EXPECT_EQ(X(), 10);

    // One X less leaves 9, too few for the level up. This refusal comes only after Yes, whereas
    // the purchase above was refused at once.
    DB::instance().PayX(1, true);
    Tap("tableTricks[0]");
    Tap("btnLvUp");
    Confirm("Not enough X");
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(Tricks().GetLv(kKickFlip, true), 1);
}

TEST_F(TrickEditor, WhatCannotBeSavedIsNeitherPaidNorKept) {
    Open();
    const Path obstacle = folder.Get() / "prefs.json.tmp";
    // A directory under the temporary file's name keeps that file from being written, so saving
    // the preferences fails.
    std::filesystem::create_directory(obstacle);
    Tap("tableTricks[0]");
    Tap("btnLvUp");
    Confirm("Failed to data connection.");
    Tap("btnNewTrick");
    TapGet(kIndy, "spend X10");
    Confirm("Failed to data connection.");
    std::filesystem::remove(obstacle);

    // The first pass checks the values in memory, the second those read back after a restart; a
    // payment undone in only one of the two places would show.
    for (int launch = 0; launch < 2; ++launch) {
        if (launch > 0) Restart();
        EXPECT_EQ(X(), 10);
        EXPECT_EQ(Tricks().GetLv(kKickFlip, true), 1);
        EXPECT_EQ(Tricks().GetLv(kIndy, true), 1);
    }
}

TEST_F(TrickEditor, TenMoreCopiesEachRaiseTheCap) {
    DB::instance().AddX(1000, true);
    Open();
    Tap("btnNewTrick");
    TapGet(kNollieDragon, "get\nN 360 FORWARD FLIP ?");
    Confirm("You got");
    for (int copy = 0; copy < 10; ++copy) {
        TapGet(kNollieDragon, "spend X50 to raise");
        Confirm("LV cap is raised by 1");
    }
    TapGet(kNollieDragon, "You cannot get N 360 FORWARD FLIP anymore.");

    Restart();
    // The first purchase and ten further copies cost 50 each: 1010 - 550 leaves 460.
    EXPECT_EQ(X(), 1010 - 11 * 50);
    EXPECT_EQ(Tricks().GetLv(kNollieDragon, true), 11);
}

TEST_F(TrickEditor, ManualChoiceIsExplainedStoredAndRidden) {
    Open();
    // The explanation must come back after btnHowOk, or the second answer could not be tapped.
    // After btnHowOkDont it stays away, even across the restart, as the last lines check.
    for (const char* answer : {"btnHowOk", "btnHowOkDont"}) {
        Tap("btnTglAuto");
        Tap("btnTglManual");
        Tap(answer);
    }
    EXPECT_EQ(DB::instance().AutoManual, 0);
    BackToSkating();

    Restart();
    PushOff();
    const Vec2 button = FindShownWidget("UISkate.btnOllie")->Require<Widget>().Frame()->Center();
    // Holds the button, then drags 80 to the right and lets go there: from a centre at 500, 300
    // the finger ends at 580, 300. The direction selects the slot.
    Play(fmt::format("touch 0 down {0} {2}\nwait 0.2\ntouch 0 move {1} {2}\ntouch 0 up {1} {2}", button.x,
                     button.x + 80, button.y));
    Play("until 1 INDY GRAB\nwait 2");  // the third slot, at the right

    Open();
    Tap("btnTglAuto");
    Tap("btnTglManual");
    EXPECT_FALSE(Shows("MANUAL MODE"));
}

TEST_F(TrickEditor, PreviewsLeaveTheSkaterAsItStood) {
    Open();
    const Vec3 position = Position();
    const Vec3 heading = Player().Tra->Forward();
    Tap("btnNewTrick");
    // Impatiently, so that taps fall in every part of a preview.
    for (int tap = 0; tap < 40; ++tap) Play(fmt::format("tap UIEditTrick.listUtgb[{}]\nwait 0.2", tap % 5));
    Play("wait 2");
    EXPECT_EQ(State(), IDLE);
    EXPECT_FALSE(Player().IsSwitched());
    EXPECT_LT(Length(Position() - position), 0.05f);
    EXPECT_LT(Angle(Player().Tra->Forward(), heading), 1);
    EXPECT_EQ(Score(), 0);

    // Leaving in the middle of one ends it.
    for (const float into : {0.1f, 0.6f}) {
        Tap("listUtgb[0]");
        // The two waits leave the screen early and later in a preview; two backs go past the trick
        // list, and the skater must end posing and unswitched.
        Play(fmt::format("wait {}\nback\nback\nwait 2", into));
        EXPECT_EQ(State(), POSE);
        EXPECT_FALSE(Player().IsSwitched());
        // Opens the list again for the next pass, which taps its first row straight away.
        Play("tap UIMainMenu.btnEditTrick\nwait 0.5\ntap UIEditTrick.btnNewTrick\nwait 0.1");
    }
}

}  // namespace
}  // namespace velmora
