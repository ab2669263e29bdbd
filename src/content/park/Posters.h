// The ad board's five posters, "Texture/ads/0" to "Texture/ads/4", and "Material/adMat", which every board shares.
#pragma once

namespace velmora {

inline constexpr int kPosterCount = 5;

void RegisterPosters();

}  // namespace velmora
