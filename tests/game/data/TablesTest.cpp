/*
 * Checks the tables of tricks, jibs and missions that hang on DB, with exact scores, levels and
 * counts. The fixture makes a PlayerSandbox and fills the trick queue, then the tests change owned
 * tricks, experience, saved texts or records and read the outcome back. Trick texts from a save
 * and from other players get broken input as well, and the queue is then filled up with trick 122.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/PlayerSandbox.h"
#include "game/data/DBJib.h"
#include "game/data/DBMission.h"
#include "game/data/DBTrick.h"
#include "game/data/TextTools.h"
#include "game/data/Unlocks.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;

std::vector<int> idsOf(const TrickList& tricks) {
    std::vector<int> ids;
    for (const TrickInfo* trick : tricks) ids.push_back(trick->ID);
    return ids;
}

class Tables : public testing::Test {
protected:
    Tables() { tricks.SetQueueTrick(); }

    // Made first, so that the two references below are taken from a DB that is already there. No
    // test of this fixture restarts it, which would leave them behind.
    PlayerSandbox sandbox;
    DB& db = DB::instance();
    DBTrick& tricks = *db.dbTrick;
};

TEST_F(Tables, ATricksPositionIsItsIdButForTheCoffin) {
    ASSERT_EQ(std::ssize(tricks.TrickInfoes), DBTrick::kTrickCount);
    for (int id = 0; id < 148; ++id) EXPECT_EQ(tricks.GetTrickInfo(id), &tricks.TrickInfoes[id]);
    // The run of ids that equal their position ends at 147: 148 finds nothing, while 999 further
    // down is still found.
    EXPECT_EQ(tricks.GetTrickInfo(148), nullptr);
    EXPECT_EQ(tricks.GetTrickInfo(109)->GetTypeText() + tricks.GetTrickInfo(109)->Name, "NLKICK FLIP");
    EXPECT_EQ(tricks.GetTrickNextG(-1)->Name, "50-50 GRIND");
    EXPECT_EQ(tricks.GetTrickInfo(999)->GetTypeText(), "FL");
    EXPECT_EQ(tricks.GetScore(999), 10);
    EXPECT_EQ(tricks.GetLv(998, false), 1);
}

TEST_F(Tables, FullLevelIsExactInSinglePrecision) {
    // The values follow 375 + 1.5 × score, except that 300, 550 and 700 come out one higher, as
    // 826 instead of 825. That is the rounding of single precision, so computing in double would
    // break the test.
    const std::map<int, int> expByScore{{20, 405},   {50, 450},   {100, 525},  {150, 600},  {200, 675},
                                        {250, 750},  {300, 826},  {400, 975},  {450, 1050}, {500, 1125},
                                        {550, 1201}, {600, 1275}, {650, 1350}, {700, 1426}, {800, 1575}};
    for (int id = 0; id < 148; ++id) {
        const int score = tricks.TrickInfoes[id].Score;
        tricks.Tricks[id] = 0;
        EXPECT_EQ(tricks.GetLv(id, true), 1);
        tricks.ToLvMax(id);
        EXPECT_EQ(tricks.TrickExps[id], expByScore.at(score)) << id;
        EXPECT_EQ(tricks.GetLv(id, false), 10) << id;
        tricks.Tricks[id] = 1;
        // At level 10 a score of 50 gives 95, and 100 once Tricks holds 2.
        EXPECT_EQ(tricks.GetScore(id), score * 19 / 10) << id;
        tricks.Tricks[id] = 2;
        EXPECT_EQ(tricks.GetScore(id), score * 2) << id;
    }
}

TEST_F(Tables, ARepeatedTrickRecoversOverEightCalls) {
    EXPECT_EQ(tricks.GetRepeRatio(2, true), 1.f);
    // A use leaves 0.2 behind and a call first adds 0.1 while the ratio is below 1, so 0.3 is
    // returned here and 0.2 is stored again.
    EXPECT_EQ(tricks.GetRepeRatio(2, true), 0.3f);
    EXPECT_EQ(tricks.queueRepeRatio[2], 0.2f);
    // The uneven digits come from adding 0.1f again and again. The eighth call passes 1, and the
    // ninth adds nothing more.
    for (const float expected : {0.3f, 0.4f, 0.5f, 0.6f, 0.70000005f, 0.8000001f, 0.9000001f, 1.0000001f, 1.0000001f}) {
        EXPECT_EQ(tricks.GetRepeRatio(2, false), expected);
    }
    db.SwitchAutoManual(1);
    EXPECT_THAT(tricks.queueRepeRatio, Each(1.f));
}

TEST_F(Tables, ANewPlayersQueueGoesRoundAndGainsExperience) {
    TrickList taken;
    for (int i = 0; i < 9; ++i) taken.push_back(tricks.GetTrickNextA(true));
    // The queue holds eight, so the ninth trick taken is the first one again.
    EXPECT_THAT(idsOf(taken), ElementsAre(110, 114, 120, 122, 122, 122, 122, 122, 110));
    EXPECT_EQ(tricks.GetTotalScoreQueue(), 300);
    EXPECT_TRUE(tricks.IsUnknowTrick());
    EXPECT_EQ(tricks.GetNumTricks(), 8);

    EXPECT_THAT(tricks.AddExp(100), ElementsAre(110, 114, 120));
    // The three tricks that rose give 110, 60 and 60, and the five fillers still 20 each: 330
    // after 300.
    EXPECT_EQ(tricks.GetTotalScoreQueue(), 110 + 60 + 60 + 5 * 20);
    EXPECT_THAT(tricks.AddExp(17), ElementsAre(110));
}

TEST_F(Tables, ASavedQueueHoldsOnlyOwnedTricks) {
    // Marked as owned, so 148 is refused below for having no row in the table and not for want of
    // ownership.
    tricks.Tricks[148] = 1;
    Prefs::Current().SetText("QueueTrick", "120,0,x,-4,148,999,110,110,114");
    tricks.SetQueueTrick();
    // The entries 0, x, -4, 148 and 999 each turn into 122 in their own place, and the ninth
    // entry, 114, is past the end of the queue.
    EXPECT_THAT(idsOf(tricks.queueTrickA), ElementsAre(120, 122, 122, 122, 122, 122, 110, 110));

    Prefs::Current().SetText("QueueTrick", "110,114,120");
    tricks.SetQueueTrick();
    // A text of fewer than eight entries is dropped as a whole, even if its tricks are owned.
    EXPECT_EQ(idsOf(tricks.queueTrickA), std::vector(8, 122));
}

TEST_F(Tables, BotsPickTricksByTheirClass) {
    struct Case {
        int numC, firstId, lastId, lowestLevel, highestLevel;
    };
    const Case cases[] = {{2, 110, 120, 1, 4}, {3, 81, 121, 1, 10}, {4, 31, 121, 5, 10}, {5, 3, 121, 10, 10},
                          {6, 0, 121, 10, 10}, {7, 0, 121, 10, 15}, {8, 0, 7, 10, 20}};
    for (const Case& c : cases) {
        std::vector<int> ids;
        std::vector<int> levels;
        for (int bot = 0; bot < 100; ++bot) {
            const std::string text = DBTrick::GetStrTricksByClass(c.numC);
            ASSERT_TRUE(text.ends_with(",0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
            const TrickList rows = tricks.GetTrickQueueByStr(text);
            const std::vector<int> rowLevels = DBTrick::GetTrickQueueLvByStr(text);
            ASSERT_EQ(rowLevels.size(), 8u);
            // The picks come first, and a row at kOllieId or above ends them. The loop has no
            // other bound, so it relies on such a row being in the queue.
            for (std::size_t i = 0; rows[i]->ID < DBTrick::kOllieId; ++i) {
                ids.push_back(rows[i]->ID);
                levels.push_back(rowLevels.at(i));
            }
        }
        // The lowest id and both ends of the levels have to turn up among the 100 bots; the
        // highest id is only a limit.
        EXPECT_EQ(std::ranges::min(ids), c.firstId) << c.numC;
        EXPECT_LE(std::ranges::max(ids), c.lastId) << c.numC;
        EXPECT_EQ(std::ranges::min(levels), c.lowestLevel) << c.numC;
        EXPECT_EQ(std::ranges::max(levels), c.highestLevel) << c.numC;
    }
    EXPECT_THAT(idsOf(tricks.GetTrickQueueByStr(DBTrick::GetStrTricksByClass(1))),
                ElementsAre(122, 126, 127, 128, 129, 122, 122, 122));
}

TEST_F(Tables, AnotherPlayersTrickStringMayBeAnything) {
    // A number's place in the text is the trick and its value the level, so "3" in place 1 is
    // trick 1 at level 3. What is unreadable or negative picks nothing, and 122 at level 1 fills
    // the rest.
    EXPECT_THAT(idsOf(tricks.GetTrickQueueByStr("x,3,-1")), ElementsAre(1, 122, 122, 122, 122, 122, 122, 122));
    EXPECT_THAT(DBTrick::GetTrickQueueLvByStr("x,3,-1"), ElementsAre(3, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(tricks.GetTrickQueueByStr(IntListText(std::vector(500, 1))).size(), 150u);
}

TEST_F(Tables, JibStocksMatchTheNewPlayersUnlocksAndCountPlacements) {
    DBJib& jibs = *db.dbJib;
    const JibUnlocks unlocks = JibUnlocks::Parse(db.StrUnlockJib).value();
    int rows = 0;
    // Runs past both ends of the ids; those without a row are skipped, and the count after the
    // loop shows that none was lost.
    for (int id = -1; id < 600; ++id) {
        const JibStockInfo* row = jibs.GetStockInfo(id);
        if (!row) continue;
        ++rows;
        const auto owned = std::ranges::find(unlocks.pairs, id, &JibUnlocks::Owned::kind);
        // Asserted, because `owned` is dereferenced below for a row with a cost.
        ASSERT_TRUE(row->Cost == 0 || owned != unlocks.pairs.end()) << id;
        EXPECT_EQ(row->Stock, row->Cost == 0 ? 999 : owned->count) << id;
    }
    EXPECT_EQ(rows, 138);
    EXPECT_EQ(jibs.GetStockInfo(510)->Size, 34);

    for (const int id : {42, 42, 42, 45}) jibs.DecrementUnlockJib(id);
    jibs.IncrementUnlockJib(42);
    jibs.BuyJib(42);
    // Three placed and one taken back leave two in the park, so 4 remain; ResetDeployNum forgets
    // the placements but not the purchase, and gives 6.
    EXPECT_EQ(jibs.GetStockInfo(42)->Remain, 4);
    jibs.ResetDeployNum();
    EXPECT_EQ(jibs.GetStockInfo(42)->Remain, 6);
}

TEST_F(Tables, TheCurrentMissionIsTheFirstNotCleared) {
    DBMission& missions = *db.dbMis;
    missions.SaveRecord(1, 500);
    missions.SaveRecord(0, 49);
    // Counted from 1, while SaveRecord counts from 0: 49 does not clear index 0, so the answer is
    // 1. With 50 it is cleared, index 1 was cleared before, and the answer goes straight to 3.
    EXPECT_EQ(missions.GetNowMission(), 1);
    missions.SaveRecord(0, 50);
    EXPECT_EQ(missions.GetNowMission(), 3);
    missions.Records.fill(150000);
    // With all cleared it stays at the last mission, 20, which is not an index for GetMissionInfo.
    EXPECT_EQ(missions.GetNowMission(), 20);
    EXPECT_EQ(missions.GetMissionInfo(20), nullptr);
}

}  // namespace
}  // namespace velmora
