/*
 * Advances a 64-bit state, mixes it into random bits and scales those to floats or integers; the
 * static functions draw from the launch's shared stream.
 */
#include "engine/core/Random.h"

#include "engine/core/Launch.h"

namespace velmora {

// SplitMix64: any seed, 0 included, starts a good stream.
std::uint64_t RandomSource::Bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float RandomSource::Value() {
    constexpr int kFloatBits = 24;
    // Divides by 16777215, the largest 24-bit number, so 24 one bits give exactly 1.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int end) {
    // An empty range draws nothing, so the stream does not advance.
    if (end <= min) return min;
    // Range(3, 7) counts 4, and the remainder 0..3 gives 3..6. The 64-bit subtraction can't
    // overflow, even across the whole int range.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Value() {
    return Launch::Current().random.Value();
}

float Random::Range(float min, float max) {
    return Launch::Current().random.Range(min, max);
}

int Random::Range(int min, int end) {
    return Launch::Current().random.Range(min, end);
}

}  // namespace velmora
