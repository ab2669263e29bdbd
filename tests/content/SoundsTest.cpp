#include <cmath>

#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "engine/audio/Sound.h"
#include "engine/core/Resources.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

// A streamed sound read through in pieces of `piece` frames from `from` on, as a sound card takes it.
std::vector<std::int16_t> read(const Sound& sound, std::size_t from, std::size_t count, std::size_t piece) {
    std::vector<std::int16_t> samples(count);
    const std::unique_ptr<SoundReader> reader = sound.stream(from);
    for (std::size_t at = 0; at < count; at += piece) {
        reader->Read(std::span(samples).subspan(at, std::min(piece, count - at)));
    }
    return samples;
}

std::vector<float> levels(const Sound& sound) {
    const std::vector<std::int16_t> samples =
        sound.IsStreamed() ? read(sound, 0, sound.Frames(), sound.Frames()) : sound.samples;
    std::vector<float> levels;
    for (const std::int16_t sample : samples) levels.push_back(static_cast<float>(sample) / Sound::kFullScale);
    return levels;
}

TEST(Sounds, NoneIsSilentOrClippedOrClicksWhereItEndsOrRepeats) {
    const Sandbox sandbox;
    RegisterSounds();
    for (const std::string_view name : SoundNames()) {
        const std::vector<float> sound = levels(*Resources::Load<const Sound>("Sound/" + std::string(name)));
        double energy = 0;
        float steepest = 0;
        float loudest = 0;
        for (std::size_t i = 1; i < sound.size(); ++i) {
            ASSERT_LT(std::abs(sound[i]), 1) << name;
            energy += sound[i] * sound[i];
            steepest = std::max(steepest, std::abs(sound[i] - sound[i - 1]));
            loudest = std::max(loudest, std::abs(sound[i]));
        }
        EXPECT_GT(std::sqrt(energy / static_cast<double>(sound.size())), 0.02) << name;
        EXPECT_GT(loudest, 0.4f) << name;  // a tune too, whose level is set by how loud its score is
        EXPECT_LT(std::abs(sound.back() - sound.front()), steepest) << name;
    }
    EXPECT_GT(Resources::Load<const Sound>("Sound/cart")->Length(), 14);
}

// The long sounds and the tunes are made as they play, a piece at a time: what is heard is the same however it is cut
// up, wherever the reading begins, and across a loop's repeat.
TEST(Sounds, ALongSoundIsTheSameReadInPiecesFromAnywhere) {
    const Sandbox sandbox;
    RegisterSounds();
    int streamed = 0;
    for (const std::string_view name : SoundNames()) {
        const SoundPtr tune = Resources::Load<const Sound>("Sound/" + std::string(name));
        if (!tune->IsStreamed()) continue;
        ++streamed;
        const std::size_t frames = tune->Frames();
        constexpr std::size_t kPiece = 4096;
        const std::vector<std::int16_t> whole = read(*tune, 0, frames, frames);
        for (const std::size_t from : {std::size_t{0}, frames / 3 + 5, frames - 3 * kPiece - 17}) {
            const std::size_t count = std::min<std::size_t>(frames - from, 10 * kPiece);
            const std::vector<std::int16_t> pieces = read(*tune, from, count, kPiece);
            int furthest = 0;
            for (std::size_t i = 0; i < count; ++i)
                furthest = std::max(furthest, std::abs(pieces[i] - whole[from + i]));
            EXPECT_LE(furthest, 2) << name << " read from " << from;
        }
    }
    EXPECT_EQ(streamed, 9);  // the grinds, running, the wheels, the cart, the trolley and the two tunes
}

// The waiting tune may start anywhere up to 100 s in, and the battle tune plays from 41.1 s for a battle's 70 s: there
// is music all through what can be heard.
TEST(Sounds, TheBattleTunesPlayThroughWhatIsHeardOfThem) {
    const Sandbox sandbox;
    RegisterSounds();
    struct Case {
        const char* name;
        double from, to;  // s
    };
    for (const auto& [name, from, to] : {Case{"bgmWait", 5, 110}, Case{"bgmBattle", 41.1, 111.1}}) {
        const SoundPtr tune = Resources::Load<const Sound>(std::string("Sound/") + name);
        ASSERT_GE(tune->Length(), to) << name;
        const std::vector<float> samples = levels(*tune);
        constexpr double kWindow = 2;  // s
        for (double at = from; at + kWindow <= to; at += kWindow) {
            const auto first = static_cast<std::size_t>(at * tune->sampleRate);
            const auto count = static_cast<std::size_t>(kWindow * tune->sampleRate);
            double energy = 0;
            for (std::size_t i = first; i < first + count; ++i) energy += samples[i] * samples[i];
            EXPECT_GT(std::sqrt(energy / static_cast<double>(count)), 0.02)
                << name << " falls silent at " << at << " s";
        }
    }
}

}  // namespace
}  // namespace velmora
