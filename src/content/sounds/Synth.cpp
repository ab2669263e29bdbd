/*
 * Adds struck, noisy and pitched layers into a float track and turns that into samples, whole or
 * one window at a time. A score calls Strike, Noise and Tone, which work block by block through
 * forEachBlock and add only what falls inside the current window. For streaming, ScoreReader moves
 * the window on and plays the score again for each read, so a layer must come out the same
 * wherever the windows fall. SetWindow has to come before each replay: it empties the track,
 * restarts the dice and hands on the noise states saved in the window before.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <complex>
#include <span>
#include <utility>

#include "content/kit/Noise.h"

namespace velmora {
namespace {

constexpr int kRate = Synth::kRate;
// Pitch and filter stay fixed within a block. Blocks are counted from a layer's own start, so they
// fall on the same samples wherever a window cuts.
constexpr int kBlock = 32;  // samples
constexpr float kBlockSeconds = float{kBlock} / kRate;

std::size_t toSamples(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

// A curve across one block, as a straight line.
struct Ramp {
    // Reads the curve only at the block's two ends, so a bend in between is flattened. From 0 to
    // 0.32 the samples get 0, 0.01 and so on up to 0.31. `step` is worked out from `value`, which
    // must stay declared before it.
    Ramp(const Curve& curve, float time) : value(curve(time)), step((curve(time + kBlockSeconds) - value) / kBlock) {}
    float Next() { return std::exchange(value, value + step); }

    float value;
    float step;
};

}  // namespace

Curve Steady(float value) {
    return [value](float) { return value; };
}

// Burst(0.4f, 0.03f, 0.17f) gives 0.2 at 0.015 s, 0.4 at 0.03 s and 0.2 again at 0.2 s.
Curve Burst(float level, float attack, float halfLife) {
    return [=](float t) { return level * (t < attack ? t / attack : std::exp2((attack - t) / halfLife)); };
}

// Closes half of the remaining distance in each half-life: Glide(150, 46, 0.03f) is at 98 after
// 0.03 s and at 72 after 0.06 s.
Curve Glide(float from, float to, float halfLife) {
    return [=](float t) { return to + (from - to) * std::exp2(-t / halfLife); };
}

Synth::Synth(float seconds, std::uint64_t seed)
    : length_(toSamples(seconds)), track_(length_), random_(seed), seed_(seed) {}

// The whole score's length even when only a window is held, so a score that loops until Length()
// makes the same calls for every window.
float Synth::Length() const {
    return static_cast<float>(length_) / kRate;
}

void Synth::SetWindow(std::size_t first, std::size_t count) {
    windowFirst_ = std::min(first, length_);
    track_ = std::vector<float>(std::min(count, length_ - windowFirst_));
    random_ = RandomSource(seed_);  // the dice fall the same way for every window
    layersAt_.clear();
    noisesGoingOn_ = std::exchange(noisesToGoOn_, {});
}

bool Synth::Hears(float at, float seconds) const {
    const std::size_t first = toSamples(at);
    return overlapsWindow(first, first + toSamples(seconds));
}

bool Synth::overlapsWindow(std::size_t first, std::size_t end) const {
    return first < windowFirst_ + track_.size() && end > windowFirst_;
}

// `from` must lie a whole number of blocks after `first`. Blocks before the window get a null
// pointer, so that a layer can move its state on silently; a block across an edge is made in
// `part`, and only its samples inside the window are added.
void Synth::forEachBlock(std::size_t first, std::size_t from, std::size_t end, const Block& block,
                         const std::function<void(std::size_t)>& beforeLast) {
    const std::size_t windowEnd = windowFirst_ + track_.size();
    end = std::min(end, length_);
    for (std::size_t i = from; i < end; i += kBlock) {
        const int count = static_cast<int>(std::min<std::size_t>(kBlock, end - i));
        const bool goesOn = i + count > windowEnd;
        // Comes before the block runs, so that the state saved is the one at its start. With a
        // window ending at 1000 and a noise from 0, the block at 992 is saved; the next window
        // makes it again and adds from 1000 on.
        if (goesOn && beforeLast) beforeLast(i);
        if (i >= windowEnd) return;

        const float time = static_cast<float>(i - first) / kRate;
        if (i + count <= windowFirst_) {
            block(time, nullptr, count);
        } else if (i >= windowFirst_ && !goesOn) {
            block(time, &track_[i - windowFirst_], count);
        } else {
            std::array<float, kBlock> part{};
            block(time, part.data(), count);
            for (int k = 0; k < count; ++k) {
                const std::size_t at = i + k;
                if (at >= windowFirst_ && at < windowEnd) track_[at - windowFirst_] += part[k];
            }
        }
        if (goesOn) return;
    }
}

// Names a noise by its starting sample and its rank among those starting there. Noise asks for
// this before its window test, so that an unheard noise still uses up its rank.
Synth::Layer Synth::nextLayer(std::size_t first) {
    return {first, layersAt_[first]++};
}

void Synth::Strike(float at, std::initializer_list<Mode> modes, float level, float tuning) {
    constexpr float kHalvingsHeard = 11;
    const std::size_t first = toSamples(at);
    for (const Mode& mode : modes) {
        const std::size_t end = first + toSamples(mode.halfLife * kHalvingsHeard);
        if (!overlapsWindow(first, end)) continue;
        // Straight to the block that the window begins in: the ring's phase and level there are known.
        const std::size_t skipped = windowFirst_ > first ? (windowFirst_ - first) / kBlock * kBlock : 0;
        const float fall = -1 / (mode.halfLife * kRate);
        const float angle = 2 * kPi * mode.hertz * tuning / kRate;
        const auto skippedSamples = static_cast<float>(skipped);
        // A mode is a complex number that turns and shrinks, heard as its imaginary part, so it
        // starts from 0. With `first` at 100 and the window at 200, 96 samples are skipped and
        // their fall and angle applied at once.
        std::complex<float> swing =
            std::polar(mode.level * level * std::exp2(fall * skippedSamples), angle * skippedSamples);
        const auto turn = std::polar(std::exp2(fall), angle);
        forEachBlock(first, first + skipped, end, [&](float, float* samples, int count) {
            for (int i = 0; i < count; ++i, swing *= turn) samples[i] += swing.imag();
        });
    }
}

// A state-variable band-pass filter, which stays stable while its frequency moves.
void Synth::Noise(float at, float seconds, const Curve& hertz, float sharpness, const Curve& level) {
    const std::size_t first = toSamples(at);
    const Layer layer = nextLayer(first);
    const std::size_t end = first + toSamples(seconds);
    if (!overlapsWindow(first, end)) return;

    constexpr std::uint64_t kStartMix = 0x9e3779b97f4a7c15;
    constexpr std::uint64_t kOrderMix = 0xbf58476d1ce4e5b9;
    // Its own random source, so that leaving out an unheard noise does not alter the others.
    NoiseState state{RandomSource(seed_ ^ (first * kStartMix) ^ (static_cast<std::uint64_t>(layer.second) * kOrderMix)),
                     0, 0, first};
    // Each filtered sample depends on those before it, so a noise resumes from its saved state,
    // unless that lies past the window's start; then it runs silently from its beginning.
    if (const auto goingOn = noisesGoingOn_.find(layer);
        goingOn != noisesGoingOn_.end() && goingOn->second.next <= windowFirst_) {
        state = goingOn->second;
    }
    forEachBlock(
        first, state.next, end,
        [&](float time, float* samples, int count) {
            // `hertz` must stay above 0 and below half of kRate: the tangent grows without limit
            // towards that half, and `makeUp` divides by it.
            const float g = std::tan(kPi * hertz(time) / kRate);
            const float feedback = 1 / (1 + g * (g + 1 / sharpness));
            // Noise spread evenly over -1 to 1 has a mean square of 1/3, and the filter passes
            // about g * sharpness times that. Undoing both lets `level` set the loudness at any
            // pitch or sharpness.
            const float makeUp = std::sqrt(3 / (g * sharpness));
            Ramp gain(level, time);
            for (int i = 0; i < count; ++i) {
                const float out = (state.band + g * (state.random.Range(-1.f, 1.f) - state.low)) * feedback;
                state.band = 2 * out - state.band;
                state.low += 2 * g * out;
                const float heard = out * makeUp * gain.Next();
                if (samples) samples[i] += heard;
            }
        },
        [&](std::size_t goesOnAt) {
            NoiseState& kept = noisesToGoOn_.insert_or_assign(layer, state).first->second;
            kept.next = goesOnAt;
        });
}

void Synth::Tone(float at, float seconds, const Curve& hertz, const Curve& level, int overtones) {
    const std::size_t first = toSamples(at);
    const std::size_t end = first + toSamples(seconds);
    if (!overlapsWindow(first, end)) return;

    std::complex<float> phase = 1;
    forEachBlock(first, first, end, [&](float time, float* samples, int count) {
        const float angle = 2 * kPi * hertz(time) / kRate;
        // Rounding in the repeated products would let the length drift from 1, and the loudness
        // with it.
        phase /= std::abs(phase);
        if (!samples) {
            // With the pitch fixed, an unheard block is one turn by its whole angle, so a tone
            // needs no saved state.
            phase *= std::polar(1.f, angle * static_cast<float>(count));
            return;
        }
        const auto turn = std::polar(1.f, angle);
        Ramp gain(level, time);
        for (int i = 0; i < count; ++i, phase *= turn) {
            float wave = 0;
            std::complex<float> harmonic = phase;
            // Adds sin(n * angle) / n up to n = overtones + 1: no overtones give a plain sine,
            // more come nearer to a saw.
            for (int n = 1; n <= overtones + 1; ++n, harmonic *= phase) wave += harmonic.imag() / static_cast<float>(n);
            samples[i] += wave * gain.Next();
        }
    });
}

Curve Synth::Flutter(float hertz, float depth) {
    // The seed is drawn when the curve is made, so a score must make its draws in the same order
    // for every window. At 6 hertz, t = 0.25 is 1.5 cells in, halfway between the values of cells
    // 1 and 2.
    return [=, seed = static_cast<std::uint32_t>(random_.Bits())](float t) {
        const int cell = FloorToInt(t * hertz);
        const float wander =
            Lerp(CellNoise(cell, 0, seed), CellNoise(cell + 1, 0, seed), t * hertz - static_cast<float>(cell));
        return 1 + depth * (2 * wander - 1);
    };
}

namespace {

constexpr float kFadeIn = 0.0005f;  // s; any longer would blunt a knock

// Eases the samples from `first` on, of a sound `length` long, in at its start and out over its last `fadeOut`.
void easeEnds(std::span<float> samples, std::size_t first, std::size_t length, float fadeOut) {
    const std::size_t in = toSamples(kFadeIn);
    const std::size_t out = toSamples(fadeOut);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const std::size_t i = first + k;
        if (i < in) samples[k] *= static_cast<float>(i) / static_cast<float>(in);
        // Unsigned: past the sound's end this wraps to a huge number, and the padding there is
        // left alone.
        if (const std::size_t left = length - 1 - i; left < out) {
            samples[k] *= static_cast<float>(left) / static_cast<float>(out);
        }
    }
}

// The share of a loop's start, and of what followed its end, at sample `i` of an overlap `count` long.
std::pair<float, float> foldShares(std::size_t i, std::size_t count) {
    // The squares of the shares add up to 1, which holds the loudness steady. At 0 the tail has it
    // all, so the loop's first sample is the one that followed its last; halfway, both have 0.71.
    const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(count);
    return {std::sin(angle), std::cos(angle)};
}

std::int16_t toSample(float level) {
    return static_cast<std::int16_t>(std::lround(std::clamp(level, -1.f, 1.f) * Sound::kFullScale));
}

}  // namespace

SoundPtr Synth::Finish(float peak, float fadeOut) {
    easeEnds(track_, 0, length_, fadeOut);
    return normalised(peak);
}

SoundPtr Synth::FinishLoop(float peak, float overlap) {
    std::vector<float>& samples = track_;
    // The track must be at least `overlap` long, and the loop comes out shorter by that much.
    const std::size_t count = toSamples(overlap);
    const std::size_t length = samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [start, end] = foldShares(i, count);
        samples[i] = samples[i] * start + samples[length + i] * end;
    }
    samples.resize(length);
    return normalised(peak);
}

SoundPtr Synth::normalised(float peak) {
    float loudest = 1e-9f;
    for (const float sample : track_) loudest = std::max(loudest, std::abs(sample));
    Sound sound{.sampleRate = kRate};
    sound.samples.reserve(track_.size());
    for (const float sample : track_) sound.samples.push_back(toSample(sample * peak / loudest));
    // Gives up the track, so a Synth can be finished only once.
    track_ = {};
    return std::make_shared<const Sound>(std::move(sound));
}

namespace {

// Reads a score in order, one window at a time.
class ScoreReader final : public SoundReader {
public:
    struct Score {
        float seconds;
        std::uint64_t seed;
        void (*play)(Synth&);
        float gain;
        bool loops;
    };

    ScoreReader(const Score& score, std::size_t from)
        : score_(score),
          main_(Synth::Windowed(score.seconds, score.seed)),
          folded_(Synth::Windowed(score.seconds, score.seed)),
          next_(from) {}

    void Read(std::span<std::int16_t> out) override {
        const std::size_t length = toSamples(score_.seconds);
        const std::size_t overlap = score_.loops ? toSamples(kLoopOverlap) : 0;

        main_.SetWindow(next_, out.size());
        score_.play(main_);
        std::vector<float> samples = main_.Window();
        // At the sound's end the window is shorter than `out`; the rest becomes silence.
        samples.resize(out.size());
        if (next_ < overlap) {
            const std::size_t count = std::min(out.size(), overlap - next_);
            // With a length of 5000, an overlap of 1000 and next_ at 200, this window begins at
            // 4200.
            folded_.SetWindow(length - overlap + next_, count);
            score_.play(folded_);
            for (std::size_t k = 0; k < count; ++k) {
                const auto [start, end] = foldShares(next_ + k, overlap);
                samples[k] = samples[k] * start + folded_.Window()[k] * end;
            }
        }
        if (!score_.loops) easeEnds(samples, next_, length, kFadeOut);

        for (std::size_t k = 0; k < out.size(); ++k) out[k] = toSample(samples[k] * score_.gain);
        next_ += out.size();
    }

private:
    static constexpr float kFadeOut = 0.02f;  // s, as Finish eases a sound out

    Score score_;
    // Each synth keeps the noise states of its own place in the score, so the two windows cannot
    // share one.
    Synth main_;
    Synth folded_;  // what follows the end of a loop, to fold into its start
    std::size_t next_;
};

}  // namespace

Synth Synth::Windowed(float seconds, std::uint64_t seed) {
    // Made with no track, so it needs SetWindow before a score is played on it.
    Synth synth(0, seed);
    synth.length_ = toSamples(seconds);
    return synth;
}

SoundPtr Streamed(float seconds, std::uint64_t seed, void (*play)(Synth&), float gain, bool loops) {
    const ScoreReader::Score score{seconds, seed, play, gain, loops};
    const std::size_t length = toSamples(seconds);
    Sound sound{.sampleRate = kRate};
    sound.streamedFrames = loops ? length - toSamples(kLoopOverlap) : length;
    // Each reader gets its own copy of the score and its own synths, so several can play at once
    // from different places.
    sound.stream = [score](std::size_t from) { return std::make_unique<ScoreReader>(score, from); };
    return std::make_shared<const Sound>(std::move(sound));
}

}  // namespace velmora
