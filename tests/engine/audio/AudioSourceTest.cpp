/*
 * Plays a synthetic tone through audio sources and measures what the speaker recorder picks up.
 * The tone is four times as loud in its second half as in its first, so the peak tells which part
 * is sounding, and its steady 100 Hz shows the pitch. It comes in two forms, held in memory and
 * streamed through a reader, made by the same sample function so that both can be held to the same
 * figures. A test that listens must open the recorder first.
 */
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

constexpr int kRate = 44100;

// 100 Hz, quiet for its first second and loud for its second.
std::int16_t swellingToneAt(std::size_t i) {
    const float seconds = static_cast<float>(i) / kRate;
    const float level = std::sin(2 * kPi * 100 * seconds) * (seconds < 1 ? 0.2f : 0.8f);
    return static_cast<std::int16_t>(std::lround(level * Sound::kFullScale));
}

SoundPtr swellingTone() {
    Sound tone{.sampleRate = kRate};
    // Two seconds of one channel, 88200 samples in all.
    for (int i = 0; i < 2 * kRate; ++i) tone.samples.push_back(swellingToneAt(i));
    return std::make_shared<Sound>(std::move(tone));
}

// The same, made as it plays.
class SwellingToneReader final : public SoundReader {
public:
    // Starts at any frame, since a stream may be opened in the middle, as after SetPosition(1.5f).
    explicit SwellingToneReader(std::size_t from) : next_(from) {}
    void Read(std::span<std::int16_t> out) override {
        for (std::int16_t& sample : out) sample = swellingToneAt(next_++);
    }

private:
    std::size_t next_;
};

SoundPtr streamedSwellingTone() {
    // With no samples in memory, the length has to be given as a frame count.
    Sound tone{.sampleRate = kRate, .streamedFrames = 2 * kRate};
    tone.stream = [](std::size_t from) { return std::make_unique<SwellingToneReader>(from); };
    return std::make_shared<Sound>(std::move(tone));
}

struct Heard {
    float peak = 0;
    int hertz = 0;
};

// Measures the next tenth of a second or so of output. It moves the game's time on, so each call
// also shifts the position of whatever is playing.
Heard listen(Sandbox& sandbox) {
    sandbox.RunFrames(2);  // the mixer ramps a change in
    // Takes and drops what was recorded so far, the ramp included, so that the measurement starts
    // clean.
    Speaker::Current().TakeRecording();
    sandbox.RunSeconds(0.1);

    const std::vector<float> stereo = Speaker::Current().TakeRecording().samples;
    Heard heard;
    // The samples of the two channels alternate, so steps of 2 stay on one channel. The loop
    // starts at 2 because each sample is compared with the one before it.
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        heard.peak = std::max(heard.peak, stereo[i]);
        // Each upward crossing of zero is one cycle. Ten cycles in 0.1 s mean 100 Hz, so each
        // counts for 10; one lost at the edge is why the tests allow an error of 10.
        if (stereo[i - 2] < 0 && stereo[i] >= 0) heard.hertz += 10;
    }
    return heard;
}

TEST(AudioSource, VolumePitchAndPositionAreHeard) {
    Sandbox sandbox;
    Speaker::Current().OpenRecorder();
    auto& source = Scene::Current().AddObject("radio").Add<AudioSource>(swellingTone());

    source.Play();
    const Heard plain = listen(sandbox);
    EXPECT_GT(plain.peak, 0.05f);
    EXPECT_NEAR(plain.hertz, 100, 10);

    source.SetVolume(0.5f);
    source.SetPitch(2);
    source.SetPosition(1);
    const Heard changed = listen(sandbox);
    // The loud half at half volume has level 0.8 * 0.5 = 0.4, against 0.2 before: a ratio of 2.
    EXPECT_NEAR(changed.peak / plain.peak, 2, 0.05f);
    EXPECT_NEAR(changed.hertz, 200, 10);

    source.PlayOneShot(swellingTone());
    // Destroying the owner must silence both the main sound and the one-shot just begun.
    source.Owner().Destroy();
    EXPECT_LT(listen(sandbox).peak, 1e-3f);
}

// A stream is fed as it plays, goes round when it loops, and stops when told.
TEST(AudioSource, AStreamedSoundIsHeardAsOneInMemoryIs) {
    Sandbox sandbox;
    Speaker::Current().OpenRecorder();
    auto& source = Scene::Current().AddObject("radio").Add<AudioSource>(streamedSwellingTone(), /*loop=*/true);

    source.SetPosition(1.5f);
    source.Play();
    const Heard loud = listen(sandbox);
    EXPECT_GT(loud.peak, 0.05f);
    EXPECT_NEAR(loud.hertz, 100, 10);

    sandbox.RunSeconds(0.6);  // round to its quiet start
    // From 1.5 s, the first listen and the 0.6 s lead past the end at 2 s, to a little over 0.2 s
    // into the next turn. The level there is 0.2 against 0.8, a quarter.
    const Heard quiet = listen(sandbox);
    EXPECT_NEAR(quiet.peak / loud.peak, 0.25f, 0.03f);
    EXPECT_NEAR(quiet.hertz, 100, 10);

    sandbox.RunSeconds(3.5);  // more than the card is given ahead, and round once more to the loud half
    // The position has now run to about 5.9 s, which is 1.9 s into a turn and so loud again.
    EXPECT_NEAR(listen(sandbox).peak / loud.peak, 1, 0.03f);

    source.Stop();
    EXPECT_LT(listen(sandbox).peak, 1e-3f);
}

TEST(AudioSource, PlayingFollowsTheGamesTimeEvenWithoutASoundCard) {
    Sandbox sandbox;
    auto& source = Scene::Current().AddObject("radio").Add<AudioSource>(swellingTone(), /*loop=*/true);

    source.SetPosition(1.5f);
    source.Play();
    sandbox.RunSeconds(1);
    // 1.5 s plus 1 s is 2.5 s, which wraps to 0.5 in a loop of 2 s.
    EXPECT_NEAR(source.Position(), 0.5f, 1e-3f);

    source.Stop();
    source.SetPitch(2);
    source.PlayOneShot(source.sound);
    // At pitch 2 the one-shot lasts 1 s, so it still plays after 0.9 s and is over after 1.1 s. It
    // does not loop, although the source does.
    sandbox.RunSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    sandbox.RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, AFloodOfOneShotsUsesUpNoChannelForGood) {
    Sandbox sandbox;
    Speaker::Current().OpenRecorder();
    auto& source = Scene::Current().AddObject("radio").Add<AudioSource>(swellingTone());
    source.SetPitch(8);
    for (int i = 0; i < 100; ++i) source.PlayOneShot(source.sound);
    // At pitch 8 the two-second tone ends within 0.25 s, so all hundred are over by now.
    sandbox.RunSeconds(0.3);
    EXPECT_LT(listen(sandbox).peak, 1e-3f);

    source.Play();
    EXPECT_GT(listen(sandbox).peak, 0.05f);
}

}  // namespace
}  // namespace velmora
