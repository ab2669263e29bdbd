#include "game/GameSettings.h"

#include "game/data/store/StoreSecrets.h"

namespace velmora {

void CheckSettings(const Settings& settings) {
    StoreSecrets::From(settings);
}

}  // namespace velmora
