/*
 * Asks the cloud for the current time and sets the game's clock from the answer, falling back on
 * the device's clock. A reply passes through ReadUtcMilliseconds, which yields nothing unless the
 * text has the expected shape. The result goes to DB's shared clock fields, and only then does the
 * caller's success or failure action run, so either action can already read the new time.
 */
#include "game/online/ConnectLambda.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/online/GameCloud.h"

namespace velmora {
namespace {

// Stores the time together with the Time::Real() at which it was set. The seconds are rounded
// down: 1,700,000,000,999 ms gives 1,700,000,000 s.
void setClock(double utcMilliseconds) {
    DB& db = DB::instance();
    db.UtcMilSec = utcMilliseconds;
    db.UtcSec = std::floor(utcMilliseconds / 1000);
    db.LastGetRealTime = Time::Real();
}

void setDeviceClock() {
    setClock(std::chrono::duration<double, std::milli>(Time::Utc() - DB::UNIX_EPOCH).count());
}

}  // namespace

// Works by position, not by member name. With {"a":200,"b":"1700000000000"} the braces go, the
// text after the first comma is "b":"1700000000000", the part after its colon is the quoted
// number, and without quotes it reads as 1.7e12.
std::optional<double> ConnectLambda::ReadUtcMilliseconds(std::string_view reply) {
    std::string flat;
    for (const char c : reply) {
        if (c != '{' && c != '}') flat += c;
    }
    const std::size_t firstComma = flat.find(',');
    if (firstComma == std::string::npos) return std::nullopt;
    const std::string_view second = std::string_view(flat).substr(firstComma + 1);
    const std::string_view member = second.substr(0, second.find(','));
    const std::size_t colon = member.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // The value ends at a further colon or, if there is none, at the end of the member: npos then
    // makes the count huge, and substr cuts it to what is left.
    std::string_view value = member.substr(colon + 1, member.find(':', colon + 1) - colon - 1);
    if (value.size() <= 10) return std::nullopt;

    std::string digits;
    for (const char c : value) {
        if (c != '"') digits += c;
    }
    // A reply written with blanks around its colons and commas is read as well.
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks only, find_first_not_of gives npos, which min turns into the full length,
    // so everything is erased. In the next line npos + 1 wraps to 0, and from_chars then refuses
    // the empty text.
    digits.erase(0, std::min(digits.find_first_not_of(kBlanks), digits.size()));
    digits.erase(std::min(digits.find_last_not_of(kBlanks) + 1, digits.size()));
    double milliseconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), milliseconds);
    // The whole text must be a number, so trailing characters are refused. from_chars also accepts
    // "inf" and "nan", hence the test for a finite value.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(milliseconds)) {
        return std::nullopt;
    }
    return milliseconds;
}

void ConnectLambda::GetUtcTime(Action actSuccess, Action actFailed) {
    GameCloud().Invoke("getUtcTime", "", WhileAlive([actSuccess, actFailed](CloudResult<std::string> reply) {
                           std::optional<double> milliseconds;
                           if (!reply) {
                               Log::Warning("the server's time could not be asked: {} {}", reply.error.code,
                                            reply.error.message);
                           } else if (!(milliseconds = ReadUtcMilliseconds(*reply.value))) {
                               Log::Warning("the server's time does not read: {}", reply.value->substr(0, 200));
                           }
                           // The clock is set before either action runs: the login's action works
                           // out GapDeviceTime from it.
                           milliseconds ? setClock(*milliseconds) : setDeviceClock();
                           milliseconds ? actSuccess() : actFailed();
                           DB::instance().LastGetRealTime = Time::Real();
                       }));
}

}  // namespace velmora
