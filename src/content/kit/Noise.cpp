/*
 * Hashes grid points to fixed values, blends them smoothly between the points and layers the
 * result at doubling frequencies.
 */
#include "content/kit/Noise.h"

namespace velmora {

float CellNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 0x9e3779b1u + static_cast<std::uint32_t>(y) * 0x85ebca77u + seed * 0xc2b2ae3du;
    hash = (hash ^ hash >> 16) * 0x7feb352du;
    hash = (hash ^ hash >> 15) * 0x846ca68bu;
    // Keeps 24 bits, which a float holds exactly, so both 0 and 1 can be reached.
    return static_cast<float>(hash >> 8) / 0xffffff;
}

float SmoothNoise(Vec2 uv, glm::ivec2 cells, std::uint32_t seed) {
    const Vec2 place = glm::fract(uv) * Vec2(cells);
    const glm::ivec2 cell(place);
    // The wrap makes it tile: with 4 cells, the right neighbour of cell 3 is cell 0.
    const auto corner = [&](int x, int y) { return CellNoise((cell.x + x) % cells.x, (cell.y + y) % cells.y, seed); };

    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), place - Vec2(cell));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

float FractalNoise(Vec2 uv, glm::ivec2 cells, int octaves, std::uint32_t seed) {
    float sum = 0;
    float total = 0;
    // Needs at least one octave, or the total stays 0.
    for (float weight = 1; octaves > 0; --octaves, weight /= 2, cells *= 2) {
        sum += SmoothNoise(uv, cells, seed++) * weight;
        total += weight;
    }
    return sum / total;
}

}  // namespace velmora
