/*
 * Reads TOML text into a flat map from dotted keys to typed values, then lays further texts over
 * it. Defaults() takes its file as it stands, which fixes the known keys and their types; each
 * later override is checked against that map and replaces values in it. Every failure found here
 * becomes a SettingsError that names the origin, the key or the position, but not the value.
 */
#include "engine/core/Settings.h"

#include <array>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/core/Launch.h"

namespace velmora {
namespace {

// In the order of Settings::Value.
constexpr std::array kTypeNames{"a text", "a whole number", "a number", "true or false", "a list of texts"};

std::string readRequired(const Path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw SettingsError(fmt::format("there is no settings file {}", file.string()));
    return std::move(*text);
}

Settings::Value toValue(const toml::node& node, std::string_view key, std::string_view origin) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* whole = node.as_integer()) return whole->get();
    if (const auto* number = node.as_floating_point()) return number->get();
    if (const auto* flag = node.as_boolean()) return flag->get();

    const toml::array* array = node.as_array();
    // An empty array is tested for by itself because is_homogeneous() answers false for one.
    // Dates, mixed arrays and arrays of numbers end here.
    if (!array || !(array->empty() || array->is_homogeneous<std::string>())) {
        throw SettingsError(fmt::format("{}: setting {} has a kind of value that no setting takes", origin, key));
    }
    std::vector<std::string> list;
    for (const toml::node& item : *array) list.push_back(item.as_string()->get());
    return list;
}

// Nested tables turn into dotted keys: `backend` inside `[cloud]` is stored as "cloud.backend". A
// table with nothing in it leaves no key.
void flatten(const toml::table& table, const std::string& prefix, std::string_view origin, Settings::Values& into) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* inner = node.as_table()) {
            flatten(*inner, key + ".", origin, into);
        } else {
            into[key] = toValue(node, key, origin);
        }
    }
}

Settings::Values parse(std::string_view text, std::string_view origin) {
    Settings::Values values;
    try {
        flatten(toml::parse(text), "", origin, values);
    } catch (const toml::parse_error& error) {
        // The parser's own description quotes the input, which may be a secret.
        const toml::source_position at = error.source().begin;
        throw SettingsError(fmt::format("{}: not valid TOML at line {}, column {}", origin, at.line, at.column));
    }
    return values;
}

}  // namespace

const Settings& Settings::Current() {
    return Launch::Current().settings;
}

Settings Settings::Defaults() {
    const Path file = AssetFolder() / "settings.toml";
    Settings settings;
    settings.values_ = parse(readRequired(file), file.string());
    return settings;
}

void Settings::OverrideFromFile(const Path& file) {
    Override(readRequired(file), file.string());
}

void Settings::Override(std::string_view toml, std::string_view origin) {
    // Keys are checked and applied one by one in sorted order, so when one is rejected, those
    // before it have already been replaced.
    for (auto& [key, value] : parse(toml, origin)) {
        const auto known = values_.find(key);
        if (known == values_.end()) throw SettingsError(fmt::format("{}: unknown setting {}", origin, key));

        // TOML reads 5 as an integer, so a setting whose default is 5.0 accepts it as 5.0. The
        // reverse does not hold: 5.0 is rejected where the default is a whole number.
        if (std::holds_alternative<double>(known->second) && std::holds_alternative<std::int64_t>(value)) {
            value = static_cast<double>(std::get<std::int64_t>(value));
        }
        // The stored value keeps its alternative through every override, so a later one is still
        // held to the type of the default.
        if (value.index() != known->second.index()) {
            throw SettingsError(
                fmt::format("{}: setting {} must be {}", origin, key, kTypeNames[known->second.index()]));
        }
        known->second = std::move(value);
    }
}

void Settings::Reject(std::string_view key, std::string_view problem) {
    throw SettingsError(fmt::format("setting {} {}", key, problem));
}

}  // namespace velmora
