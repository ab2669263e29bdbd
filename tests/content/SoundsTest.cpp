#include <cmath>

#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "engine/audio/Sound.h"
#include "engine/core/Resources.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

TEST(Sounds, NoneIsSilentOrClippedOrClicksWhereItEndsOrRepeats) {
    const Sandbox sandbox;
    RegisterSounds();
    for (const std::string_view name : SoundNames()) {
        const Sound& sound = *Resources::Load<const Sound>("Sound/" + std::string(name));
        const std::size_t count = sound.samples.size();
        double energy = 0;
        float steepest = 0;
        for (std::size_t i = 1; i < count; ++i) {
            ASSERT_LT(std::abs(sound.Level(i)), 1) << name;
            energy += sound.Level(i) * sound.Level(i);
            steepest = std::max(steepest, std::abs(sound.Level(i) - sound.Level(i - 1)));
        }
        EXPECT_GT(std::sqrt(energy / static_cast<double>(count)), 0.02) << name;
        EXPECT_LT(std::abs(sound.Level(count - 1) - sound.Level(0)), steepest) << name;
    }
    EXPECT_GT(Resources::Load<const Sound>("Sound/cart")->Length(), 14);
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
        constexpr double kWindow = 2;  // s
        for (double at = from; at + kWindow <= to; at += kWindow) {
            const auto first = static_cast<std::size_t>(at * tune->sampleRate);
            const auto count = static_cast<std::size_t>(kWindow * tune->sampleRate);
            double energy = 0;
            for (std::size_t i = first; i < first + count; ++i) energy += tune->samples[i] * tune->samples[i];
            EXPECT_GT(std::sqrt(energy / static_cast<double>(count)), 0.02)
                << name << " falls silent at " << at << " s";
        }
    }
}

}  // namespace
}  // namespace velmora
