// A sound in memory. It never changes once it is shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

// 16 bits a sample, as a sound card plays them: the game's music alone runs to minutes.
struct Sound {
    static constexpr float kFullScale = 32767;

    int sampleRate = 44100;
    int channels = 1;                   // 1, or 2 with left and right interleaved
    std::vector<std::int16_t> samples;  // -kFullScale..kFullScale

    // -1..1
    float Level(std::size_t i) const { return static_cast<float>(samples[i]) / kFullScale; }
    // Seconds.
    double Length() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

using SoundPtr = std::shared_ptr<const Sound>;

// What a mixer made, in floats, so that a level beyond full scale shows.
struct Mix {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;  // -1..1 when nothing clips
};

}  // namespace velmora
