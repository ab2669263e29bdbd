// Where the launch's sound goes: nowhere at first, or to the sound card, or into memory.
#pragma once

#include <memory>

#include "engine/audio/Sound.h"
#include "engine/core/Handle.h"

namespace velmora {

struct MixerChannel;

// One sound being played. It stops when the voice is dropped. An empty voice is silent.
class Voice {
public:
    Voice() = default;
    Voice(Voice&&) noexcept = default;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice() { stop(); }

    void SetLevels(float volume, float pitch);
    // Lets go without stopping: the sound card is always a little behind the game, and should not lose the tail.
    void RingOut() { channel_.reset(); }

private:
    friend class Speaker;
    void stop();

    std::shared_ptr<MixerChannel> channel_;
};

struct VoiceOptions {
    double from = 0;  // s
    bool loops = false;
    float volume = 1;
    float pitch = 1;
};

class Speaker : public Tracked {
public:
    static Speaker& Current();

    Speaker();
    ~Speaker();

    // With no sound card this logs a line, and the game plays on in silence. Call one of these two, once.
    void OpenSoundCard();
    // Mixes each frame's sound into memory, the same on every run. Throws std::runtime_error when it can't.
    void OpenRecorder();
    // What has been mixed since it was last taken, in stereo and not limited, so that clipping shows.
    Mix TakeRecording();

    // Silent when nothing is open, or when too much is playing already.
    Voice Start(const SoundPtr& sound, const VoiceOptions& options);

private:
    class Mixer;

    void recordFrame();

    std::unique_ptr<Mixer> mixer_;
    Mix recording_;
    double framesOwed_ = 0;  // sample frames; a frame of the game is not a whole number of them
};

}  // namespace velmora
