// The outfit editor, by touch.
#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "game/data/DB.h"
#include "game/skater/Avater.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

using namespace outfit;

// The helpers chain: Open goes from riding into the editor, Wear and Choose tap through its lists,
// Pay confirms the purchase and Leave backs out. Coin and Worn look their objects up on each call,
// so tests can use them across a Restart.
class Dressing : public Journey {
protected:
    void SetUp() override { StartInPark({}); }

    void Open() { Play("tap UIController.BtnMenu\nwait 0.2\ntap UIMainMenu.btnEditSkater"); }
    void Tap(std::string_view list, int index) { Play(fmt::format("tap UIEditSkater.{}[{}]", list, index)); }
    // Tapping a category that is already open closes it, so call this only while the row's list is
    // shut; with it open, tap btnSelects directly.
    void Wear(int row, int item) {
        Tap("btnMains", row);
        Tap("btnSelects", item);
    }
    // The row's list has to be open with the item already worn, because the number of choices is
    // looked up from the worn item. That number picks the smallest grid that holds them: 5 choices
    // use btnChoices5, 6 use btnChoices12, 13 use btnChoices24. The closing "back" shuts the
    // picker alone, so another option of the same row can follow.
    void Choose(int row, Option option, int value) {
        const int count = ChoiceCount(option, OffersOf(row, Worn()[row].item)[option].set);
        Tap("btnOptions", option);
        Tap(count <= 5 ? "btnChoices5" : count <= 12 ? "btnChoices12" : "btnChoices24", value);
        Play("back");
    }
    void Pay() { Play("tap UIEditSkater.BtnCheck\ntap UIDialog.btnYes"); }
    // From wherever in the editor, to the main menu or the question on the way there.
    void Leave() {
        while (CanTap("UIEditSkater.btnMains[0]")) Play("back");
        Play("wait 0.6");
    }
    void Restart() {
        Start();
        Play("wait 2");
    }
    // A reference, so a test can set the balance as well as read it.
    static int& Coin() { return DB::instance().CurrentCoin; }
    static const Outfit& Worn() { return Player().skedi->WearInfoes; }
    // What is really on the figure: each part's model, textures and colours.
    static std::map<std::string, std::string> Looks() {
        // Built from copied strings, so the result can still be compared after a restart has
        // replaced the figure.
        std::map<std::string, std::string> looks;
        SkaterEdit& edit = *Player().skedi;
        for (const auto& [key, part] : edit.GetSkins().DicSMRs) {
            // Refers to the string inside the map, so the loop below appends to the stored entry.
            std::string& look = looks[key] = edit.avater->CurrentModel(key);
            for (const MaterialPtr& m : part->materials) {
                look += fmt::format(" {} {} {} {}", m->texture ? m->texture->Name() : "", m->color.r, m->color.g,
                                    m->color.b);
            }
        }
        return looks;
    }
};

TEST_F(Dressing, EveryCategoryAndOptionIsWornAtOnceAndLooksTheSameAfterARestart) {
    // Indexed by row. Each value has to look different from what the piece shows when first put
    // on, or the check after Choose fails.
    const Outfit wanted{{{.item = kWoman, .color = 6, .gala = 2},
                         {.item = 2, .color = 18, .type = 1},
                         {.item = 3, .color = 6},  // the face takes the body's colour
                         {.item = 7, .color = 21},
                         {.item = 3, .size = 0, .color = 8, .gala = 5, .color2 = 16},
                         {.item = 0, .size = 2, .color = 19, .type = 2, .gala = 3},
                         {.item = 1, .size = 2, .color = 15, .gala = 4},
                         {.item = 2, .color = 9},
                         {.item = 10, .color = 23},
                         {.item = 1, .color = 13},
                         {.item = 4, .color = 22, .gala = 6},
                         {.item = 0, .color = 9}}};
    Coin() = 6000;
    Open();
    for (int row = 0; row < kRowCount; ++row) {
        const WearInfo& piece = wanted[row];
        Wear(row, piece.item);
        // Indexed by the Option itself, so the order here must match the enumerators' values.
        const int values[]{piece.size, piece.color, piece.type, piece.gala, piece.color2};
        for (const Option option : {kSize, kColor, kType, kGala, kColor2}) {
            if (OffersOf(row, piece.item)[option].set == kNone) continue;
            const auto before = Looks();
            Choose(row, option, values[option]);
            EXPECT_NE(Looks(), before) << "row " << row << ", option " << option;
        }
    }
    // Paid before leaving, since unpaid pieces would bring up a question on the way out.
    Pay();
    Leave();
    const auto looks = Looks();

    Restart();
    EXPECT_EQ(OutfitText(Worn()), OutfitText(wanted));
    EXPECT_EQ(Looks(), looks);
    EXPECT_EQ(Coin(), 6000 - 14 * 300);  // ten items and four prints; lenses are free
}

TEST_F(Dressing, LockedPiecesAreBoughtOnceAndOnlyWithEnoughCoin) {
    // Two pieces at 300 each come to 600, so this is one coin short.
    Coin() = 599;
    Open();
    Wear(kHat, 3);
    // The index just past the last item is the button for wearing none, which is kept as kNone.
    Wear(kInner, kItemCounts[kInner]);  // wearing none is a piece too
    EXPECT_TRUE(Shows("600"));
    Play("tap UIEditSkater.BtnCheck\nuntil 1 enough COIN\ntap UIDialog.btnOk");
    EXPECT_EQ(Coin(), 599);

    Coin() = 600;
    Play("tap UIEditSkater.BtnCheck\ntap UIDialog.btnNo");
    EXPECT_EQ(Coin(), 600);

    // A directory under this name blocks the save, so the purchase fails and the coin must stay at
    // 600. It is removed afterwards so that the second Pay, with the same pieces still chosen,
    // goes through.
    const Path obstacle = folder.Get() / "prefs.json.tmp";
    create_directory(obstacle);
    Pay();
    Play("until 0.1 Failed to data connection.\ntap UIDialog.btnOk");
    remove(obstacle);
    EXPECT_EQ(Coin(), 600);
    Pay();
    EXPECT_FALSE(CanTap("UIEditSkater.BtnCheck"));

    Restart();  // with the editor still open
    EXPECT_EQ(Coin(), 0);
    EXPECT_EQ(Worn()[kHat].item, 3);
    EXPECT_EQ(Worn()[kInner].item, kNone);
    Open();
    EXPECT_FALSE(CanTap("UIEditSkater.BtnCheck"));
}

TEST_F(Dressing, LeavingWithUnpaidPiecesBringsTheOldOutfitBack) {
    const auto looks = Looks();
    const int coin = Coin();
    Open();
    Wear(kOuter, 3);
    Wear(kPerson, kWoman);
    // Stops at the question about unpaid pieces: No stays in the editor with the new pieces on,
    // Yes drops them.
    Leave();
    Play("until 1 unchecked goods\ntap UIDialog.btnNo");
    EXPECT_EQ(Worn()[kOuter].item, 3);
    Play("back\ntap UIDialog.btnYes");
    EXPECT_EQ(Looks(), looks);
    Play("tap UIMainMenu.btnEditSkater");
    EXPECT_FALSE(CanTap("UIEditSkater.BtnCheck"));

    Restart();
    EXPECT_EQ(Looks(), looks);
    EXPECT_EQ(Coin(), coin);
}

TEST_F(Dressing, EachBodyCanBeChosenRiddenAndKept) {
    for (const int body : {kWoman, kSkeleton, kRobot, kBear, kMan}) {
        SCOPED_TRACE(body);
        // Set anew for each body, enough for one piece at 300; the human bodies need no payment.
        Coin() = 300;
        Open();
        Wear(kPerson, body);
        Choose(kPerson, kColor, 4);
        EXPECT_EQ(CanTap("UIEditSkater.btnMains[1]"), IsHuman(body));
        if (!IsHuman(body)) Pay();
        Leave();
        // A second visit must not forget the colour.
        Play("tap UIMainMenu.btnEditSkater");
        Leave();

        Play("back\nwait 0.5");
        Play("stick push 0 1\nwait 2\nstick push off");
        EXPECT_GT(Player().Rigi->Speed(), 5);
        const auto looks = Looks();

        Restart();
        EXPECT_EQ(Worn()[kPerson].item, body);
        // Six characters cover a one-digit body number, -1 and the chosen colour: body 2 gives
        // "2,-1,4".
        EXPECT_EQ(DB::instance().StrWear.substr(0, 6), fmt::format("{},-1,4", body));
        EXPECT_EQ(Looks(), looks);
    }
}

TEST_F(Dressing, ACreatureIsNotChargedForClothesAndTheHumansShareATattoo) {
    Open();
    Wear(kHat, 3);
    Wear(kPerson, kBear);
    // The hat is still chosen but not billed while a creature is worn; it counts again once a
    // human body is back.
    Pay();
    EXPECT_EQ(Coin(), 0);

    Wear(kPerson, kMan);
    EXPECT_TRUE(CanTap("UIEditSkater.BtnCheck")) << "the hat is still to be paid for";
    Choose(kPerson, kGala, 2);
    // The body list is still open here, so Wear would close it with its first tap.
    Tap("btnSelects", kWoman);
    EXPECT_EQ(Worn()[kPerson].gala, 2);
    // 300 for the hat and 300 for the tattoo, which is counted once though both bodies show it.
    EXPECT_TRUE(Shows("600"));
}

TEST_F(Dressing, EveryFifthCategoryOpenedAsksForAnAdvertisement) {
    Open();
    Play("wait 15");  // past the wait that follows a launch
    for (const int opened : {4, 5}) {
        DB::instance().IsReplayFirst = false;
        // Opening and closing take two taps: 8 taps open the category 4 times, 10 open it 5 times.
        for (int tap = 0; tap < 2 * opened; ++tap) Tap("btnMains", kBoard);  // every other tap closes it
        Leave();
        Player().uiController->ShowInterstitial();
        Play("wait 0.1");
        ASSERT_EQ(Shows("Go faster"), opened == 5);
        // Leave ends at the main menu, so the second round enters the editor from there instead of
        // through Open.
        if (opened == 4) Play("tap UIMainMenu.btnEditSkater");
    }
}

TEST_F(Dressing, ATapBesideThePanelClosesOnePickerAtATimeButNeverTheEditor) {
    const auto tapBeside = [this] { Play("touch 0 down 200 300\nwait 0.1\ntouch 0 up 200 300\nwait 0.1"); };
    Open();
    // Two levels are opened, the hair list and its colour picker, so the first two taps beside the
    // panel close one each and the third finds nothing left to close.
    Tap("btnMains", kHair);
    Tap("btnOptions", kColor);
    tapBeside();
    EXPECT_FALSE(CanTap("UIEditSkater.btnChoices24[0]"));
    EXPECT_TRUE(CanTap("UIEditSkater.btnSelects[0]"));
    tapBeside();
    EXPECT_FALSE(CanTap("UIEditSkater.btnSelects[0]"));
    tapBeside();
    EXPECT_TRUE(CanTap("UIEditSkater.btnMains[0]"));
}

// The back key while the name is typed leaves the editor as it would without, with the name typed and nothing of the
// name field left over the menu.
TEST_F(Dressing, TheBackKeyWhileTheNameIsTypedLeavesNothingOfItOpen) {
    Open();
    // A single back key has to end the typing, keep the name and leave the editor.
    Play("tap UIHeader.btnName\ntype Rider2\nback\nwait 0.6");
    EXPECT_TRUE(CanTap("UIMainMenu.btnEditSkater"));
    EXPECT_FALSE(CanTap("UIHeader.inputName"));
    EXPECT_EQ(DB::instance().UserDisplayName, "Rider2");
}

}  // namespace
}  // namespace velmora
