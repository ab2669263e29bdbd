/*
 * Keeps player settings in a map in memory and mirrors it to a JSON file and a last good copy.
 * Construction fills the map from the first of the two that reads whole, and getters then look
 * only at memory. Edits raise two flags through markChanged(): Save() goes by the one that says
 * the disk is behind, SaveNewChanges() by the one that says something changed since the last
 * attempt.
 */
#include "engine/core/Prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

// Compares as double, which holds every int and float exactly, so 2147483648 is refused for an int
// before it is converted.
template <class T>
bool fits(const nlohmann::json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

Prefs& Prefs::Current() {
    return Launch::Current().prefs;
}

Prefs::Prefs(const Path& folder) : file_(folder / "prefs.json"), lastGoodCopy_(folder / "prefs.good.json") {
    if (load(file_)) return;

    // Also when the file is simply gone: a launch may have been killed just after setting it aside.
    if (load(lastGoodCopy_)) {
        Log::Warning("using the last good copy of {}", file_.string());
        // Memory now differs from the main file, so the next save writes it back even if the
        // player changes nothing.
        markChanged();
    }
}

bool Prefs::load(const Path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return false;

    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) values_[key] = value.get<std::string>();
            if (value.is_number_integer() && fits<int>(value)) values_[key] = value.get<int>();
            if (value.is_number_float() && fits<float>(value)) values_[key] = value.get<float>();
        }
        // Each accepted entry adds one key, so a shortfall means a value of an unusable type or
        // range. One null among five entries gives 4 against 5, and the whole file counts as
        // damaged.
        if (values_.size() == json.size()) return true;
    }

    // Entries read before the bad one must not mix with those of the last good copy.
    values_.clear();
    Log::Warning("{} is damaged; it is kept as {}", path.string(), KeepAside(path).filename().string());
    return false;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

template <class T>
const T* Prefs::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Prefs::HasText(std::string_view key) const {
    return find<std::string>(key) != nullptr;
}

bool Prefs::HasInt(std::string_view key) const {
    return find<int>(key) != nullptr;
}

bool Prefs::HasFloat(std::string_view key) const {
    return find<float>(key) != nullptr;
}

std::string Prefs::GetText(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

void Prefs::SetText(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Prefs::SetInt(std::string_view key, int value) {
    set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("player setting {} must be finite", key));
    set(key, value);
}

void Prefs::set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new entry starts as an empty text, so without `added` a new key set to "" would pass for
    // unchanged and never be saved. Equality covers the type: float 1 over int 1 is a change.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    markChanged();
}

void Prefs::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) markChanged();
}

void Prefs::RemoveAll() {
    values_.clear();
    markChanged();
}

void Prefs::markChanged() {
    unsaved_ = changedSinceLastTry_ = true;
}

std::string Prefs::serialise() const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&entry = json[key]](const auto& held) { entry = held; }, value);
    }
    // Bytes that are not UTF-8 become U+FFFD; the default handler would throw an exception that
    // Save() does not catch.
    return json.dump(1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Prefs::Save() {
    changedSinceLastTry_ = false;
    if (!unsaved_) return true;

    try {
        const std::string text = serialise();
        ReplaceFile(file_, text);
        // Once the main file is replaced the changes are durable, so if only the copy fails, that
        // is logged and Save() still returns true.
        unsaved_ = false;
        ReplaceFile(lastGoodCopy_, text);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    return !unsaved_;
}

void Prefs::SaveNewChanges() {
    if (changedSinceLastTry_) Save();
}

}  // namespace velmora
