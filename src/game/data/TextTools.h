// Texts as the game stores and sends them. Nothing here depends on the device's locale, and bad input never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// ---- Pieces ----

// Without the white space at either end.
std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, char separator);
// Whether every character is one of `allowed`.
bool ConsistsOf(std::string_view text, std::string_view allowed);

// ---- Numbers and truth values ----

// White space around the number and one leading sign are allowed. Nothing when it is out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The shortest text that reads back as the same float: "1.5", "-2".
std::string FloatText(float value);
std::string BoolText(bool value);

// "3,-1,0". Nothing when an item is no integer or there are fewer than `atLeast`.
std::optional<std::vector<int>> ParseIntList(std::string_view text, std::size_t atLeast = 1);
// Fills `values` from the first items. False, with nothing changed, where ParseIntList would answer nothing.
bool ParseIntListInto(std::string_view text, std::span<int> values);
std::string IntListText(std::span<const int> values);

// ---- Encodings ----

// Texts are UTF-8 everywhere else. In all three, what is not valid becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace velmora
