/*
 * Copies the player's state between DB's fields and the encrypted store. A load first builds a
 * SavedPlayer, which reads and checks the encrypted keys, and only then lets adopt change DB. The
 * savers store what DB holds at that moment, so callers change DB first. Values that must agree
 * are written in one AllOrNothing or SaveTogether.
 */
#include "game/data/ConnectLocal.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/DateText.h"
#include "game/data/NewPlayer.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"

namespace velmora {
namespace {

int savedInt(std::string_view key, int whenAbsent) {
    return ReadSaved(key, ParseInt).value_or(whenAbsent);
}

template <class Check>
std::string savedText(std::string_view key, Check check, std::string_view whenAbsent = "") {
    return ReadSaved(key, TextIf(check)).value_or(std::string(whenAbsent));
}

// The parsed numbers are thrown away; the text itself goes on, once it is known to hold a list of
// `length`.
auto isListOf(std::size_t length) {
    return [length](std::string_view text) { return ParseIntList(text, length).has_value(); };
}

// Two forms pass, the legacy text and the one that Parse reads; without the first, saves that hold
// it would fail to load.
bool isWearMask(std::string_view text) {
    return WearUnlocks::IsLegacyText(text) || WearUnlocks::Parse(text);
}

std::string savedUserId() {
    const std::optional<std::string> id = DB::instance().GetUserName();
    // GetUserName answers an empty text when no id is stored and nothing when the id is damaged,
    // so only damage throws, and a save without an id can still load.
    if (!id) ThrowDamaged(SaveKey::kUserId, "it is damaged, or the store's settings have changed");
    return *id;
}

// The encrypted part of the save, read and checked whole before any of it is believed. Making one throws StoreError.
struct SavedPlayer {
    std::string userId = savedUserId();
    int ex = savedInt(SaveKey::kEx, 0);
    int freeX = savedInt(SaveKey::kFreeX, 0);
    int chargedX = savedInt(SaveKey::kChargedX, 0);
    int coin = savedInt(SaveKey::kCoin, 0);
    int slots = savedInt(SaveKey::kSlot, 3);
    std::string ranks = savedText(SaveKey::kRankHistory, isListOf(DB::kRankHistoryLength), kEmptyRankHistory);
    std::string wear = ReadSavedText(SaveKey::kWear).value_or("");  // its reader copes with any text
    std::string unlockWear = savedText(SaveKey::kUnlockWear, isWearMask);
    std::string unlockJib = savedText(SaveKey::kUnlockJib, JibUnlocks::Parse, kDefaultUnlockJib);
    // A save without tricks keeps the ones that DB holds at this moment.
    std::string tricks = savedText(SaveKey::kTrick, isListOf(DBTrick::kTrickCount), DB::instance().dbTrick->StrTrick);
};

// Older versions paid coins in smaller amounts, and a remainder could never be spent.
int roundedUpCoins(int coins) {
    if (coins <= 0) return 0;
    const int remainder = coins % DB::kCoinUnit;
    // Were the unit 10, 23 coins would become 30. The saturating sum keeps a value near the top of
    // int from overflowing.
    return remainder == 0 ? coins : SaturatingAdd(coins, DB::kCoinUnit - remainder);
}

void adopt(const SavedPlayer& saved, DB& db) {
    db.UserID = saved.userId;
    db.UserDisplayName = Prefs::Current().GetText(SaveKey::kDisplayName);
    db.LoginCount = ZDatabase::ReadInt(SaveKey::kLoginCount, 0);
    db.CurrentVisitor = ZDatabase::ReadInt(SaveKey::kNumVisitor, 0);
    db.CurrentEx = saved.ex;
    db.CurrentFreeX = saved.freeX;
    db.CurrentChargedX = saved.chargedX;
    db.CurrentCoin = roundedUpCoins(saved.coin);
    db.SlotNum = saved.slots;
    db.CurrentRankHistory = saved.ranks;
    db.SetStrWearTemp(saved.wear, saved.unlockWear);
    db.SetStrJib(saved.unlockJib);
    db.dbTrick->SetTricksByStr(saved.tricks);
    db.dbTrick->SetQueueTrick();
}

}  // namespace

bool ConnectLocal::AllSetZDB() {
    const DB& db = DB::instance();
    return ZDatabase::AllOrNothing([&] {
        ZDatabase::WriteEnc(SaveKey::kFreeX, db.CurrentFreeX);
        ZDatabase::WriteEnc(SaveKey::kChargedX, db.CurrentChargedX);
        ZDatabase::WriteEnc(SaveKey::kCoin, db.CurrentCoin);
        ZDatabase::WriteEnc(SaveKey::kWear, db.StrWear);
        ZDatabase::WriteEnc(SaveKey::kTrick, db.dbTrick->StrTrick);
        ZDatabase::WriteEnc(SaveKey::kUnlockWear, db.StrUnlockWear);
        ZDatabase::WriteEnc(SaveKey::kUnlockJib, db.StrUnlockJib);
        ZDatabase::WriteEnc(SaveKey::kLastLoginDate, DateTimeText(db.GetUtcTime(true)));
        // GetFromZDB looks for this key to tell whether a player is saved, so a new player's state
        // must include it.
        ZDatabase::Write(SaveKey::kLoginCount, db.LoginCount);
        ZDatabase::WriteEnc(SaveKey::kEx, db.CurrentEx);
        ZDatabase::WriteEnc(SaveKey::kRankHistory, db.CurrentRankHistory);
        ZDatabase::Write(SaveKey::kNumVisitor, db.CurrentVisitor);
        ZDatabase::WriteEnc(SaveKey::kSlot, db.SlotNum);
    });
}

bool ConnectLocal::GetFromZDB() {
    // -1 is the answer for a missing number, so a stored 0 still counts as a saved player.
    if (ZDatabase::ReadInt(SaveKey::kLoginCount, -1) == -1) {
        Log::Warning("no player is saved: \"{}\" holds no number", SaveKey::kLoginCount);
        return false;
    }
    try {
        adopt(SavedPlayer(), DB::instance());
        return true;
    } catch (const StoreError& error) {
        Log::Error("the player was not loaded; {}", error.what());
        return false;
    }
}

void ConnectLocal::UpdateLoginData() {
    DB& db = DB::instance();
    db.LoginCount = SaturatingAdd(db.LoginCount, 1);
    // The new date closes the books on the visits, so their EX must be stored with it.
    ZDatabase::SaveTogether([&] {
        const UtcTime login = db.GetUtcTime(true);
        // The stored date only moves forward: a login at or before DateLastLogin leaves it alone,
        // while the count and the EX are still written.
        if (db.DateLastLogin < login) ZDatabase::WriteEnc(SaveKey::kLastLoginDate, DateTimeText(login));
        ZDatabase::Write(SaveKey::kLoginCount, db.LoginCount);
        ZDatabase::WriteEnc(SaveKey::kEx, db.CurrentEx);
    });
}

void ConnectLocal::SaveUnlockWear() {
    DB& db = DB::instance();
    const bool saved = ZDatabase::AllOrNothing([&] {
        ZDatabase::WriteEnc(SaveKey::kUnlockWear, db.StrUnlockWear);
        SaveCoin();
    });
    // Coins go back only if they had fallen: with a PreCoin of 500, a balance of 300 returns to
    // 500, while one at or above 500 stays.
    if (saved || db.CurrentCoin >= db.PreCoin) return;
    db.CurrentCoin = db.PreCoin;
    CallLater("SaveCoin", 0.1f, &ConnectLocal::SaveCoin);
}

// Has no AllOrNothing of its own, so it can take part in a caller's group as well as run alone
// from the delayed call.
void ConnectLocal::SaveCoin() {
    ZDatabase::WriteEnc(SaveKey::kCoin, DB::instance().CurrentCoin);
}

bool ConnectLocal::SaveTrick() {
    const DB& db = DB::instance();
    return ZDatabase::AllOrNothing([&] { ZDatabase::WriteEnc(SaveKey::kTrick, db.dbTrick->StrTrick); });
}

bool ConnectLocal::SaveX() {
    const DB& db = DB::instance();
    return ZDatabase::AllOrNothing([&] {
        ZDatabase::WriteEnc(SaveKey::kChargedX, db.CurrentChargedX);
        ZDatabase::WriteEnc(SaveKey::kFreeX, db.CurrentFreeX);
    });
}

bool ConnectLocal::SaveUnlockJib() {
    const DB& db = DB::instance();
    // Coins and unlock go together, so that a failure can't store the price as paid without the
    // jib, or the jib without the price.
    return ZDatabase::AllOrNothing([&] {
        SaveCoin();
        ZDatabase::WriteEnc(SaveKey::kUnlockJib, db.StrUnlockJib);
    });
}

}  // namespace velmora
