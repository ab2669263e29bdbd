// A workbench for sounds: lay knocks, rings and filtered noise on a mono track, then finish it.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Random.h"

namespace velmora {

// How much of a looping sound's end is folded into its start; so it is that much longer than it repeats.
inline constexpr float kLoopOverlap = 0.25f;  // s

// A level, or a frequency, by the seconds since a layer began.
using Curve = std::function<float(float seconds)>;

Curve Steady(float value);
// Rises to `level` over `attack`, then falls by half in each `halfLife`.
Curve Burst(float level, float attack, float halfLife);
// Glides from one value to another, covering half of what is left in each `halfLife`.
Curve Glide(float from, float to, float halfLife);

// One way in which a struck thing vibrates.
struct Mode {
    float hertz;
    float level;
    float halfLife;  // s
};

class Synth {
public:
    // The seed fixes the noise, so a sound is the same in every launch.
    Synth(float seconds, std::uint64_t seed);

    float Length() const;
    RandomSource& Dice() { return random_; }

    // Something struck at `at` seconds.
    void Strike(float at, std::initializer_list<Mode> modes, float level = 1, float tuning = 1);
    // Noise around a frequency; a `sharpness` of 1 is a broad hiss, 50 a ringing tone. Its level is roughly its RMS.
    void Noise(float at, float seconds, const Curve& hertz, float sharpness, const Curve& level);
    // A sine, with `overtones` more harmonics falling off as a saw's do.
    void Tone(float at, float seconds, const Curve& hertz, const Curve& level, int overtones = 0);

    // Wanders about 1 by up to `depth`, some `hertz` times a second.
    Curve Flutter(float hertz, float depth);

    // Scales the track to that peak and eases its ends to silence.
    SoundPtr Finish(float peak, float fadeOut = 0.02f);
    // The same for a sound that repeats: its last `overlap` seconds are folded into its start.
    SoundPtr FinishLoop(float peak, float overlap = kLoopOverlap);

private:
    // Calls `block` with a few samples at a time; curves change slowly, and are asked only that often.
    void forEachBlock(float at, float seconds, const std::function<void(float time, float* samples, int count)>& block);
    SoundPtr normalised(float peak);

    std::vector<float> track_;  // -1..1 once finished
    RandomSource random_;
};

}  // namespace velmora
