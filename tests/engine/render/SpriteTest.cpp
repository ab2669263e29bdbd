/*
 * Checks text, lines and particles by drawing them and reading the screen back. Particles are also
 * run through time in the sandbox, to see where they fly, when they end and that they draw nothing
 * from the launch's random numbers.
 */
#include "DrawingFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Text3D.h"

namespace velmora {
namespace {

using SpriteTest = DrawingFixture;

TEST_F(SpriteTest, TextReadsAlongItsForwardAxisAndLinesJoinTheirPoints) {
    Text3D& text = scene.AddObject("text").Add<Text3D>();
    text.text = "L";
    text.size = 6;
    LineRenderer& line = scene.AddObject("line").Add<LineRenderer>();
    line.points = {{-4, -3.5f, 0}, {4, -3.5f, 0}};
    line.color = kPureRed;
    line.width = 0.3f;
    Draw();
    EXPECT_THAT(At(3, -3.5f), Shows(kPureRed));

    const auto inkIn = [&](int left, int top) {
        int ink = 0;
        // Counts pixels with strong green, so white letters count and the red line does not.
        for (int i = 0; i < 64 * 64; ++i) ink += screen.At(left + i % 64, top + i / 64).g > 200;
        return ink;
    };
    // An L leaves the top right quarter empty; mirrored or upside down it would have ink there.
    EXPECT_EQ(inkIn(64, 0), 0);
    for (const int ink : {inkIn(0, 0), inkIn(0, 64), inkIn(64, 64)}) EXPECT_GT(ink, 50);
}

TEST_F(SpriteTest, ParticlesFlyFreeDieOutAndLeaveTheRulesRandomNumbersAlone) {
    // A copy, whose next number is compared with the original's at the end; one number drawn by
    // the effect would set them apart.
    RandomSource untouched = Launch::Current().random;
    Object& nozzle = scene.AddObject("nozzle");
    nozzle.LookAt(kRight);
    ParticleEffect& effect = nozzle.Add<ParticleEffect>(ParticleStyle{.burst = 5,
                                                                      .cone = 0,
                                                                      .speed = 4,
                                                                      .life = 1,
                                                                      .variation = 0,
                                                                      .gravity = 8,
                                                                      .startSize = 1,
                                                                      .endSize = 1,
                                                                      .endColor = kWhite});
    effect.Play();
    nozzle.SetPosition({-3, 3, 0});
    sandbox.RunSeconds(0.5);
    Draw();
    // After 0.5 s the burst is 4 * 0.5 = 2 m to the right and 8 * 0.25 / 2 = 1 m down from where
    // it began, not from where the nozzle is now.
    EXPECT_THAT(At(2, -1), Shows(kWhite));
    EXPECT_TRUE(effect.IsPlaying());
    sandbox.RunSeconds(0.6);
    EXPECT_FALSE(effect.IsPlaying());

    effect.style = {.rate = 100, .life = 1, .variation = 0};
    effect.Play();
    sandbox.RunSeconds(0.5);
    effect.Stop();
    sandbox.RunSeconds(0.2);
    // 100 a second for 0.5 s makes 50, and 0.2 s after Stop none has reached its life of 1 s.
    EXPECT_NEAR(effect.ParticleCount(), 50, 1);
    EXPECT_EQ(Launch::Current().random.Bits(), untouched.Bits());
}

}  // namespace
}  // namespace velmora
