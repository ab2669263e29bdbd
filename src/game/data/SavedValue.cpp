/*
 * Reads one encrypted value and sorts the outcome: an absent key answers nothing, a readable one
 * its text, and a StoreError or an empty text ends in ThrowDamaged, which puts the key into the
 * message.
 */
#include "game/data/SavedValue.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/data/store/ZDatabase.h"

namespace velmora {

std::optional<std::string> ReadSavedText(std::string_view key) {
    // Asked first, because past this line a missing text counts as damage.
    if (!Prefs::Current().Has(key)) return std::nullopt;

    std::string text;
    try {
        text = ZDatabase::ReadEncString(key);
    } catch (const StoreError& error) {
        ThrowDamaged(key, error.what());
    }
    // Writing an empty text removes the key, so this is none of ours.
    if (text.empty()) ThrowDamaged(key);
    return text;
}

void ThrowDamaged(std::string_view key, std::string_view cause) {
    throw StoreError(fmt::format("saved value \"{}\" can't be read: {}", key, cause));
}

void WarnOfDamage(std::string_view key) {
    Log::Warning("saved value \"{}\" can't be read; going on without it", key);
}

}  // namespace velmora
