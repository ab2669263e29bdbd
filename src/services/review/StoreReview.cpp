/*
 * Returns "NoNetwork" when the device is offline; otherwise writes a log line and returns nothing,
 * meaning success.
 */
#include "services/review/StoreReview.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace velmora {

std::optional<std::string> LaunchStoreReview() {
    if (!Device::Current().networkReachable) return "NoNetwork";
    Log::Info("A store would ask for a review here");
    return std::nullopt;
}

}  // namespace velmora
