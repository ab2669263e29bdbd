/*
 * Scales the recorder's floats to whole numbers for the saved text and divides them back on
 * reading. Writing goes through WholeTimes, so a fade of 0.125 s becomes 12.5, then 12, and reads
 * back as 0.12. Detail finer than the scale is lost.
 */
#include "game/replay/DataRepFrames.h"

#include <cmath>

namespace velmora {

int WholeTimes(float value, float factor) {
    const float product = value * factor;
    // lrint rounds in the default mode, to the nearest with ties to the even one.
    return static_cast<int>(std::lrint(product));
}

std::vector<int> qvToInts(const std::deque<Vec3>& entries) {
    std::vector<int> ints;
    ints.reserve(entries.size() * 3);
    for (const Vec3& v : entries)
        for (int i = 0; i < 3; ++i) ints.push_back(WholeTimes(v[i], 1000));
    return ints;
}

std::deque<Vec3> intsToQV(const std::vector<int>& ints) {
    std::deque<Vec3> entries;
    // One or two numbers left over at the end are dropped: 7 numbers give 2 vectors.
    for (std::size_t i = 0; i + 2 < ints.size(); i += 3) {
        entries.emplace_back(float(ints[i]) / 1000, float(ints[i + 1]) / 1000, float(ints[i + 2]) / 1000);
    }
    return entries;
}

std::vector<int> lfToLint(const std::vector<float>& times) {
    std::vector<int> ints;
    for (const float t : times) ints.push_back(WholeTimes(t, 100));
    return ints;
}

std::vector<float> lintToLf(const std::vector<int>& ints) {
    std::vector<float> times;
    for (const int i : ints) times.push_back(float(i) / 100);
    return times;
}

}  // namespace velmora
