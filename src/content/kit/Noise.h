// Noise that tiles, for textures: the same at uv and at uv + 1.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace velmora {

// 0..1, with no relation between neighbours.
float CellNoise(int x, int y, std::uint32_t seed = 0);

// 0..1, rising and falling smoothly about `cells` times across the tile.
float SmoothNoise(Vec2 uv, glm::ivec2 cells, std::uint32_t seed = 0);

// 0..1: SmoothNoise with ever finer and fainter copies added.
float FractalNoise(Vec2 uv, glm::ivec2 cells, int octaves, std::uint32_t seed = 0);

}  // namespace velmora
