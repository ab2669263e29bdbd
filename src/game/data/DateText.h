// The two forms in which the game writes a moment down. Neither names a time zone: the key or the attribute does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace velmora {

// The date-time text, month first: "02/01/2019 00:00:00". The fraction of a second is dropped.
std::string DateTimeText(UtcTime time);
std::string DateTimeText(LocalTime time);
// For the player to read, in the order of the language: year first in Japanese.
std::string ShownDateTime(LocalTime time);
// These also read "2019-02-01 00:00:0", and either date without a time.
std::optional<UtcTime> ParseUtcTime(std::string_view text);
std::optional<LocalTime> ParseLocalTime(std::string_view text);

// The 17 digits yyyyMMddHHmmssfff as one number, which sorts as the moments do.
std::int64_t TimeStamp(UtcTime time);
std::optional<UtcTime> ParseTimeStamp(std::int64_t stamp);

}  // namespace velmora
