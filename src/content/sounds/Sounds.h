// Every sound effect and loop, as the resources "Sound/<name>".
#pragma once

#include <string_view>
#include <vector>

namespace velmora {

void RegisterSounds();

std::vector<std::string_view> SoundNames();

}  // namespace velmora
