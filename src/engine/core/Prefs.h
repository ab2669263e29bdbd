// The player-settings store: texts, integers and floats by key, kept in the data folder's prefs.json.
//
// A change is in memory at once, and on disk after Save(), which the frame loop also calls at the end of every frame.
// One save is one atomic replacement of the file, so changes made together become durable together.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Files.h"

namespace velmora {

class Prefs {
public:
    static Prefs& Current();

    // A damaged file is kept aside and the last good copy is read in its place. Throws FileError when the file is
    // there but can't be opened.
    explicit Prefs(const Path& folder);

    bool Has(std::string_view key) const { return values_.contains(key); }
    // The key is there, and holds that type.
    bool HasText(std::string_view key) const;
    bool HasInt(std::string_view key) const;
    bool HasFloat(std::string_view key) const;
    std::vector<std::string> Keys() const;

    // A key that is missing, or that holds another type, reads as the fallback.
    std::string GetText(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetText(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    // Throws std::invalid_argument for a value that is not finite, which the file could not hold.
    void SetFloat(std::string_view key, float value);

    void Remove(std::string_view key);
    void RemoveAll();

    // Writes the file if anything changed. On failure it logs, keeps the changes for the next save and returns false.
    bool Save();
    // As Save(), but after a failure it does not try again until something more has changed.
    void SaveNewChanges();

private:
    using Value = std::variant<std::string, int, float>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void markChanged();
    bool load(const Path& path);
    std::string serialise() const;

    Path file_;
    Path lastGoodCopy_;
    std::map<std::string, Value, std::less<>> values_;
    bool unsaved_ = false;
    bool changedSinceLastTry_ = false;
};

}  // namespace velmora
