// The check of the operator's settings at start-up, so that a bad value stops the game before it touches a save.
#pragma once

namespace velmora {

class Settings;

// Throws SettingsError for the first value that the game can't use.
void CheckSettings(const Settings& settings);

}  // namespace velmora
