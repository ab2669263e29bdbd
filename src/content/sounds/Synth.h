// A workbench for sounds: lay knocks, rings and filtered noise on a mono track, then finish it.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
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
    static constexpr int kRate = 44100;

    // The seed fixes the noise, so a sound is the same in every launch.
    Synth(float seconds, std::uint64_t seed);
    // One that lays nothing down until it is given a window.
    static Synth Windowed(float seconds, std::uint64_t seed);

    float Length() const;
    RandomSource& Dice() { return random_; }

    // From now on only the `count` samples from `first` on are laid down, as if the whole were made and the rest
    // thrown away: a layer that began earlier is heard from the window's start. A sound too long to keep is made one
    // window after another as it plays, laid down the same way each time; a noise that runs on from one window into
    // the next goes on where it was, and one that is met after a jump is run again from its start.
    void SetWindow(std::size_t first, std::size_t count);
    // Whether anything from `at` for `seconds` falls in the window, so that a long score can pass over the rest.
    bool Hears(float at, float seconds) const;
    // The window, as laid down so far.
    const std::vector<float>& Window() const { return track_; }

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
    struct NoiseState {
        RandomSource random;
        float band = 0;
        float low = 0;
        std::size_t next = 0;  // the sample its next block begins at
    };
    using Layer = std::pair<std::size_t, int>;  // where it starts, and how many began there before it
    // Called for each block of a few samples with the seconds since the layer began; curves change slowly, and are
    // asked only that often. A block before the window gets no samples, only its count, so that the layer can keep
    // its phase. `beforeLast` hears where the last block in the window begins, when the layer goes on past it.
    using Block = std::function<void(float time, float* samples, int count)>;
    void forEachBlock(std::size_t first, std::size_t from, std::size_t end, const Block& block,
                      const std::function<void(std::size_t at)>& beforeLast = nullptr);
    Layer nextLayer(std::size_t first);
    bool overlapsWindow(std::size_t first, std::size_t end) const;  // samples
    SoundPtr normalised(float peak);

    std::size_t length_;  // samples
    std::size_t windowFirst_ = 0;
    std::vector<float> track_;  // the window; -1..1 once finished
    RandomSource random_;
    std::uint64_t seed_;
    std::map<std::size_t, int> layersAt_;
    std::map<Layer, NoiseState> noisesGoingOn_;  // from the last window
    std::map<Layer, NoiseState> noisesToGoOn_;   // into the next
};

// A sound made as it plays from a score, the same each time: `play` lays it all down on a synth whose window says
// which part is wanted. With no end to look at, it is scaled by `gain` and not to a peak. A loop folds its last
// `kLoopOverlap` into its start as FinishLoop does, and repeats that much sooner than `seconds`.
SoundPtr Streamed(float seconds, std::uint64_t seed, void (*play)(Synth&), float gain, bool loops);

}  // namespace velmora
