// Conversions between stored text and values, in the invariant culture. One from text never throws: bad input gives
// the caller's default, or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "game/data/store/Bytes.h"
#include "game/data/store/Guid.h"
#include "game/data/store/StoreError.h"

namespace velmora::ZConversionExtensions {

using Decimal = long double;
using Text = std::string_view;

// ---- Text to a value, or nothing ----

std::optional<int> ToIntNull(Text value);
std::optional<std::int64_t> ToLongNull(Text value);
// These three allow "," between the digits. A decimal may have its sign behind it, but has no exponent.
std::optional<float> ToFloatNull(Text value);
std::optional<double> ToDoubleNullable(Text value);
std::optional<Decimal> ToDecimalNull(Text value);
// The words True and False only.
std::optional<bool> ToBoolNull(Text value);
std::optional<UtcTime> ToDateTimeNull(Text value);
std::optional<Guid> ToGuid(Text gString);

inline constexpr auto& ToIntNullable = ToIntNull;
inline constexpr auto& ToDecimalNullable = ToDecimalNull;

// ---- Text to a value, or the default ----

int ToInt(Text value, int defaultValue);
std::int64_t ToLong(Text value, std::int64_t defaultValue);
float ToFloat(Text value, float defaultValue);
double ToDouble(Text value, double defaultValue);
Decimal ToDecimal(Text value, Decimal defaultValue);
bool ToBool(Text value, bool defaultValue);
UtcTime ToDateTime(Text value, UtcTime defaultValue);

// ---- Numbers and bytes ----

float ToFloat(int value);
Decimal ToDecimal(int value);
// Throws std::overflow_error outside 0..65535.
char16_t ToChar(int value);
int ToInt(std::uint8_t value);
std::int64_t ToLong(std::uint8_t value);
double ToDouble(std::uint8_t value);

// The stored form of a float, with at most seven significant digits: "1.5", "1.234568E+07".
std::string ToStoredText(float value);

std::string ToBase64(const Bytes& data);
// Skips white space. Throws FormatError.
Bytes FromBase64(Text data);

}  // namespace velmora::ZConversionExtensions
