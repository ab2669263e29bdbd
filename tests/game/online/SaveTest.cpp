// The player's progress from one launch to the next, on a sound disk, a broken one and a damaged save.
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "game/PlayerSandbox.h"
#include "game/data/DBJib.h"
#include "game/data/DBMission.h"
#include "game/data/DBTrick.h"
#include "game/data/store/ZDatabase.h"
#include "game/replay/InfoMyVideo.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

DB& db() {
    return DB::instance();
}

// Everything that a second launch should find again.
auto progress() {
    // The tuple holds copies, so a snapshot taken before a restart keeps its values while the DB
    // is loaded anew. A value that should survive a launch has to be listed here to be covered by
    // the tests that compare two snapshots.
    const DB& d = db();
    const DBTrick& tricks = *d.dbTrick;
    // The queue holds pointers, which need not be equal in two launches, so it is compared by
    // trick ids in order.
    std::vector<int> queue;
    for (const TrickInfo* trick : tricks.queueTrickA) queue.push_back(trick->ID);
    return std::tuple(d.UserID, d.UserDisplayName, d.CurrentCoin, d.CurrentFreeX, d.CurrentChargedX, d.CurrentEx,
                      d.SlotNum, d.StrWear, d.SkinItemUnlocks, d.SkinGalaUnlocks, d.StrUnlockJib,
                      d.dbJib->GetStockInfo(59)->Stock, d.CurrentRankHistory, tricks.Tricks, tricks.StrTrick,
                      tricks.TrickExps, queue, d.dbMis->Records, d.ListMyVideo, d.GetParkMove(), d.GetPassword(),
                      d.CountBattle, d.Exed, d.AutoManual, d.NumAsk, d.IsParkReleaseDate());
}

// How many times `work` replaces the save file: each time is a state that a crash could leave.
int countSaves(const Path& folder, const Action& work) {
    // The save file is replaced by moving another file over it, so moves within the folder are
    // what to watch. The watch has to be in place before the work starts. IN_NONBLOCK lets the
    // read return at once if nothing was moved, where it would otherwise wait forever.
    const int watch = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(watch, folder.c_str(), IN_MOVE);
    work();
    alignas(inotify_event) char events[16384];
    const ssize_t size = read(watch, events, sizeof events);
    close(watch);

    int saves = 0;
    // With no events the read gives -1, the loop does not run and the count is 0.
    for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        // IN_MOVE reports the old name and the new name as separate events. Only the one that
        // carries the save file's name adds 1, so a replacement is counted once.
        saves += std::string_view(event->name) == "prefs.json";
        // Events differ in length: a fixed header, then len bytes that hold the name and its
        // padding. Stepping by the header alone would land inside the name.
        at += static_cast<ssize_t>(sizeof *event + event->len);
    }
    return saves;
}

class Save : public testing::Test {
protected:
    // Gives no result of its own; tests look at isSuccessLogin and UserID to see how it went.
    void registerPlayer() { sandbox.GetConnect().userRegistration(); }

    // Reads the stored progress into the DB, and sets the outfit string only once that has
    // succeeded. False means that there is no player to load or that a needed key is unusable.
    bool load() {
        if (!sandbox.Local().GetFromZDB()) return false;
        db().SetStrWear();
        return true;
    }

    // Touches each kind of progress that the snapshot covers, so that a value which is not saved
    // shows up as a difference. Only three of the calls report through succeed, which leaves "+++"
    // in outcomes; the jib purchase has a success action of its own.
    void playAWhile() {
        registerPlayer();
        db().ChangeName("スケーター");
        db().SetPassword("word");
        db().AddEx(20, 10000);
        db().FluctCoin(600, true);
        db().AddX(200, false, succeed, fail);
        db().SkinItemUnlocks[3][5] = db().SkinGalaUnlocks[3][8] = 1;
        db().SaveWear(600, db().StrWear);
        // Changes just the first character of the outfit string, keeping its length and the rest
        // of its form.
        db().SaveWear(0, "1" + db().StrWear.substr(1));
        db().UnlockJibSave(
            59, 15, [] { db().dbJib->BuyJib(59); }, fail);
        db().IncreaseSlot();
        db().dbTrick->GetSaveTrick(20, 30, succeed, fail);
        // Writes straight into the queue in memory; SaveQueueTricks on the next line is what puts
        // it in the save.
        db().dbTrick->queueTrickA[7] = db().dbTrick->GetTrickInfo(20);
        db().dbTrick->SaveQueueTricks();
        db().dbTrick->AddExp(130);
        db().dbMis->SaveRecord(0, 120);
        db().FluctCountBattle();
        db().UpdRankHistory(4);
        sandbox.GetConnect().SaveBattleResult(succeed, fail);
        db().FluctEx();
        db().SetLastRelease();
        db().SetParkMove(3);
        db().SetParkMove(250);
        db().SelectVideoSlot = 1;
        const InfoMyVideo video{.makeDate = "2026-06-15 12:00:0", .detail = "OLLIE - 5-0 GRIND", .customLevel = 3};
        db().SaveVideoInfo(&video);
        db().SetLastGetViews();
        db().SwitchAutoManual(1);
        db().AskReviewReqest();
    }

    PlayerSandbox sandbox;
    // One character for each report, so the string shows both how many there were and in what
    // order. It is not cleared by a restart of the sandbox.
    std::string outcomes;
    const Action succeed = [this] { outcomes += "+"; };
    const Action fail = [this] { outcomes += "-"; };
};

TEST_F(Save, ASecondLaunchFindsWhatThePlayerEarnedAndSpent) {
    // Nothing has been registered yet, so there is nothing to load. This also shows that a later
    // success comes from what this test saved.
    EXPECT_FALSE(load());
    playAWhile();
    EXPECT_EQ(outcomes, "+++");
    const auto before = progress();

    sandbox.Restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(progress(), before);
    // Two equal snapshots could still be wrong in the same way, so a few values are compared with
    // fixed numbers too.
    EXPECT_EQ(std::tuple(db().CurrentCoin, db().CurrentFreeX, db().CurrentChargedX, db().SlotNum),
              std::tuple(300, 0, 115, 4));
    EXPECT_EQ(db().dbTrick->GetScore(20), 550);
    // The calls gave 3 and 250, yet the total is 103 and not 253: the large amount is not counted
    // in full.
    EXPECT_EQ(db().GetParkMove(), 103);
}

TEST_F(Save, RegistrationIsOneSave) {
    // A single replacement means that a crash finds either no player or a complete one, never a
    // half.
    EXPECT_EQ(countSaves(sandbox.Folder(), [&] { registerPlayer(); }), 1);
    EXPECT_TRUE(sandbox.GetConnect().isSuccessLogin && db().IsReplayFirst);
    EXPECT_THAT(db().UserID, MatchesRegex("[a-z0-9]{32}"));
    EXPECT_THAT(sandbox.OnDisk()["DISPLAY_NAME"], MatchesRegex("[A-Z]{4,6}"));
    EXPECT_EQ(sandbox.OnDisk()["LOGIN_COUNT"], "1");
}

TEST_F(Save, ARegistrationThatCannotBeSavedLeavesNoTrace) {
    // A frame goes by first, so that anything it writes is already part of the state to compare
    // with.
    sandbox.RunFrames(1);
    const auto before = sandbox.OnDisk();
    sandbox.BreakDisk();
    registerPlayer();
    EXPECT_FALSE(sandbox.GetConnect().isSuccessLogin);
    EXPECT_EQ(db().UserID, "");

    sandbox.MendDisk();
    // Drops what is in memory, so the comparison sees only what reached the disk. Registering
    // again must then work as on a first launch.
    sandbox.Restart();
    EXPECT_EQ(sandbox.OnDisk(), before);
    registerPlayer();
    EXPECT_TRUE(sandbox.GetConnect().isSuccessLogin);
}

TEST_F(Save, APurchaseIsOneSaveAndAFailedOneCostsNothing) {
    playAWhile();
    // Kept as a list so that the very same purchases run twice: on the broken disk, where each
    // must fail, and later on a sound one.
    const Action purchases[] = {
        [&] { db().PayX(5, true, succeed, fail); },
        [&] { db().AddX(5, true, succeed, fail); },
        [&] { db().UnlockJibSave(64, 10, succeed, fail); },
        [&] { db().dbTrick->GetSaveTrick(2, 50, succeed, fail); },
        [&] { ReportOutcome(db().IncreaseSlot(), succeed, fail); },
    };
    // playAWhile has already left its own reports here.
    outcomes.clear();
    const auto before = progress();
    sandbox.BreakDisk();
    for (const Action& purchase : purchases) purchase();
    // Compared before any restart: a failed purchase must be undone in memory too, not just kept
    // off the disk.
    EXPECT_EQ(progress(), before);
    sandbox.MendDisk();
    db().UnlockJibSave(0, 10, succeed, fail);  // not for sale
    // Five failures from the broken disk and a sixth from the jib that is refused although the
    // disk works.
    EXPECT_EQ(outcomes, "------");

    sandbox.Restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(progress(), before);
    // With one save for each purchase, no crash can leave the price paid without the goods, or the
    // reverse.
    for (const Action& purchase : purchases) EXPECT_EQ(countSaves(sandbox.Folder(), purchase), 1);
    EXPECT_EQ(outcomes, "------+++++");
}

TEST_F(Save, OnABrokenDiskOutfitCoinsComeBackAndARankWaitsForTheNextSave) {
    registerPlayer();
    sandbox.BreakDisk();
    // Marked in memory only, and expected to be gone after the restart, along with the outfit that
    // could not be saved.
    db().SkinItemUnlocks[0][2] = 1;
    db().SaveWear(300, db().StrWear);
    EXPECT_EQ(db().CurrentCoin, 300);
    db().UpdRankHistory(2);
    sandbox.GetConnect().SaveBattleResult(succeed, fail);
    // The failure is reported, but the rank is kept in memory, unlike a purchase.
    EXPECT_EQ(outcomes, "-");

    sandbox.MendDisk();
    // No call below asks for the rank to be saved again: once the disk works, running frames and
    // restarting must be enough to bring it there.
    sandbox.RunSeconds(0.2);
    sandbox.Restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(db().CurrentCoin, 300);
    EXPECT_FALSE(db().IsWearUnlock());
    EXPECT_EQ(db().GetLastRank(), 2);
}

TEST_F(Save, LoadingRoundsCoinsUpAndFillsInAbsentKeys) {
    registerPlayer();
    // These keys may be absent without failing the load. LOGIN_COUNT may not, so it stays.
    for (const char* key : {"SLOT", "EX", "TRICK", "UNLOCK_JIB", "RANK_HISTORY", "WEAR"}) ZDatabase::RemoveField(key);
    // Coins go up to the next multiple of 300: 301 becomes 600, while 600 stays. A negative amount
    // becomes 0. Above INT32_MAX the next multiple would be 2147483700, which does not fit an int,
    // so that value is left alone.
    for (const auto& [stored, loaded] : {std::pair{-50, 0}, {0, 0}, {301, 600}, {600, 600}, {INT32_MAX, INT32_MAX}}) {
        ZDatabase::WriteEnc("COIN", stored);
        ASSERT_TRUE(load());
        EXPECT_EQ(db().CurrentCoin, loaded);
    }
    // The values that stand in for the removed keys: three slots, and a default queue worth 300 in
    // all.
    EXPECT_EQ(db().SlotNum, 3);
    EXPECT_EQ(db().dbTrick->GetTotalScoreQueue(), 300);
}

TEST_F(Save, ALoginIsCountedButItsDateNeverGoesBack) {
    db().UtcMilSec = 2000;
    registerPlayer();
    // Puts the last login at 2 s, so that the clock set below, at 1 s, lies before it.
    db().DateLastLogin = db().GetUtcTime(true);
    db().UtcMilSec = 1000;
    sandbox.Local().UpdateLoginData();
    EXPECT_EQ(ZDatabase::ReadEncString("LAST_LOGIN_DATE"), "01/01/1970 00:00:02");
    db().UtcMilSec = 3000;
    sandbox.Local().UpdateLoginData();
    EXPECT_EQ(ZDatabase::ReadEncString("LAST_LOGIN_DATE"), "01/01/1970 00:00:03");
    // One from the registration and one from each update, including the one made with the clock
    // set back.
    EXPECT_EQ(ZDatabase::ReadInt("LOGIN_COUNT", 0), 3);
}

TEST_F(Save, AWrongPassPhraseLoadsNothingAndWritesNothing) {
    playAWhile();
    const auto before = progress();
    // A restart comes before the saved state is taken, so anything that a launch itself writes is
    // not mistaken for a change made under the wrong pass phrase.
    sandbox.Restart();
    const auto saved = sandbox.OnDisk();

    // The setting holds for this launch; the plain Restart further down goes back to the usual
    // phrase.
    sandbox.Restart({.settings = "store.pass_phrase = 'not the one'"});
    EXPECT_EQ(db().GetUserName(), std::nullopt);
    EXPECT_FALSE(load());
    // Registration has to fail as well: a new player written here would replace one who is merely
    // unreadable.
    registerPlayer();
    EXPECT_FALSE(sandbox.GetConnect().isSuccessLogin);
    EXPECT_EQ(db().UserID, "");

    sandbox.Restart();
    EXPECT_EQ(sandbox.OnDisk(), saved);
    ASSERT_TRUE(load());
    EXPECT_EQ(progress(), before);
}

TEST_F(Save, DamageToOneKeyLosesNoOther) {
    playAWhile();
    sandbox.Restart();
    const auto saved = sandbox.OnDisk();
    // A copy of the stored preferences in their raw form, used to undo each damage; `saved` is the
    // readable form, used to compare.
    const Prefs whole = Prefs::Current();

    // Damage to one of these must stop the load; other keys are allowed to fall back. LOGIN_COUNT
    // has to stay last: the "gone" case below takes all but the last entry as keys that may be
    // absent.
    const std::vector<std::string> neededToLoad{"U",           "COIN",         "FREE_X",     "CHARGED_X",
                                                "EX",          "SLOT",         "WEAR",       "TRICK",
                                                "UNLOCK_WEAR", "RANK_HISTORY", "UNLOCK_JIB", "LOGIN_COUNT"};
    // One way to spoil a stored key. apply changes the current preferences, and stillLoads names
    // the needed keys that this damage does not make fatal: nonsense in WEAR, for one, still
    // loads.
    struct Damage {
        const char* name;
        std::function<void(const std::string& key)> apply;
        std::vector<std::string> stillLoads;
    };
    const Damage damages[] = {
        {"not base64", [](const auto& key) { Prefs::Current().SetText(key, "?!"); }, {}},
        {"bad padding", [](const auto& key) { Prefs::Current().SetText(key, "AAAAAAAAAAAAAAAAAAAAAA=="); }, {}},
        {"empty", [](const auto& key) { Prefs::Current().SetText(key, ""); }, {}},
        {"another type", [](const auto& key) { Prefs::Current().SetFloat(key, 1.5f); }, {}},
        {"nonsense", [](const auto& key) { ZDatabase::WriteEnc(key, "../x"); }, {"WEAR"}},
        {"gone", [](const auto& key) { Prefs::Current().Remove(key); }, {neededToLoad.begin(), neededToLoad.end() - 1}},
    };
    for (const Damage& damage : damages) {
        for (const auto& [key, value] : saved) {
            SCOPED_TRACE(key + ": " + damage.name);
            // Each round starts from undamaged preferences, so just one key is spoilt at a time.
            Prefs::Current() = whole;
            damage.apply(key);
            // Taken before the restart, since the launch may write the key again and hide that it
            // was gone.
            const Prefs damaged = Prefs::Current();
            sandbox.Restart();
            const bool shouldLoad =
                !std::ranges::count(neededToLoad, key) || std::ranges::count(damage.stillLoads, key);
            EXPECT_EQ(load(), shouldLoad);
            // A launch without a usable player goes on to register one, and this must leave the
            // other keys as they were.
            if (!shouldLoad || db().UserID.empty()) registerPlayer();
            // Called only to run the getters on whatever was loaded; the result is dropped.
            progress();

            Prefs::Current().Save();
            auto others = sandbox.OnDisk();
            // The spoilt key may have changed or not, so it is set to its old value and the
            // comparison judges the rest.
            others[key] = value;
            // Without a count the battle window starts afresh, as at a first launch.
            if (key == "COUNT_BATTLE" && !damaged.Has(key)) others["CB_RECOVER"] = saved.at("CB_RECOVER");
            EXPECT_EQ(others, saved);
        }
    }
}

TEST_F(Save, AShortListFailsTheLoadOrFallsBackWithALogLine) {
    playAWhile();
    Prefs::Current().Save();
    const Prefs whole = Prefs::Current();
    const std::pair<const char*, bool> loadsWithout[] = {
        {"UNLOCK_JIB", false}, {"TRICK", false}, {"RANK_HISTORY", false}, {"TRICK_EXP", true}, {"MISSION_RECORD", true},
    };
    for (const auto& [key, loads] : loadsWithout) {
        Prefs::Current() = whole;
        const std::string list = ZDatabase::ReadEncString(key);
        // Cuts the last entry off, comma included, so "1,0,1" would become "1,0": readable, but
        // one short.
        ZDatabase::WriteEnc(key, list.substr(0, list.rfind(',')));
        sandbox.Restart();
        EXPECT_EQ(load(), loads) << key;
        // The player saved four slots. After a failed load the DB still has the default three, so
        // sound keys are not taken over from a save that was refused.
        EXPECT_EQ(db().SlotNum, loads ? 4 : 3) << key;
        // A fallback is logged as a warning and a refused load as an error, and either line has to
        // name the key.
        EXPECT_THAT(sandbox.TakeLog(loads ? LogLevel::Warning : LogLevel::Error), Contains(HasSubstr(key)));
    }
    // Holds the result of the last round, in which MISSION_RECORD was cut, so that pair must stay
    // at the end of the list. The short list is dropped whole, and the record of 120 goes with it.
    EXPECT_THAT(db().dbMis->Records, testing::Each(0));
}

TEST_F(Save, ADamagedVideoRecordSparesTheOthers) {
    // Records are parted by % and fields by @. The first has three fields of eleven, the second is
    // sound, and the third has all eleven but starts with a letter where a number belongs.
    Prefs::Current().SetText("Video", "0@-1@short%2@57@made@OLLIE@3@4@5@6@7@released@8%x@0@@@0@0@0@0@0@@0");
    sandbox.Restart();
    // The text has the release date before the last number, while the struct takes it last.
    const InfoMyVideo sound{2, 57, "made", "OLLIE", 3, 4, 5, 6, 7, 8, "released"};
    EXPECT_THAT(db().ListMyVideo, testing::ElementsAre(sound));
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Warning), Contains(HasSubstr("Video")));
    // Saving writes back what was read, so the two damaged records disappear from the store and
    // the sound one keeps its text.
    db().SaveVideoInfo();
    EXPECT_EQ(Prefs::Current().GetText("Video"), "2@57@made@OLLIE@3@4@5@6@7@released@8");
}

}  // namespace
}  // namespace velmora
