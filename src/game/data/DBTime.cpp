// DB: the server clock, and the windows on the device's local clock that ration exchanges, battles and releases.
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/VisitorInfo.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// "Once a day", with some slack for a player who comes back a little earlier.
constexpr auto kDailyWindow = 22h;
constexpr auto kReleaseWindow = 24h;
constexpr auto kParkListWindow = 30min;

std::optional<LocalTime> readStamp(std::string_view key) {
    return ReadSavedOrWarn(key, ParseLocalTime);
}

// The text has no fraction of a second, so the stored moment can lie up to a second before the
// real one.
void stampNow(std::string_view key) {
    ZDatabase::WriteEnc(key, DateTimeText(Time::Local()));
}

// Negative once the window is over; its last instant still belongs to it.
std::chrono::duration<double, std::ratio<60>> minutesLeft(LocalTime start, std::chrono::minutes window) {
    // With a start at 10:00 and a window of 30 minutes, 10:20 gives 10 and 10:45 gives -15.
    return start + window - Time::Local();
}

// A stamp of 08:00 holds until 06:00 the next morning, that instant included. Without a readable
// stamp there is no window, so the answer is false.
bool isInDailyWindow(std::string_view stampKey) {
    const std::optional<LocalTime> start = readStamp(stampKey);
    return start && minutesLeft(*start, kDailyWindow) >= 0min;
}

}  // namespace

// The daily windows are judged once, at the launch.
void DB::loadWindows() {
    Exed = isInDailyWindow(SaveKey::kExRecover);

    // Without a saved counter, a zero and a long-past stamp are written together, so that the
    // reads below find both keys.
    if (!Prefs::Current().Has(SaveKey::kCountBattle)) {
        ZDatabase::SaveTogether([] {
            ZDatabase::WriteEnc(SaveKey::kCountBattle, 0);
            ZDatabase::WriteEnc(SaveKey::kBattleRecover, "02/01/2019 00:00:00");
        });
    }
    const int battles = ReadSavedOrWarn(SaveKey::kCountBattle, ParseInt).value_or(0);
    // The count means something only within the window that its first battle opened. Outside it
    // the field starts from 0, while the saved number stays until the next battle overwrites it. A
    // negative saved number also reads as 0.
    CountBattle = battles > 0 && isInDailyWindow(SaveKey::kBattleRecover) ? battles : 0;
}

// Adds the seconds passed since the last sync to the server's milliseconds: 12.5 s later means
// 12,500 ms more. With isLoginTime the result is the moment of the sync itself.
UtcTime DB::GetUtcTime(bool isLoginTime) const {
    const double sinceSync = isLoginTime ? 0 : Time::Real() - LastGetRealTime;
    const std::chrono::duration<double, std::milli> sinceEpoch(UtcMilSec + sinceSync * 1000);
    return UNIX_EPOCH + std::chrono::round<std::chrono::milliseconds>(sinceEpoch);
}

// The day of the month in UTC, 1 to 31, so equal results can come from different months.
int DB::GetUtcDay() const {
    const std::chrono::year_month_day date = std::chrono::floor<std::chrono::days>(GetUtcTime(false));
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

void DB::SetLastGetViews() {
    LastGetViews = TimeStamp(GetUtcTime(false));
    Prefs::Current().SetText(SaveKey::kLastGetViews, std::to_string(LastGetViews));
}

void DB::FluctEx() {
    // A popular park earns EX faster than one exchange a day could spend it.
    const bool ownsPopularPark = IsParkOpen && Visitors.size() > 90 && CurrentEx > 500;
    if (ownsPopularPark) return;
    Exed = true;
    stampNow(SaveKey::kExRecover);
}

void DB::FluctCountBattle() {
    CountBattle = SaturatingAdd(CountBattle, 1);
    ZDatabase::SaveTogether([&] {
        ZDatabase::WriteEnc(SaveKey::kCountBattle, CountBattle);
        // Only the first battle of a series sets the stamp. Later ones do not prolong the window,
        // and the next count of 1 comes after loadWindows has put the counter back to 0.
        if (CountBattle == 1) stampNow(SaveKey::kBattleRecover);
    });
}

// True only after more than 24 hours; at exactly 24 the answer is still false. Without a readable
// stamp a release is allowed.
bool DB::IsParkReleaseDate() const {
    const std::optional<LocalTime> released = readStamp(SaveKey::kLastRelease);
    if (!released) return true;
    const auto left = minutesLeft(*released, kReleaseWindow);
    Log::Info("{} : {:.1f} min", DateTimeText(*released), left.count());
    return left < 0min;
}

void DB::SetLastRelease() {
    stampNow(SaveKey::kLastRelease);
    // Forgetting the last update makes the next IsTimeUpdateParkList true, without waiting out the
    // half hour.
    ResetUpdateParkListTime();
}

// Only the key's presence counts here, unlike in IsParkReleaseDate, which needs a readable date.
bool DB::IsParkClose() const {
    return !Prefs::Current().Has(SaveKey::kLastRelease);
}

bool DB::IsTimeUpdateParkList() const {
    // The lowest time marks a list that is due at once. It must not reach the subtraction below,
    // which would leave the clock's range.
    if (dateLastUpdateParkList == LocalTime::min()) return true;
    const auto left = minutesLeft(dateLastUpdateParkList, kParkListWindow);
    Log::Info("spanDay.TotalMinutes: {:.1f}", left.count());
    return left < 0min;
}

// A failed update stores the mark instead of the time, so the next check may try again
// immediately.
void DB::SetTimeUpdateParkList(bool isSuccess) {
    dateLastUpdateParkList = isSuccess ? Time::Local() : LocalTime::min();
}

void DB::ResetUpdateParkListTime() {
    SetTimeUpdateParkList(false);
}

}  // namespace velmora
