// Plays a sound of its own, and any number of one-shots, at one volume and pitch. Sounds have no place in the world.
//
// What is playing, and how far it has got, follows the game's time and not the sound card's. The rules therefore see
// the same thing on every run, with or without a card.
#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

namespace velmora {

class AudioSource : public Component {
public:
    explicit AudioSource(SoundPtr own = nullptr, bool loop = false) : sound(std::move(own)), loops(loop) {}

    // Read by the next Play.
    SoundPtr sound;
    bool loops;

    // Starts its own sound from the play position, or again from 0 if it was playing. Only while it runs.
    void Play();
    // Plays a sound once, over whatever else is playing.
    void PlayOneShot(SoundPtr shot);
    // Stops the one-shots too, and rewinds.
    void Stop();
    // Its own sound or any one-shot.
    bool IsPlaying() const { return own_.sound || !shots_.empty(); }

    // Seconds into its own sound.
    float Position() const { return static_cast<float>(own_.position); }
    void SetPosition(float seconds);

    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // 2 plays twice as fast, an octave up.
    void SetPitch(float pitch);

private:
    struct Playing {
        SoundPtr sound;
        bool loops = false;
        double position = 0;  // s
        Voice voice;
    };

    void onAnimate() override;
    void onDisable() override { Stop(); }

    void start(Playing& playing);
    void applyLevels();

    Playing own_;
    std::vector<Playing> shots_;
    float volume_ = 1;
    float pitch_ = 1;
};

}  // namespace velmora
