/*
 * Checks the player's data in DB: what outlasts a restart, when the timed windows end, and how
 * outfits, jibs, ranks and bots are read from text. Each test gets a fresh PlayerSandbox, sets
 * fields of the DB singleton or calls it directly, and reads the result there or, where the stored
 * form matters, from ZDatabase and Prefs. The sandbox's clock is moved by hand, so hours pass at
 * once and a limit can be tested to the millisecond. A restart makes DB anew, so what a test
 * expects after one has to come from what was stored.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "game/PlayerSandbox.h"
#include "game/data/DBJib.h"
#include "game/data/DateText.h"
#include "game/data/NewPlayer.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/VisitorInfo.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

class PlayerData : public testing::Test {
protected:
    // Asked for at each use, since Restart makes DB again and a reference kept across it could
    // point at the old one.
    static DB& db() { return DB::instance(); }
    // `stamp` is a UTC time written as digits down to the millisecond: 20260602000000000 is the
    // start of 2 June 2026.
    static VisitorInfo visit(int ex, std::int64_t stamp) { return {"", "", "", "", ex, stamp, false}; }

    // The clock moves before the restart, so the new launch already sees the later time.
    void restartAfter(std::chrono::milliseconds span) {
        sandbox.GetClock().Advance(span);
        sandbox.Restart();
    }

    PlayerSandbox sandbox;
};

TEST_F(PlayerData, TheFirstLaunchWritesItsSettingsAndLaterOnesKeepThem) {
    EXPECT_EQ(ZDatabase::ReadEncString("COUNT_BATTLE"), "0");
    EXPECT_EQ(ZDatabase::ReadEncString("CB_RECOVER"), "02/01/2019 00:00:00");
    for (const char* key : {"Sound", "Bot", "Fps"}) EXPECT_EQ(Prefs::Current().GetText(key), "True");

    // Values unlike those of a first launch, so that a later launch writing its defaults again
    // would show.
    Prefs::Current().SetText("Fps", "False");
    Prefs::Current().SetInt("Multiplayer", -1);
    Prefs::Current().SetInt("ParkOpen", 0);
    sandbox.Restart({.device = {.language = SystemLanguage::Japanese}});
    EXPECT_EQ(db().Lang, "en");
    EXPECT_EQ(Device::Current().targetFrameRate, 30);
    EXPECT_EQ(db().IsAllowMO, -1);
    EXPECT_TRUE(db().IsParkOpen && db().IsSound);
}

TEST_F(PlayerData, TheDailyWindowsLastExactly22Hours) {
    db().FluctEx();
    db().FluctCountBattle();
    restartAfter(1h);
    db().FluctCountBattle();  // only the first battle starts the window

    // 1 + 21 hours make exactly 22, which is still inside both windows; the millisecond below ends
    // them. Had the second battle started the window again, its count would outlast that
    // millisecond.
    restartAfter(21h);
    EXPECT_TRUE(db().Exed);
    EXPECT_EQ(db().CountBattle, 2);
    restartAfter(1ms);
    EXPECT_FALSE(db().Exed);
    EXPECT_EQ(db().CountBattle, 0);
    // The lapsed count is 0 in DB, while the stored one keeps its 2.
    EXPECT_EQ(ZDatabase::ReadEncInt("COUNT_BATTLE", 0), 2);
}

TEST_F(PlayerData, AParkMayBeReleasedAgainAfter24Hours) {
    EXPECT_TRUE(db().IsParkClose() && db().IsParkReleaseDate());
    db().SetLastRelease();
    restartAfter(24h);
    // At exactly 24 hours both answers are no; the release becomes possible one millisecond later,
    // without a restart, so the clock is read at the call.
    EXPECT_FALSE(db().IsParkClose() || db().IsParkReleaseDate());
    sandbox.GetClock().Advance(1ms);
    EXPECT_TRUE(db().IsParkReleaseDate());
}

TEST_F(PlayerData, TheParkListKeepsFor30MinutesOrUntilARelease) {
    EXPECT_TRUE(db().IsTimeUpdateParkList());
    db().SetTimeUpdateParkList(true);
    sandbox.GetClock().Advance(30min);
    EXPECT_FALSE(db().IsTimeUpdateParkList());
    sandbox.GetClock().Advance(1ms);
    EXPECT_TRUE(db().IsTimeUpdateParkList());

    db().SetTimeUpdateParkList(true);
    // The list has just been marked as fresh, so only the release can make it due again.
    db().SetLastRelease();
    EXPECT_TRUE(db().IsTimeUpdateParkList());
}

TEST_F(PlayerData, APopularParksOwnerMayExchangeAgain) {
    db().IsParkOpen = true;
    db().CurrentEx = 501;
    // The limit lies between 90 and 91 visitors: with 91 FluctEx leaves the exchange open and
    // stores no EX_RECOVER, and with one fewer it closes it.
    db().Visitors.assign(91, visit(0, 0));
    db().FluctEx();
    EXPECT_FALSE(db().Exed || Prefs::Current().Has("EX_RECOVER"));
    db().Visitors.pop_back();
    db().FluctEx();
    EXPECT_TRUE(db().Exed);
}

TEST_F(PlayerData, TheServerClockRunsOnFromItsSynchronisation) {
    // Moves Time::Real() on before the synchronisation, so that time since then differs from time
    // since the launch.
    sandbox.RunSeconds(1);
    // 31 January 2019, 23:59:59.250 UTC. Two seconds later it is 00:00:01.250 on 1 February, so
    // the day and the month both turn.
    db().UtcMilSec = 1548979199250;
    db().LastGetRealTime = Time::Real();
    sandbox.RunSeconds(2);
    // With true the call gives the moment of synchronisation itself; the two seconds show in the
    // day and in LastGetViews.
    EXPECT_EQ(TimeStamp(db().GetUtcTime(true)), 20190131235959250);
    EXPECT_EQ(db().GetUtcDay(), 1);
    db().SetLastGetViews();
    sandbox.Restart();
    EXPECT_EQ(db().LastGetViews, 20190201000001250);
}

TEST_F(PlayerData, ExComesFromRidingAndFromVisitsSinceTheLastLogin) {
    EXPECT_EQ(db().AddEx(23, 50000), 10);
    EXPECT_EQ(db().AddEx(3, 1999.9f), 0);
    EXPECT_EQ(db().AddEx(7, 4000), 3);

    ZDatabase::Write("NUM_VISITOR", 4);
    db().DateLastLogin = ParseUtcTime("06/01/2026 10:00:00").value();
    // The first visit is later than the login and the second falls on it to the millisecond, and
    // both count: 20 + 7 = 27. The third is one millisecond too early, and the last stamp is far
    // too small to be a later time.
    db().Visitors = {visit(20, 20260602000000000), visit(7, 20260601100000000), visit(100, 20260601095959999),
                     visit(100, 12345)};
    db().GetVisitor();
    EXPECT_EQ(db().VisitAddEx, 27);
    // 10 + 0 + 3 from riding and 27 from the visits.
    EXPECT_EQ(db().CurrentEx, 40);
    EXPECT_EQ(ZDatabase::ReadInt("NUM_VISITOR", 0), 6);

    // Two visits of the largest int would overflow the sum, which has to stop at INT32_MAX.
    db().Visitors.assign(2, visit(INT32_MAX, 20260602000000000));
    db().GetVisitor();
    EXPECT_EQ(db().CurrentEx, INT32_MAX);
}

// As players keep it, in the oldest form, and as the cloud's items carry it.
TEST_F(PlayerData, TheDefaultOutfitIsKnownInEachForm) {
    EXPECT_TRUE(DB::IsWearDefault(kDefaultWear));
    EXPECT_TRUE(DB::IsWearDefault(kLegacyDefaultWear));
    EXPECT_TRUE(DB::IsWearDefault(db().GetStrWearWithOld()));
    EXPECT_TRUE(DB::IsWearDefault(fmt::format("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,/{}", kDefaultWear)));

    db().StrWear = std::string(kDefaultWear).replace(0, 1, "1");  // a woman in the same clothes
    EXPECT_FALSE(DB::IsWearDefault(db().StrWear));
    EXPECT_FALSE(DB::IsWearDefault(db().GetStrWearWithOld()));
    // A slash with nothing behind it is not the default, even after the legacy default.
    EXPECT_FALSE(DB::IsWearDefault(std::string(kLegacyDefaultWear) + ",/"));
}

TEST_F(PlayerData, TheLegacyOutfitRefundIsNeverNegative) {
    // The refund is the number of ones less 8: eleven give 3, while 7 and 2 would fall below zero
    // and give 0.
    for (const auto& [ones, refunded] : {std::pair{11, 3}, {8, 0}, {7, 0}, {2, 0}}) {
        db().CurrentCoin = 300;
        db().SetStrWearTemp("1,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0", IntListText(std::vector(ones, 1)) + ":0,0");
        EXPECT_EQ(db().SetStrWear(), refunded);
        // Each refund is worth 300 coins, so three of them make 300 + 900 = 1200.
        EXPECT_EQ(ZDatabase::ReadEncInt("COIN", 0), 300 + 300 * refunded);
        EXPECT_EQ(ZDatabase::ReadEncString("WEAR"), kDefaultWear);
        EXPECT_EQ(ZDatabase::ReadEncString("UNLOCK_WEAR"), kDefaultUnlockWear);
        // The outfit has been taken over by now, and -1 tells that apart from a takeover with a
        // refund of 0.
        EXPECT_EQ(db().SetStrWear(), -1);
    }
}

TEST_F(PlayerData, AnOldSaveIsGrantedTheNewerStartingJibs) {
    std::string text(kDefaultUnlockJib);
    const std::size_t place = text.find("70,5,71,2,72,1");
    // replace changes `text` itself. The old and the new pieces are all 14 characters long, so
    // `place` holds for the second replacement too.
    db().SetStrJib(text.replace(place, 14, "70,0,71,1,72,0"));
    EXPECT_EQ(db().StrUnlockJib, kDefaultUnlockJib);
    // The count of 1 for kind 70 stays although a new player has 5: the starting counts are not a
    // minimum for each kind.
    db().SetStrJib(text.replace(place, 14, "70,1,71,3,72,2"));
    EXPECT_EQ(db().StrUnlockJib, text);
    EXPECT_EQ(db().dbJib->GetStockInfo(71)->Remain, 3);
}

TEST_F(PlayerData, AClassThresholdBelongsToTheBetterClass) {
    // Ten first places weigh 55; the oldest place, which weighs 1, makes up the rest of the sum.
    const auto classOfSum = [](int sum) { return DB::GetClass(fmt::format("1,1,1,1,1,1,1,1,1,{}", sum - 54)); };
    // Sum 66 is 54 + 12 and still S, 67 is already A; so each pair of letters is the class at the
    // sum and at one above it.
    const std::pair<int, const char*> lastSumOfClass[] = {{66, "SA"},  {82, "AB"},  {110, "BC"}, {148, "CD"},
                                                          {198, "DE"}, {258, "EF"}, {319, "FG"}};
    for (const auto& [sum, letters] : lastSumOfClass) EXPECT_EQ(classOfSum(sum) + classOfSum(sum + 1), letters);

    EXPECT_EQ(DB::GetClass(db().CurrentRankHistory), "N");
    EXPECT_EQ(DB::GetSumRank(db().CurrentRankHistory), 100);
    db().UpdRankHistory(1);
    EXPECT_EQ(db().CurrentRankHistory, "1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    // 325 is 10 × 1 + 45 × 7: the newest place weighs 10, and the nine empty ones, 45 together,
    // count as 7 each.
    EXPECT_EQ(DB::GetSumRankRatio(db().CurrentRankHistory), 325.f / 55);
    // A place that is missing or not a number counts like an empty one.
    EXPECT_EQ(DB::GetSumRankRatio("1,x"), 325.f / 55);
}

TEST_F(PlayerData, ABotStockIsTakenWholeOrNotAtAll) {
    std::vector<std::string> records;
    for (int i = 0; i < 9; ++i) records.push_back(fmt::format("id{};Bo-b;0,1;1,0;{}", i, i == 8 ? "" : "A"));
    const std::string text = Join(records, '/');
    db().SetBotStockByStr(text);
    // An empty text, a tenth record that repeats id0, a record of two fields and one of six. Three
    // of them hold good records as well, yet none may change the stock.
    for (const std::string& bad : {std::string(), text + "/" + records[0], "a;b/" + text, "x;" + text}) {
        db().SetBotStockByStr(bad);
    }
    // The last record came without a class and is given back with "N".
    EXPECT_EQ(db().GetStrBotStock(), text + "N");
    EXPECT_EQ(db().GetBot("id3"), BotInfo("id3", "Bo-b", "0,1", "1,0", "A"));
    EXPECT_EQ(db().GetBot("stranger").Class, "G");
}

TEST_F(PlayerData, FilesAreNamedAfterThePlayer) {
    db().UserID = "abcdefghijklmnop";
    db().SelectVideoSlot = 2;
    // -1 stands for the selected slot, 2. The user's id is cut to ten characters here and in the
    // video names, but the park's file below has it whole.
    EXPECT_EQ(db().GetReplayJsonPath(-1), sandbox.Folder() / "rep_2-abcdefghij.json");
    EXPECT_EQ(db().GetVideoName(true, 57), "v_abcdefghij_57.jpg");
    EXPECT_EQ(db().GetVideoName(false, 57), "vj_abcdefghij_57.json");
    EXPECT_THROW(db().GetParkJsonBytes(), FileError);
    // The three bytes before the braces are the UTF-8 byte order mark, which must not reach the
    // reader.
    ReplaceFile(sandbox.Folder() / "pj_abcdefghijklmnop.json", "\xEF\xBB\xBF{}");
    EXPECT_EQ(db().GetParkJsonBytes(), "{}");
}

TEST_F(PlayerData, TheScreensShapeIsJudgedWhenItsWidthChanges) {
    const auto shapeAt = [](int width, int height) {
        Device::Current().screenWidth = width;
        Device::Current().screenHeight = height;
        db().CheckScreenRatio();
        return std::tuple(db().IsWide, db().IsPad, db().WideMargin);
    };
    EXPECT_EQ(shapeAt(1400, 1000), std::tuple(false, false, 0));
    // This shape is far wider than the last, but the width has changed by only one pixel, so the
    // old judgement stands; 1402 is two away from 1400 and is judged.
    EXPECT_EQ(shapeAt(1401, 500), std::tuple(false, false, 0));
    EXPECT_EQ(shapeAt(1402, 701), std::tuple(true, false, 150));
    EXPECT_EQ(shapeAt(1024, 768), std::tuple(false, true, 150));
}

TEST_F(PlayerData, SpawnPointsLieAroundTheParkOrInTheArena) {
    // A copy of the source, so it gives in advance the values that DB will draw. Calls in a braced
    // list run from left to right, which fixes their order.
    RandomSource same = Launch::Current().random;
    const float draws[] = {same.Value(), same.Value(), same.Value(), same.Value()};
    EXPECT_EQ(db().GetRandomPosition(100, -20), Vec3(draws[0] * 100 - 50 + 100, 16, draws[1] * 100 - 50 - 20));
    db().gameMode = DB::GameMode::BATTLE;
    // In the arena the arguments are ignored: the point lies within 30 of the origin, not within
    // 50 of the given place.
    EXPECT_EQ(db().GetRandomPosition(100, -20), Vec3(draws[2] * 60 - 30, 8, draws[3] * 60 - 30));
}

}  // namespace
}  // namespace velmora
