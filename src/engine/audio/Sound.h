// A sound in memory, or made as it plays. It never changes once it is shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

// Makes a long sound's samples in order as it plays, so that they need not all be kept.
class SoundReader {
public:
    virtual ~SoundReader() = default;
    // The next `out.size() / channels` frames.
    virtual void Read(std::span<std::int16_t> out) = 0;
};

// 16 bits a sample, as a sound card plays them.
struct Sound {
    static constexpr float kFullScale = 32767;

    int sampleRate = 44100;
    int channels = 1;                   // 1, or 2 with left and right interleaved
    std::vector<std::int16_t> samples;  // -kFullScale..kFullScale; none when streamed
    // A sound that is streamed instead, as the game's minutes of music are: how many frames it has, and a reader
    // that begins at any one of them.
    std::size_t streamedFrames = 0;
    std::function<std::unique_ptr<SoundReader>(std::size_t from)> stream;

    bool IsStreamed() const { return static_cast<bool>(stream); }
    std::size_t Frames() const { return IsStreamed() ? streamedFrames : samples.size() / channels; }
    // -1..1, of a sound in memory.
    float Level(std::size_t i) const { return static_cast<float>(samples[i]) / kFullScale; }
    // Seconds.
    double Length() const { return static_cast<double>(Frames()) / sampleRate; }
};

using SoundPtr = std::shared_ptr<const Sound>;

// What a mixer made, in floats, so that a level beyond full scale shows.
struct Mix {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;  // -1..1 when nothing clips
};

}  // namespace velmora
