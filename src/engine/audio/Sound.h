// A sound in memory. It never changes once it is shared.
#pragma once

#include <memory>
#include <vector>

namespace velmora {

struct Sound {
    int sampleRate = 44100;
    int channels = 1;            // 1, or 2 with left and right interleaved
    std::vector<float> samples;  // -1..1

    // Seconds.
    double Length() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace velmora
