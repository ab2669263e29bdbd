// Random numbers that are the same for the same seed, whatever the standard library.
#pragma once

#include <cstdint>

namespace velmora {

// A stream of its own. Effects and generated content use one, so that they never disturb the rules' draws.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Bits();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [min, end); `min` when the range is empty.
    int Range(int min, int end);

private:
    std::uint64_t state_;
};

// The launch's stream, which the rules draw from.
struct Random {
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int end);
};

}  // namespace velmora
