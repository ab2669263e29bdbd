// Connect: registration and the local saves.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/data/ConnectLocal.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/SaveKeys.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/Connect.h"

namespace velmora {

// Creates a player only where neither a user id nor a login count is stored, so a save that merely
// failed to load is not overwritten. When it refuses, or the store fails, isSuccessLogin stays
// unset and AutoLogin reports a failed login.
void Connect::userRegistration() {
    constexpr int kUserIdLength = 32;
    constexpr int kShortestName = 4;  // letters; up to two more

    DB& db = DB::instance();
    if (Prefs::Current().Has(SaveKey::kUserId) || Prefs::Current().Has(SaveKey::kLoginCount)) {
        return Log::Error("not registering a new player over the saved one");
    }

    // A user id without the rest would be a player who can neither log in nor register again.
    const bool stored = ZDatabase::AllOrNothing([&] {
        db.SetUserName(GenRandomString(kUserIdLength, false));
        // The rounded draw adds 0, 1 or 2 letters. Five letters come up about twice as often as
        // four or six, since 0.5 to 1.5 all rounds to 1.
        db.UserDisplayName = GenRandomString(kShortestName + RoundToInt(Random::Range(0.f, 2.f)), true);
        ChangeDisplayName();
        connectLocal->AllSetZDB();
    });
    // The id and name were set in memory before the write, so they are cleared again to match a
    // store that kept nothing.
    if (!stored) {
        db.UserID.clear();
        db.UserDisplayName.clear();
        return;
    }

    db.IsReplayFirst = true;
    db.dbTrick->SetQueueTrick();
    isSuccessLogin = true;
}

// Scales each draw to an index: with 26 characters, 0.5 picks index 13, and 1 would give 26, which
// is held to 25. A length of zero or less gives an empty text.
std::string Connect::GenRandomString(int strLength, bool isNoNumber) {
    const std::string_view alphabet = isNoNumber ? kCapitals : kLettersAndDigits;
    std::string text;
    for (int i = 0; i < strLength; ++i) {
        const auto index = static_cast<std::size_t>(Random::Value() * static_cast<float>(alphabet.size()));
        text += alphabet[std::min(index, alphabet.size() - 1)];  // the draw can be exactly 1
    }
    return text;
}

// Stores the name that DB already holds, so the caller must set UserDisplayName first. The result
// is true in every case and says nothing about the write.
bool Connect::ChangeDisplayName() {
    Prefs::Current().SetText(SaveKey::kDisplayName, DB::instance().UserDisplayName);
    return true;
}

void Connect::SaveUnlockWear() {
    connectLocal->SaveUnlockWear();
}

void Connect::SaveCoin() {
    connectLocal->SaveCoin();
}

void Connect::SaveSlot() {
    ZDatabase::WriteEnc(SaveKey::kSlot, DB::instance().SlotNum);
}

// This and the savers below finish the local write first and hand its result to ReportOutcome
// along with both actions. SaveSlot above has no actions and ignores the result.
void Connect::SaveTrick(const Action& actSuccess, const Action& actFailed) {
    ReportOutcome(connectLocal->SaveTrick(), actSuccess, actFailed);
}

void Connect::SaveX(const Action& actSuccess, const Action& actFailed) {
    ReportOutcome(connectLocal->SaveX(), actSuccess, actFailed);
}

void Connect::SaveUnlockJib(const Action& actSuccess, const Action& actFailed) {
    ReportOutcome(connectLocal->SaveUnlockJib(), actSuccess, actFailed);
}

void Connect::SaveBattleResult(const Action& actSuccess, const Action& actFailed) {
    ReportOutcome(ZDatabase::WriteEnc(SaveKey::kRankHistory, DB::instance().CurrentRankHistory), actSuccess, actFailed);
}

}  // namespace velmora
