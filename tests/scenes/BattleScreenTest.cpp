// The battle overlay in a scene of its own, with skaters whose names, classes and scores are set by hand.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/modes/BattleManager.h"
#include "game/modes/TimeManager.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIBattle.h"
#include "game/ui/UIBattleBar.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "scenes/screens/BattleScreen.h"
#include "scenes/screens/DialogScreen.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

class BattleScreen : public testing::Test {
protected:
    // Built as a scene is, whole before anything in it is created.
    void SetUp() override {
        // The builder fills in the fixture's handles while the scene is being put together, so
        // they mean nothing until Scene::Load below has run it. The dialog and both managers are
        // added first because AddBattleScreen takes them, and uiBattle is read off the controller
        // last.
        Scene::Register("Overlay", [this](Scene& scene) {
            // Kept out of the frames: the overlay is what is under test.
            Object& attach = scene.AddObject("attach");
            attach.SetActive(false);
            controller = attach.Add<UIController>();
            battle = attach.Add<BattleManager>();
            clock = attach.Add<TimeManager>();
            controller->dialog = AddDialog(scene);
            controller->dialog->uiController = controller;
            AddBattleScreen(scene, *controller, *battle, *clock);
            overlay = controller->uiBattle;
        });
        Scene::Load("Overlay");
        sandbox.RunFrames(1);
    }

    // The DB singleton holds skaters that belong to this test's scene. gtest calls TearDown before
    // the fixture's members are destroyed, so the list is emptied while sandbox still exists.
    void TearDown() override { DB::instance().Skaters.clear(); }

    // Skaters in slot order, the player's at `mine`.
    void Seat(int players, const std::vector<float>& scores, int mine = -1) {
        // The number of players is given apart from the scores: Seat(10, {}) is a battle for ten
        // with no skater in it yet. With `mine` left at -1 no slot matches and controller->skater
        // stays as it was. Init comes last, when the DB already holds the whole line-up.
        DB& db = DB::instance();
        db.NumBtlPlayers = players;
        db.UserDisplayName = "Me";
        db.Skaters.clear();
        for (int slot = 0; slot < static_cast<int>(scores.size()); ++slot) {
            Object& body = Scene::Current().AddObject(fmt::format("skater{}", slot));
            body.SetActive(false);
            Skater& skater = body.Add<Skater>();
            // The three names differ on purpose: "user1", "Skater1" and the DB's "Me" cannot be
            // mistaken for one another when a test looks for the name that a bar shows.
            skater.UserName = fmt::format("user{}", slot);
            skater.UserClass = "C";
            skater.txmName = body.Add<Text3D>();
            skater.txmName->text = fmt::format("Skater{}", slot);
            skater.score = body.Add<SkaterScore>();
            skater.score->TotalScoreBattle = scores[slot];
            db.Skaters.emplace_back(skater);
            if (slot == mine) controller->skater = skater;
        }
        overlay->Init();
    }

    Sandbox sandbox;
    Handle<UIController> controller;
    Handle<BattleManager> battle;
    Handle<TimeManager> clock;
    Handle<UIBattle> overlay;
};

TEST_F(BattleScreen, EntriesFillTheStandingsOrCountTheEntrants) {
    Seat(10, {});
    // SetList counts rows from 1 and the text arrays from 0, so row 7 is found at index 6. Rows 8
    // to 10 get no entrant and must still show their number and dashes.
    for (int row = 1; row <= 7; ++row) overlay->SetList(row, fmt::format("Skater{}", row), "-----");
    EXPECT_EQ(overlay->txNames[6]->text, "Skater7");
    for (int row = 8; row <= 10; ++row) {
        EXPECT_EQ(overlay->txRanks[row - 1]->text, std::to_string(row));
        EXPECT_EQ(overlay->txNames[row - 1]->text, "-----");
    }

    // Seating again on the same overlay switches it to six players. There the four calls show up
    // as a count, "4 / 6", and no longer as rows.
    Seat(6, {});
    for (int row = 1; row <= 4; ++row) overlay->SetList(row, "Skater", "-----");
    EXPECT_EQ(overlay->t_txEntrants->text, "4 / 6");
    EXPECT_TRUE(overlay->goUiT->IsActive());
    EXPECT_FALSE(overlay->goUiP->IsActive());
}

// A side's pop-up with a trick total of 10500: a gain below 52.5 is not worth one, one of 2625 or more is big.
TEST_F(BattleScreen, WhoScoredShowsGainsWorthShowingAndTheLatestOfThoseThatAreLarger) {
    Seat(6, {0, 0, 0, 0, 0, 0});
    // The limits are shares of this total: 52.5 is 0.5 % of 10500, 105 is 1 % and 2625 is a
    // quarter. So 2000 still gets the small face, and 3000 the tall frame and the 1.3 face.
    overlay->ScoreTrickAllSum = 10500;
    const Object& popUp = *overlay->t_goMyWho;
    const struct {
        int gain;
        bool shown;
        Vec2 frame;
        float faceScale;
    } kGains[] = {
        {40, false, {}, 0},
        {60, true, {150, 50}, 0.8f},
        {500, true, {190, 50}, 0.8f},
        {2000, true, {220, 50}, 0.8f},
        {3000, true, {310, 75}, 1.3f},
        {20000, true, {340, 75}, 1.3f},
    };
    for (const auto& [gain, shown, frame, faceScale] : kGains) {
        // Waits out the second that a pop-up lasts, or the next gain would be judged by the
        // stricter limit that holds while one is showing.
        sandbox.RunSeconds(1.1);
        ASSERT_FALSE(popUp.IsActive()) << "the last pop-up is gone a second after it came";
        overlay->SetWho(1, gain);
        EXPECT_EQ(popUp.IsActive(), shown) << gain;
        if (!shown) continue;
        EXPECT_EQ(overlay->t_txMyWhoScore->text, fmt::format("+{}", gain));
        EXPECT_EQ(overlay->t_rectMyWho->size, frame) << gain;
        EXPECT_FLOAT_EQ(overlay->t_rectMyWhoThm->Owner().LocalScale().x, faceScale) << gain;
    }

    // While one shows, a gain below 105 is dropped and a larger one takes its place for a second more.
    sandbox.RunSeconds(1.1);
    // Slot 4 is on the other side, so this pop-up is separate from the one that slot 1 raised
    // above.
    overlay->SetWho(4, 500);
    sandbox.RunSeconds(0.5);
    overlay->SetWho(4, 100);
    EXPECT_EQ(overlay->t_txOtherWhoScore->text, "+500");
    // 200 replaces 500 though it is smaller: what counts is 105, not the gain on show. It also
    // starts the second anew, so the pop-up is still there 0.8 s later, 1.3 s after the first, and
    // gone at 1.1 s after the second.
    overlay->SetWho(4, 200);
    EXPECT_EQ(overlay->t_txOtherWhoScore->text, "+200");
    sandbox.RunSeconds(0.8);
    EXPECT_TRUE(overlay->t_goOtherWho->IsActive());
    sandbox.RunSeconds(0.3);
    EXPECT_FALSE(overlay->t_goOtherWho->IsActive());
    EXPECT_FALSE(popUp.IsActive()) << "each side has its own";
}

// Slots 0-2 are the first side and 3-5 the other. The share is the side's sum over the sum of all:
// 200+50+50 is 300 of 400, so 0.75, and the bars are 1050 and 350 wide.
struct TeamResult {
    std::vector<float> scores;
    bool firstSideWins;
    float firstShare;  // of the 1400 across
};

class TeamResults : public BattleScreen, public testing::WithParamInterface<TeamResult> {};

TEST_P(TeamResults, ShareOneBarAndGreyTheLosersButNotThePlayersName) {
    const auto& [scores, firstSideWins, firstShare] = GetParam();
    // Slot 1 is on the first side in every case, so the player wins exactly when that side does.
    Seat(6, scores, /*mine=*/1);
    EXPECT_EQ(overlay->ShowResultThree(), firstSideWins);
    EXPECT_TRUE(overlay->t_goResult->IsActive());
    EXPECT_FLOAT_EQ(overlay->t_rectResMyTeam->size.x, 1400 * firstShare);
    EXPECT_FLOAT_EQ(overlay->t_rectResOtherTeam->size.x, 1400 * (1 - firstShare));
    EXPECT_EQ(overlay->t_txResMyWL->text, firstSideWins ? "W I N" : "LOSE");
    EXPECT_EQ(overlay->t_goCrownBlue->IsActive(), firstSideWins);
    EXPECT_EQ(overlay->t_goCrownRed->IsActive(), !firstSideWins);

    // t_BarResult holds the first side's bars at 0-2 and the other's at 3-5, so the losers start
    // at 3 when the first side wins and at 0 otherwise.
    const int losers = firstSideWins ? 3 : 0;
    for (int k = losers; k < losers + 3; ++k) EXPECT_EQ(overlay->t_BarResult[k]->txScore->color, UIBattle::kGreyed);
    // Found by name, so the test does not depend on where in its side the player's bar stands.
    // When the first side loses, this bar has a grey score and a highlighted name at once.
    const auto own = std::ranges::find_if(overlay->t_BarResult, [](const Handle<UIBattleBar>& bar) {
        return bar->txName->text == DB::instance().UserDisplayName;
    });
    ASSERT_NE(own, overlay->t_BarResult.end());
    EXPECT_EQ((*own)->txName->color, UIBattle::kHighlight);
}

// The last case has one skater carry a side: 30 against 90 is a share of 0.25, though two of the
// winners scored nothing.
INSTANTIATE_TEST_SUITE_P(Totals, TeamResults,
                         testing::Values(TeamResult{{200, 50, 50, 20, 40, 40}, true, 0.75f},
                                         // A tie goes to slots 3-5.
                                         TeamResult{{50, 25, 25, 50, 25, 25}, false, 0.5f},
                                         // Nobody scored: half each, not a division by zero.
                                         TeamResult{{0, 0, 0, 0, 0, 0}, false, 0.5f},
                                         TeamResult{{10, 10, 10, 0, 0, 90}, false, 0.25f}));

// A weak player of the lowest class is shown how to climb, in the device's language, except on the park without tips.
TEST_F(BattleScreen, TipsFollowALowRankOfClassGOutsideParkFour) {
    DB& db = DB::instance();
    // Both the past and the present rank have to be poor: a history of tens with rank 3 now shows
    // no tips, and neither does a history of twos with rank 9 now.
    const struct {
        std::string ranks;
        int myRank;
        int park;
        std::string lang;
        const char* shown;  // "en", "ja" or none
    } kCases[] = {
        {"10,10,10,10,10,10,10,10,10,10", 5, 2, "en", "en"},    {"10,10,10,10,10,10,10,10,10,10", 5, 2, "ja", "ja"},
        {"10,10,10,10,10,10,10,10,10,10", 5, 4, "en", nullptr}, {"10,10,10,10,10,10,10,10,10,10", 3, 2, "en", nullptr},
        {"2,2,2,2,2,2,2,2,2,2", 9, 2, "en", nullptr},
    };
    for (const auto& [ranks, myRank, park, lang, shown] : kCases) {
        Seat(10, {300, 200, 100});
        // The cases share one overlay, so this list is hidden by hand before each result and does
        // not keep the state the last case left.
        overlay->goRankListR->SetActive(false);
        db.CurrentRankHistory = ranks;
        db.NumParkBattle = park;
        db.Lang = lang;
        overlay->ShowResult({0, 1, 2}, myRank);
        const std::string name = fmt::format("{} rank {} park {}", ranks, myRank, park);
        EXPECT_EQ(overlay->goTips->IsActive(), shown != nullptr) << name;
        if (!shown) continue;
        EXPECT_EQ(overlay->goTipsTxEn->IsActive(), std::string(shown) == "en") << name;
        EXPECT_EQ(overlay->goTipsTxJa->IsActive(), std::string(shown) == "ja") << name;
    }
}

}  // namespace
}  // namespace velmora
