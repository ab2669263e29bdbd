// The `store.*` settings, checked. They are secrets: no log line or message may repeat them.
#pragma once

#include <string>

#include "game/data/store/Bytes.h"

namespace velmora {

class Settings;

struct StoreSecrets {
    static constexpr std::size_t kSaltSize = 1024;  // bytes

    std::string passPhrase;
    Bytes salt;
    std::string firstVersionKey;

    // Throws SettingsError.
    static StoreSecrets From(const Settings& settings);
};

}  // namespace velmora
