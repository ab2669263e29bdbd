// The login, which runs in the first scene of a launch.
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/data/ConnectLocal.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/DateText.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/TextTools.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/ConnectLambda.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UITerms.h"

namespace velmora {
namespace {

// Older versions kept the date unencrypted, under another key.
std::optional<UtcTime> readLastLogin() {
    std::string text;
    try {
        // A value that is merely absent leads on to the older key below. A store error returns
        // nothing instead, and loadPlayer then treats the save as unreadable rather than trying
        // the older date.
        text = ReadSavedText(SaveKey::kLastLoginDate).value_or("");
    } catch (const StoreError& error) {
        Log::Info("Parse Error:  / {}", error.what());
        return std::nullopt;
    }
    if (text.empty()) text = Prefs::Current().GetText(SaveKey::kLastUtc);

    const std::optional<UtcTime> date = ParseUtcTime(text);
    if (!date) Log::Info("Parse Error: {} / not a date and time", text);
    return date;
}

}  // namespace

// The clock comes first, since the login and its reports take their dates from it. After that a
// launch registers a new player, stops at a data error, or logs in, directly or by way of the
// visitors.
Routine Connect::AutoLogin() {
    co_await checkUtcTimeCoroutine();

    DB& db = DB::instance();
    // An optional without a value equals no string, so an id that can't be read skips registration
    // and ends in ActionDataError. Otherwise a damaged save would be taken for a new player.
    const std::optional<std::string> userId = db.GetUserName();
    if (userId == "") {
        Log::Info("no user information is stored");
        _uic->uiTerms->SetTerms();
        // Registration waits until the terms are closed; nothing is stored for the player before
        // that.
        co_await WaitUntil([this] { return !_uic->uiTerms->Owner().IsActive(); });
        userRegistration();
        db.UntapMenu = true;
    } else if (!userId || !loadPlayer()) {
        ActionDataError();
        co_return;
    } else if (!isSuccessLogin && !db.UserID.empty() && db.IsParkOpen) {
        // loginWithVisitors reports its own success, so the routine returns here rather than
        // announce the login a second time.
        co_return co_await loginWithVisitors();
    }

    // userRegistration may have refused or failed to store, which leaves isSuccessLogin false and
    // leads to ActionFailedLogin.
    if (isSuccessLogin) setGameInfoConst();
    isSuccessLogin ? ActionSuccessLogin() : ActionFailedLogin();
}

// False when there is a save that can't be read. It is then left just as it is.
bool Connect::loadPlayer() {
    const std::optional<UtcTime> lastLogin = readLastLogin();
    if (!lastLogin) return false;
    DB::instance().DateLastLogin = *lastLogin;
    // A failed load is a data error only if a login count is stored, which shows that there was a
    // save. Without one this returns true but leaves isSuccessLogin as it was, and AutoLogin
    // decides on that.
    if (!connectLocal->GetFromZDB()) return !Prefs::Current().Has(SaveKey::kLoginCount);

    // A released park first fetches its visitors, whose EX goes with the new login date.
    if (DB::instance().IsParkOpen) return true;
    connectLocal->UpdateLoginData();
    isSuccessLogin = true;
    return true;
}

// The fetch always ends, also when it fails, so a released park never holds up the login.
Routine Connect::loginWithVisitors() {
    // The flag lives in the coroutine's frame and is captured by reference. That holds because the
    // routine can't get past the wait before the callback has cleared it.
    bool isFetching = true;
    connectDynamoDB->getVisit([&isFetching] { isFetching = false; });
    co_await WaitUntil([&isFetching] { return !isFetching; });

    DB& db = DB::instance();
    db.GetVisitor();
    connectLocal->UpdateLoginData();
    isSuccessLogin = true;
    setGameInfoConst();
    if (db.VisitAddVisitor > 0) _uic->uiMainMenu->SetInfoVisit();
    ActionSuccessLogin();
}

// Run once the login has succeeded. It opens ErrorReport, which drops everything until isReport is
// set, and joins the ignored owners into one text, such as "a,b".
void Connect::setGameInfoConst() {
    isReport = true;
    DB::instance().StrIgnoreVisit = Join(Settings::Current().List("parks.visits_ignored_owners"), ',');
}

void Connect::GetUtcTime(Action actSuccess, Action actFailed) {
    Log::Info("GetUtcTime");
    connectLambda->GetUtcTime(std::move(actSuccess), std::move(actFailed));
}

// The login waits for the server's clock, which falls back on the device's, so it never waits for ever.
Routine Connect::checkUtcTimeCoroutine() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    bool isConnecting = true;
    const Action done = [&isConnecting] {
        isConnecting = false;
        DB& db = DB::instance();
        // In milliseconds, positive when the game's clock is ahead of the device's: five seconds
        // ahead gives 5000.
        db.GapDeviceTime =
            Milliseconds(db.GetUtcTime(true).time_since_epoch() - Time::Local().time_since_epoch()).count();
    };
    // The same action serves both outcomes, because the clock is set either way.
    GetUtcTime(done, done);
    co_await WaitUntil([&isConnecting] { return !isConnecting; });
}

void Connect::ErrorReport(const std::string& cd, const std::string& st, std::string_view md) {
    if (!isReport) return;
    const DB& db = DB::instance();
    const Device& device = Device::Current();
    connectDynamoDB->saveError({.Version = std::to_string(DB::Version),
                                .CreateDate = TimeStamp(db.GetUtcTime(false)),
                                .UserName = db.GetShortUserID(),
                                .UserDisplayName = db.UserDisplayName,
                                .Condition = cd,
                                .StackTrace = st,
                                .GameMode = std::string(md),
                                .Device = device.model,
                                .OS = device.operatingSystem,
                                .LoginCount = db.LoginCount});
}

// ---- Visits ----

void Connect::Visit(int ex) {
    // EX gathers in one cached record per park: 30 and then 20 for the same owner make one visit
    // with 50. The other fields stay as they were at the first call. Another owner's park starts a
    // new record in place of the held one. The addition stops at the limit of an int instead of
    // overflowing.
    DB& db = DB::instance();
    if (db.IsIgnorePark()) return;
    if (visitCache && visitCache->OwnerName == db.CurrentParkOwnerName) {
        visitCache->Ex = SaturatingAdd(visitCache->Ex, ex);
        return;
    }
    visitCache = DDBVisit{.OwnerName = db.CurrentParkOwnerName,
                          .VisitorName = db.UserID,
                          .VisitorDisplayName = db.UserDisplayName,
                          .VisitorWear = db.GetStrWearWithOld(),
                          .VisitorTrick = db.dbTrick->StrTrick,
                          .VisitorParkOpen = db.IsParkOpen ? "True" : "False",
                          .Ex = ex};
}

void Connect::SaveVisit() {
    if (DB::instance().IsIgnorePark() || !visitCache || visitCache->VisitorName.empty()) return;
    // Only a changed total is written: after 50 is saved, another call with 50 does nothing, while
    // 70 writes the full 70 and not the difference. A visit that has earned no EX equals the
    // initial 0 and is not written.
    if (visitCache->Ex == savedVisitEx) return;
    savedVisitEx = visitCache->Ex;
    connectDynamoDB->saveVisit(*visitCache);
}

// The record and the saved EX go together; otherwise a new visit reaching the same EX as the last
// saved one would be taken for already saved.
void Connect::ClearVisitCache() {
    visitCache.reset();
    savedVisitEx = 0;
}

}  // namespace velmora
