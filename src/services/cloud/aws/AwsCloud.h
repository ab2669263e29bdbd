// The cloud on the real table, object, function and identity services ("aws").
//
// Every request is signed with short-lived credentials of an identity pool that has no sign-in, which are fetched on
// the first request and again shortly before they expire. Each setting cloud.endpoints.* that is not empty replaces
// that service's address in the region; such an address may be plain http on loopback, where the test peers run.
#pragma once

#include <memory>
#include <vector>

#include "services/cloud/Cloud.h"

namespace velmora {

// Throws SettingsError for a setting of cloud.* that it cannot use.
std::unique_ptr<Cloud> MakeAwsCloud(const Settings& settings, std::vector<CloudTable> tables);

}  // namespace velmora
