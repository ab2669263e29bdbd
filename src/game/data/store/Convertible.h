// The generic conversions: a value whose type is known only at run time, to bool, a number, std::string or UtcTime.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "game/data/DateText.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZConversionExtensions.h"

namespace velmora::ZConversionExtensions {

// Its first alternative is the absent value.
using Convertible = std::variant<std::monostate, bool, std::int64_t, double, std::string, UtcTime>;

// There is no conversion between the two types, or the value is absent.
struct InvalidCast : std::invalid_argument {
    InvalidCast() : std::invalid_argument("the value can't be converted to that type") {}
};

// One overload for each type that a Convertible can hold.
template <class T>
struct ConverterTo {
    T operator()(std::monostate) const {
        if constexpr (kIsText) return "";
        throw InvalidCast();
    }

    T operator()(UtcTime time) const {
        if constexpr (kIsText) return DateTimeText(time);
        if constexpr (kIsTime) return time;
        throw InvalidCast();
    }

    T operator()(bool value) const {
        if constexpr (kIsText) return BoolText(value);
        return (*this)(std::int64_t{value});
    }

    T operator()(std::int64_t number) const { return fromNumber(number); }
    T operator()(double number) const { return fromNumber(number); }

    T operator()(const std::string& text) const {
        if constexpr (kIsText) return text;
        if constexpr (kIsTime) return parsed(ToDateTimeNull(text));
        if constexpr (std::same_as<T, bool>) return parsed(ToBoolNull(text));
        if constexpr (std::integral<T>) return fromNumber(parsed(ToLongNull(text)));
        return fromNumber(parsed(ToDoubleNullable(text)));
    }

private:
    static constexpr bool kIsText = std::same_as<T, std::string>;
    static constexpr bool kIsTime = std::same_as<T, UtcTime>;

    template <class Value>
    static Value parsed(const std::optional<Value>& value) {
        if (!value) throw FormatError("the text is not in the form of that type");
        return *value;
    }

    template <class Number>
    static T fromNumber(Number number) {
        if constexpr (kIsText) {
            return fmt::to_string(number);
        } else if constexpr (kIsTime) {
            throw InvalidCast();
        } else if constexpr (std::same_as<T, bool>) {
            return number != 0;
        } else {
            const Decimal value = std::integral<T> ? std::nearbyint(Decimal(number)) : number;  // halves to even
            if (value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max()) return T(value);
            throw std::overflow_error("the value is out of that type's range");
        }
    }
};

// Throws InvalidCast, FormatError or std::overflow_error.
template <class T>
T To(const Convertible& obj) {
    return std::visit(ConverterTo<T>(), obj);
}

// The rest forgive an InvalidCast only. Those with `newObj` answer whether the conversion was made.

template <class T>
std::optional<T> ToOrNull(const Convertible& obj) {
    try {
        return To<T>(obj);
    } catch (const InvalidCast&) {
        return std::nullopt;
    }
}

template <class T>
bool ToOrNull(const Convertible& obj, std::optional<T>& newObj) {
    newObj = ToOrNull<T>(obj);
    return newObj.has_value();
}

template <class T>
T ToOrOther(const Convertible& obj, const T& other) {
    return ToOrNull<T>(obj).value_or(other);
}

template <class T>
bool ToOrOther(const Convertible& obj, T& newObj, const T& other) {
    const std::optional<T> converted = ToOrNull<T>(obj);
    newObj = converted.value_or(other);
    return converted.has_value();
}

template <class T>
T ToOrDefault(const Convertible& obj) {
    return ToOrOther(obj, T());
}

template <class T>
bool ToOrDefault(const Convertible& obj, T& newObj) {
    return ToOrOther(obj, newObj, T());
}

}  // namespace velmora::ZConversionExtensions
