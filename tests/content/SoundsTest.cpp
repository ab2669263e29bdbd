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
        const std::vector<float>& samples = Resources::Load<const Sound>("Sound/" + std::string(name))->samples;
        double energy = 0;
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            ASSERT_LT(std::abs(samples[i]), 1) << name;
            energy += samples[i] * samples[i];
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02) << name;
        EXPECT_LT(std::abs(samples.back() - samples.front()), steepest) << name;
    }
    EXPECT_GT(Resources::Load<const Sound>("Sound/cart")->Length(), 14);
}

}  // namespace
}  // namespace velmora
