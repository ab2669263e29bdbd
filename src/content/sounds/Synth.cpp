#include "content/sounds/Synth.h"

#include <algorithm>
#include <complex>
#include <utility>

#include "content/kit/Noise.h"

namespace velmora {
namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 32;  // samples
constexpr float kBlockSeconds = float{kBlock} / kRate;

int toSamples(float seconds) {
    return RoundToInt(seconds * kRate);
}

// A curve across one block, as a straight line.
struct Ramp {
    Ramp(const Curve& curve, float time) : value(curve(time)), step((curve(time + kBlockSeconds) - value) / kBlock) {}
    float Next() { return std::exchange(value, value + step); }

    float value;
    float step;
};

}  // namespace

Curve Steady(float value) {
    return [value](float) { return value; };
}

Curve Burst(float level, float attack, float halfLife) {
    return [=](float t) { return level * (t < attack ? t / attack : std::exp2((attack - t) / halfLife)); };
}

Curve Glide(float from, float to, float halfLife) {
    return [=](float t) { return to + (from - to) * std::exp2(-t / halfLife); };
}

Synth::Synth(float seconds, std::uint64_t seed) : track_(toSamples(seconds)), random_(seed) {}

float Synth::Length() const {
    return static_cast<float>(track_.size()) / kRate;
}

void Synth::forEachBlock(float at, float seconds, const std::function<void(float, float*, int)>& block) {
    const int first = toSamples(at);
    const int end = std::min(first + toSamples(seconds), static_cast<int>(track_.size()));
    for (int i = first; i < end; i += kBlock) {
        block(static_cast<float>(i - first) / kRate, &track_[i], std::min(kBlock, end - i));
    }
}

void Synth::Strike(float at, std::initializer_list<Mode> modes, float level, float tuning) {
    constexpr float kHalvingsHeard = 11;
    for (const Mode& mode : modes) {
        std::complex<float> swing = mode.level * level;
        const auto turn = std::polar(std::exp2(-1 / (mode.halfLife * kRate)), 2 * kPi * mode.hertz * tuning / kRate);
        forEachBlock(at, mode.halfLife * kHalvingsHeard, [&](float, float* samples, int count) {
            for (int i = 0; i < count; ++i, swing *= turn) samples[i] += swing.imag();
        });
    }
}

// A state-variable band-pass filter, which stays stable while its frequency moves.
void Synth::Noise(float at, float seconds, const Curve& hertz, float sharpness, const Curve& level) {
    float band = 0;
    float low = 0;
    forEachBlock(at, seconds, [&](float time, float* samples, int count) {
        const float g = std::tan(kPi * hertz(time) / kRate);
        const float feedback = 1 / (1 + g * (g + 1 / sharpness));
        const float makeUp = std::sqrt(3 / (g * sharpness));
        Ramp gain(level, time);
        for (int i = 0; i < count; ++i) {
            const float out = (band + g * (random_.Range(-1.f, 1.f) - low)) * feedback;
            band = 2 * out - band;
            low += 2 * g * out;
            samples[i] += out * makeUp * gain.Next();
        }
    });
}

void Synth::Tone(float at, float seconds, const Curve& hertz, const Curve& level, int overtones) {
    std::complex<float> phase = 1;
    forEachBlock(at, seconds, [&](float time, float* samples, int count) {
        const auto turn = std::polar(1.f, 2 * kPi * hertz(time) / kRate);
        phase /= std::abs(phase);
        Ramp gain(level, time);
        for (int i = 0; i < count; ++i, phase *= turn) {
            float wave = 0;
            std::complex<float> harmonic = phase;
            for (int n = 1; n <= overtones + 1; ++n, harmonic *= phase) wave += harmonic.imag() / static_cast<float>(n);
            samples[i] += wave * gain.Next();
        }
    });
}

Curve Synth::Flutter(float hertz, float depth) {
    return [=, seed = static_cast<std::uint32_t>(random_.Bits())](float t) {
        const int cell = FloorToInt(t * hertz);
        const float wander =
            Lerp(CellNoise(cell, 0, seed), CellNoise(cell + 1, 0, seed), t * hertz - static_cast<float>(cell));
        return 1 + depth * (2 * wander - 1);
    };
}

SoundPtr Synth::Finish(float peak, float fadeOut) {
    constexpr float kFadeIn = 0.0005f;  // s; any longer would blunt a knock
    std::vector<float>& samples = track_;
    for (int i = 0, n = toSamples(kFadeIn); i < n; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(n);
    for (int i = 0, n = toSamples(fadeOut); i < n; ++i)
        samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(n);
    return normalised(peak);
}

SoundPtr Synth::FinishLoop(float peak, float overlap) {
    std::vector<float>& samples = track_;
    const int count = toSamples(overlap);
    const std::size_t length = samples.size() - count;
    for (int i = 0; i < count; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(count);
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
    return normalised(peak);
}

SoundPtr Synth::normalised(float peak) {
    float loudest = 1e-9f;
    for (const float sample : track_) loudest = std::max(loudest, std::abs(sample));
    Sound sound{.sampleRate = kRate};
    sound.samples.reserve(track_.size());
    for (const float sample : track_)
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(sample * peak / loudest * Sound::kFullScale)));
    track_ = {};
    return std::make_shared<const Sound>(std::move(sound));
}

}  // namespace velmora
