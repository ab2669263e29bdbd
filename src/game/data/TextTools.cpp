/*
 * Turns texts into numbers, truth values and lists and back, and converts between UTF-8 and
 * UTF-16. The number readers share parseNumber, which takes the whole trimmed text or nothing. The
 * list readers split at commas and hand the items to ParseInt, so one bad item spoils the list. No
 * state is kept between calls.
 */
#include "game/data/TextTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/core/Utf8.h"

namespace velmora {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails, as does "++5" at its second one.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop` short of `end` means leftovers, as in "12x" or "1.5" read as an int. from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool spells(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

// The answer is a view into the caller's characters and lasts no longer than they do.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator, which is empty for "a," and for an empty text.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, char separator) {
    // A lone char has no terminating null, so the view is given its length.
    return fmt::to_string(fmt::join(pieces, std::string_view(&separator, 1)));
}

bool ConsistsOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == text.npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (spells(Trim(text), "true")) return true;
    if (spells(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FloatText(float value) {
    return fmt::to_string(value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<std::vector<int>> ParseIntList(std::string_view text, std::size_t atLeast) {
    std::vector<int> values;
    // An empty text still yields one empty item, which is no integer, so it answers nothing even
    // when `atLeast` is 0.
    for (const std::string& item : Split(text, ',')) {
        const std::optional<int> value = ParseInt(item);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (values.size() < atLeast) return std::nullopt;
    return values;
}

bool ParseIntListInto(std::string_view text, std::span<int> values) {
    const auto parsed = ParseIntList(text, values.size());
    // Items beyond the span are dropped: "1,0,1,1" read into three places gives 1, 0, 1.
    if (parsed) std::copy_n(parsed->begin(), values.size(), values.begin());
    return parsed.has_value();
}

std::string IntListText(std::span<const int> values) {
    return fmt::to_string(fmt::join(values, ","));
}

std::string ValidUtf8(std::string_view bytes) {
    return EncodeUtf8(DecodeUtf8(bytes));
}

std::u16string ToUtf16(std::string_view text) {
    // utf8to16 throws on malformed input, so the text is made valid first.
    const std::string valid = ValidUtf8(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (isLeadSurrogate(point) && i + 1 < units.size() && isTrailSurrogate(units[i + 1])) {
            // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The increment also steps over the trail unit, which would otherwise be read
            // again as a lone one.
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (isLeadSurrogate(point) || isTrailSurrogate(point)) {
            // A surrogate without its partner is no code point, and utf8::append would throw on
            // it.
            point = kReplacement;
        }
        utf8::append(point, std::back_inserter(text));
    }
    return text;
}

}  // namespace velmora
