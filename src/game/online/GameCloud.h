// The launch's cloud, and the tables that the game keeps in it.
#pragma once

#include <vector>

#include "services/cloud/Cloud.h"

namespace velmora {

// Made on first use from the settings. Throws SettingsError when they name no usable cloud.
Cloud& GameCloud();
const std::vector<CloudTable>& GameTables();
// Whether the launch's cloud has been made and has requests that have not answered.
bool IsCloudBusy();

}  // namespace velmora
