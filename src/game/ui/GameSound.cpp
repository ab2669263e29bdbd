/*
 * put plays its effects through one source and remembers the name of the latest, while the wheels,
 * the cart, the torocco and the music have sources of their own. switchRide, switchGrind and the
 * rail rule read that name to choose what to stop or how loud to be. onFrame settles a waiting
 * rail sound and raises the volume of the waiting music. EndWait, like stop, ignores the sound
 * setting.
 */
#include "game/ui/GameSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/DB.h"

namespace velmora {
namespace {

bool isOn() {
    return DB::instance().IsSound;
}

SoundPtr clip(std::string_view name) {
    return Resources::Load<const Sound>("Sound/" + std::string(name));
}

// The effects that put plays. The loops and the music have sounds of their own too, but are not effects.
bool isEffect(std::string_view name) {
    constexpr std::string_view kEffects[] = {"ollie",  "randing", "rand",    "randingForward", "brake", "rail",
                                             "railto", "slide",   "noslide", "fallover",       "edge",  "run",
                                             "seChi",  "seShu",   "seCoin",  "splash"};
    return std::ranges::count(kEffects, name) > 0;
}

void keepPlaying(AudioSource& loop, float volume, float pitch) {
    loop.SetVolume(volume);
    loop.SetPitch(pitch);
    if (!loop.IsPlaying()) loop.Play();
}

}  // namespace

void GameSound::put(std::string_view name, float volume) {
    // The setting is tested first, so a pending mute is not used up by an effect that was silent
    // anyway.
    if (!isOn() || std::exchange(oneMute_, false)) return;
    if (name == "rail" && flgRailTo_ == RailTo::Waiting) {
        flgRailTo_ = RailTo::Cancelled;
    } else if (name == "railto" && currentClipName_ == "rail" && flgRailTo_ == RailTo::None) {
        // Nothing plays yet. A "rail" before the next onFrame turns this into Cancelled; otherwise
        // onFrame calls put again, and as the state is then Waiting and not None, that call falls
        // through and plays.
        flgRailTo_ = RailTo::Waiting;
    } else {
        currentClipName_ = name;
        audioSe->Stop();
        audioSe->SetVolume(volume);
        audioSe->SetPitch(1);
        if (isEffect(name)) audioSe->PlayOneShot(clip(name));
    }
}

void GameSound::pushAdjust(float speed) {
    if (!isOn()) return;
    const bool isRolling = speed > 3;
    audioSe->SetVolume(isRolling ? 0.1f : 0.3f);
    audioSe->PlayOneShot(clip(isRolling ? "push" : "pushInit"));
}

// Also with the sound off, so that what was playing when it was switched off does not go on.
void GameSound::stop() {
    audioSe->Stop();
    audioSeRide->Stop();
    currentClipName_.clear();
}

void GameSound::switchRide(bool on, float speed) {
    if (!isOn()) return;
    if (!on) {
        audioSeRide->Stop();
        if (currentClipName_ == "randingForward") audioSe->Stop();
        return;
    }
    audioSeRide->SetVolume(0.03f * speed);
    if (!audioSeRide->IsPlaying()) audioSeRide->PlayOneShot(clip("ride"));
}

void GameSound::switchGrind(float speed) {
    if (!isOn()) return;
    speed = std::min(speed, 4.f);
    // At the cap of 4 this gives 0.8, or 0.4 for "slide", and a pitch of 0.94.
    audioSe->SetVolume(speed * (currentClipName_ == "slide" ? 0.1f : 0.2f));
    audioSe->SetPitch(0.9f + 0.01f * speed);
}

void GameSound::switchCart(bool on, float speed) {
    if (!isOn()) return;
    audioSeRide->Stop();
    if (!on) return audioSeCart->Stop();
    keepPlaying(*audioSeCart, 0.1f, 0.9f + 0.1f * speed);
    // Past 14 the clip is sent back to 1, so a long ride repeats that stretch.
    if (audioSeCart->Position() > 14) audioSeCart->SetPosition(1);
}

void GameSound::switchTorocco(bool on, float speed) {
    if (!isOn()) return;
    on ? keepPlaying(*audioSeTorocco, speed / 5 + 0.1f, 0.6f + 0.2f * speed) : audioSeTorocco->Stop();
}

void GameSound::StartWait() {
    if (!isOn()) return;
    // Starts silent; onFrame then adds 0.002 a frame and reaches 0.2 after about 100 frames.
    audioBgmWait->SetVolume(0);
    audioBgmWait->Play();
    audioBgmWait->SetPosition(Random::Range(5.f, 100.f));
}

void GameSound::EndWait() {
    audioBgmWait->Stop();
}

void GameSound::StartBattle() {
    if (!isOn()) return;
    audioBgmBattle->Play();
    audioBgmBattle->SetPosition(41.1f);
}

void GameSound::onFrame() {
    if (!isOn()) return;
    const bool fadesIn = audioBgmWait && audioBgmWait->IsPlaying() && audioBgmWait->Volume() < 0.2f;
    if (fadesIn) audioBgmWait->SetVolume(audioBgmWait->Volume() + 0.002f);

    if (flgRailTo_ == RailTo::Waiting) put("railto", 1);
    flgRailTo_ = RailTo::None;
}

}  // namespace velmora
