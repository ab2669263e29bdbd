/*
 * Builds StoreSecrets from the settings without keeping the result, then rejects the first of the
 * two links that is no web address.
 */
#include "game/GameSettings.h"

#include "engine/core/Browser.h"
#include "engine/core/Settings.h"
#include "game/data/store/StoreSecrets.h"

namespace velmora {

void CheckSettings(const Settings& settings) {
    StoreSecrets::From(settings);
    for (const char* link : {"links.privacy_policy", "links.data_management"}) {
        if (!IsWebAddress(settings.Text(link))) Settings::Reject(link, "is not an http or https address");
    }
}

}  // namespace velmora
