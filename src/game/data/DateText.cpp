/*
 * Turns moments into text or a 17-digit number and back. UTC and local times share one path: a
 * local time is relabelled as UTC with the same count since the epoch, and relabelled again after
 * parsing, so no zone shift ever happens. Printing and scanning both use the classic locale, which
 * keeps the device's settings out of saved texts.
 */
#include "game/data/DateText.h"

#include <locale>
#include <sstream>

#include <date/date.h>

#include "game/data/Language.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

using std::chrono::floor;
using std::chrono::seconds;

constexpr const char* kDateTimeForm = "%m/%d/%Y %H:%M:%S";
constexpr const char* kStampForm = "%Y%m%d%H%M%S";  // and three digits of milliseconds

// Whole seconds go to the formatter because %S would otherwise print the fraction as well.
std::string print(const char* form, UtcTime time) {
    return date::format(std::locale::classic(), form, floor<seconds>(time));
}

std::optional<UtcTime> scan(const char* form, std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    date::sys_seconds time;
    date::from_stream(stream, form, time);
    // The whole text has to be used up. Without the check for the end, a date-only form would
    // accept a text with a time and silently lose it.
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return time;
}

}  // namespace

std::string DateTimeText(UtcTime time) {
    return print(kDateTimeForm, time);
}

std::string DateTimeText(LocalTime time) {
    return DateTimeText(UtcTime(time.time_since_epoch()));
}

std::string ShownDateTime(LocalTime time) {
    return IsJapanese() ? print("%Y/%m/%d %H:%M:%S", UtcTime(time.time_since_epoch())) : DateTimeText(time);
}

std::optional<UtcTime> ParseUtcTime(std::string_view text) {
    for (const char* form : {kDateTimeForm, "%Y-%m-%d %H:%M:%S", "%m/%d/%Y", "%Y-%m-%d"}) {
        if (const auto time = scan(form, Trim(text))) return time;
    }
    return std::nullopt;
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    const auto time = ParseUtcTime(text);
    if (!time) return std::nullopt;
    return LocalTime(time->time_since_epoch());
}

std::int64_t TimeStamp(UtcTime time) {
    // 2019-02-01 00:00:00.250 becomes 20190201000000 * 1000 + 250 = 20190201000000250.
    return ParseLong(print(kStampForm, time)).value_or(0) * 1000 + (time - floor<seconds>(time)).count();
}

std::optional<UtcTime> ParseTimeStamp(std::int64_t stamp) {
    // Exactly 17 digits, so 0 or a plain count of milliseconds since the epoch is refused.
    if (stamp < 0 || std::to_string(stamp).size() != 17) return std::nullopt;
    const auto time = scan(kStampForm, std::to_string(stamp / 1000));
    if (!time) return std::nullopt;
    return *time + std::chrono::milliseconds(stamp % 1000);
}

}  // namespace velmora
