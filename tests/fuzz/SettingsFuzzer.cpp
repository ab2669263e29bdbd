// The settings file, laid over the defaults as a launch does, then checked by the game: a file that is not usable is a
// SettingsError, and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Settings.h"
#include "game/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    static const Settings defaults = Settings::Defaults();
    Settings settings = defaults;
    try {
        settings.Override({reinterpret_cast<const char*>(data), size}, "settings.toml");
        CheckSettings(settings);
    } catch (const SettingsError&) {
    }
    return 0;
}
