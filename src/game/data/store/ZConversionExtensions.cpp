/*
 * Turns stored text into values and back, and bytes into base64 and back. The functions that
 * return an optional do the parsing, and those with a default call them and fill in the default
 * when nothing came out. Real numbers first lose their group separators, then go to the parser.
 * ToStoredText writes NaN and the infinities in the spellings that toReal looks for, so they
 * survive the round trip.
 */
#include "game/data/store/ZConversionExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "game/data/DateText.h"
#include "game/data/TextTools.h"

namespace velmora::ZConversionExtensions {
namespace {

// A group separator may follow any digit of the whole part.
std::string withoutGroupSeparators(Text value) {
    std::string text;
    bool inWholePart = true;
    for (const char c : Trim(value)) {
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        const bool followsDigit = !text.empty() && text.back() >= '0' && text.back() <= '9';
        // A comma is dropped only before any point or exponent, and only when the last kept
        // character is a digit. "1,234.5" becomes "1234.5" and "1,,2" becomes "12", but ",5" and
        // "1.2,3" keep their comma for the parser to judge.
        if (c != ',' || !inWholePart || !followsDigit) text += c;
    }
    return text;
}

template <class Real>
std::optional<Real> toReal(Text value, std::optional<Real> (*parse)(Text)) {
    const std::string text = withoutGroupSeparators(value);
    // The match is exact, case included, but surrounding space is already trimmed.
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<Real>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<Real>::infinity();
    return parse(text);
}

}  // namespace

std::optional<int> ToIntNull(Text value) {
    return ParseInt(value);
}

std::optional<std::int64_t> ToLongNull(Text value) {
    return ParseLong(value);
}

std::optional<float> ToFloatNull(Text value) {
    return toReal(value, ParseFloat);
}

std::optional<double> ToDoubleNullable(Text value) {
    return toReal(value, ParseDouble);
}

std::optional<Decimal> ToDecimalNull(Text value) {
    std::string digits = withoutGroupSeparators(value);
    const std::size_t sign = digits.find_first_of("+-");
    const bool negative = sign != digits.npos && digits[sign] == '-';
    // Only a sign at either end is taken off: "5-" becomes "5" and is negated below. In "-5-" the
    // second sign remains, and the next check refuses it.
    if (sign != digits.npos && (sign == 0 || sign + 1 == digits.size())) digits.erase(sign, 1);
    // from_chars would also accept "inf", "nan" and an exponent, so they are kept out here.
    if (!ConsistsOf(digits, "0123456789.")) return std::nullopt;

    Decimal size = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, size);
    // from_chars stops at the first character that doesn't fit, so "1.2.3" leaves a rest and is
    // refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return negative ? -size : size;
}

std::optional<bool> ToBoolNull(Text value) {
    return ParseBool(value);
}

std::optional<UtcTime> ToDateTimeNull(Text value) {
    return ParseUtcTime(value);
}

std::optional<Guid> ToGuid(Text gString) {
    return Guid::Parse(gString);
}

int ToInt(Text value, int defaultValue) {
    return ToIntNull(value).value_or(defaultValue);
}

std::int64_t ToLong(Text value, std::int64_t defaultValue) {
    return ToLongNull(value).value_or(defaultValue);
}

float ToFloat(Text value, float defaultValue) {
    return ToFloatNull(value).value_or(defaultValue);
}

double ToDouble(Text value, double defaultValue) {
    return ToDoubleNullable(value).value_or(defaultValue);
}

Decimal ToDecimal(Text value, Decimal defaultValue) {
    return ToDecimalNull(value).value_or(defaultValue);
}

bool ToBool(Text value, bool defaultValue) {
    return ToBoolNull(value).value_or(defaultValue);
}

UtcTime ToDateTime(Text value, UtcTime defaultValue) {
    return ToDateTimeNull(value).value_or(defaultValue);
}

float ToFloat(int value) {
    return static_cast<float>(value);
}

Decimal ToDecimal(int value) {
    return value;
}

char16_t ToChar(int value) {
    if (value < 0 || value > 0xFFFF) throw std::overflow_error("the number is no UTF-16 code unit");
    return static_cast<char16_t>(value);
}

int ToInt(std::uint8_t value) {
    return value;
}

std::int64_t ToLong(std::uint8_t value) {
    return value;
}

double ToDouble(std::uint8_t value) {
    return value;
}

std::string ToStoredText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven digits don't always identify a float, so a value may read back as a close neighbour.
    return fmt::format("{:.7G}", value);
}

std::string ToBase64(const Bytes& data) {
    // Each group of up to three bytes takes four characters, and the encoder adds a closing NUL.
    // Five bytes need 8 + 1. The returned length leaves out the NUL, so the resize cuts it off.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
    return AsText(text);
}

Bytes FromBase64(Text data) {
    std::string text(data);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (text.empty()) return {};

    // The library's decoder takes padding anywhere, and counts it as data.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Only the one or two "=" at the very end count as padding. "Q===" leaves "Q=" as digits and
    // is refused.
    const Text digits(text.data(), text.size() - padding);
    if (text.size() % 4 != 0 ||
        !ConsistsOf(digits, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")) {
        throw FormatError("the text is not base64");
    }
    // The decoder writes three bytes for every four characters, with zeros for the padding. "QUI="
    // fills three bytes, and the last is then cut off to leave two.
    Bytes bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace velmora::ZConversionExtensions
