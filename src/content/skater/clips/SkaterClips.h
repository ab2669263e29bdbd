// Every clip of the skater, as resources that are baked on first use.
#pragma once

#include <string_view>
#include <vector>

namespace velmora {

// For the body's ClipPlayer.
inline constexpr const char* kSkaterClips = "Clip/skater/";

void RegisterSkaterClips();

std::vector<std::string_view> SkaterClipNames();

}  // namespace velmora
