// Stands in for an app store's review prompt. The game is in no store, so it only logs.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// Returns the store's error code when the prompt could not be shown.
std::optional<std::string> LaunchStoreReview();

}  // namespace velmora
