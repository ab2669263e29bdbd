// The operator's settings: a TOML file laid over the defaults, read by dotted key ("cloud.backend").
//
// The defaults are also the schema. A key that they lack, or a value of another type than its default, is an error.
// Some settings are secrets, so no message ever repeats a value.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Files.h"

namespace velmora {

// Its message is one line that names the key or the place in the file.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool, std::vector<std::string>>;
    using Values = std::map<std::string, Value, std::less<>>;

    static const Settings& Current();

    // Reads assets/settings.toml. Throws SettingsError or FileError, as do the two below.
    static Settings Defaults();
    void OverrideFromFile(const Path& file);
    // `origin` names the text in messages.
    void Override(std::string_view toml, std::string_view origin);

    // Asking for a key that the defaults lack, or for another type, is a fault in the caller: std::logic_error.
    const std::string& Text(std::string_view key) const { return get<std::string>(key); }
    std::int64_t Int(std::string_view key) const { return get<std::int64_t>(key); }
    double Number(std::string_view key) const { return get<double>(key); }
    bool Flag(std::string_view key) const { return get<bool>(key); }
    const std::vector<std::string>& List(std::string_view key) const { return get<std::vector<std::string>>(key); }

    // For whoever finds a value of the right type unusable: throws "setting <key> <problem>".
    [[noreturn]] static void Reject(std::string_view key, std::string_view problem);

private:
    template <class T>
    const T& get(std::string_view key) const {
        const auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) {
            throw std::logic_error("no setting of that type is named " + std::string(key));
        }
        return std::get<T>(found->second);
    }

    Values values_;
};

}  // namespace velmora
