// The measurements of the shadow maps, which those who draw them and the shaders that read them share.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace velmora {

// Texels a side. A software rasteriser pays for every texel it clears, copies and fills, and the six maps at the larger
// size took some 50 MB of memory there; at the smaller, shadows are a little softer.
inline constexpr int kShadowSide = 2048;
inline constexpr int kSoftwareShadowSide = 1024;
inline constexpr float kShadowDepth = 12;  // a map is this many times as deep as it is wide
// For each map, the metres from the focus within which it is read, and half its width. What it has beyond its reach
// lets the focus travel before it must be drawn again.
inline constexpr Vec3 kShadowReach{6, 28, 130};
inline constexpr Vec3 kShadowHalfWidth{10, 42, 180};

// Where to find a point in the maps.
struct ShadowLookup {
    Mat4 toLight;                  // from the world to metres from the focus, along the sun's axes
    std::array<Vec4, 3> cascades;  // where the focus lies in each map; the first's w is a texel, over the side
};

// Turns the world's directions to the sun's axes: its light travels along +z.
inline Mat3 ToSunAxes(Vec3 sunDirection) {
    return glm::transpose(glm::mat3_cast(LookRotation(sunDirection)));
}

}  // namespace velmora
