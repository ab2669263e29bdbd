/*
 * Keeps its own clock for each sound and hands the audible part to a Voice. Play, PlayOneShot and
 * SetPosition go through start, which begins a voice at the stored position. onAnimate moves the
 * positions on and decides when a sound is over, whether or not its voice got a channel.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

namespace velmora {

void AudioSource::Play() {
    if (!IsRunning() || !sound || sound->Frames() == 0) return;
    // A position set while nothing played is kept, unless it lies past the end.
    const bool fromStart = own_.sound || own_.position >= sound->Length();
    own_ = {sound, loops, fromStart ? 0 : own_.position};
    start(own_);
}

void AudioSource::PlayOneShot(SoundPtr shot) {
    if (IsRunning() && shot && shot->Frames() > 0) start(shots_.emplace_back(Playing{std::move(shot)}));
}

void AudioSource::Stop() {
    own_ = {};
    shots_.clear();
}

void AudioSource::SetPosition(float seconds) {
    own_.position = seconds > 0 ? seconds : 0;
    if (!own_.sound) return;
    if (own_.position >= own_.sound->Length()) own_.position = 0;
    start(own_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? Clamp01(volume) : 0;
    applyLevels();
}

void AudioSource::SetPitch(float pitch) {
    constexpr float kLowest = 0.01f;
    constexpr float kHighest = 8;
    // Written so that NaN fails the comparison and gives the lowest pitch.
    pitch_ = pitch > kLowest ? std::min(pitch, kHighest) : kLowest;
    applyLevels();
}

void AudioSource::onAnimate() {
    const double played = Time::Delta() * pitch_;
    const auto advanceToEnd = [played](Playing& playing) {
        playing.position += played;
        // A loop of 2 s at 2.2 s goes on at 0.2 s, so it never reaches its end.
        if (playing.loops) playing.position = std::fmod(playing.position, playing.sound->Length());
        return playing.position >= playing.sound->Length();
    };

    if (own_.sound && advanceToEnd(own_)) {
        // Assigning over a voice stops the channel it holds, so this must come before the reset.
        own_.voice.RingOut();
        own_ = {};
    }
    for (Playing& shot : shots_) {
        if (!advanceToEnd(shot)) continue;
        shot.voice.RingOut();
        shot.sound = nullptr;
    }
    std::erase_if(shots_, [](const Playing& shot) { return !shot.sound; });
}

void AudioSource::start(Playing& playing) {
    playing.voice = Speaker::Current().Start(playing.sound, {playing.position, playing.loops, volume_, pitch_});
}

void AudioSource::applyLevels() {
    own_.voice.SetLevels(volume_, pitch_);
    for (Playing& shot : shots_) shot.voice.SetLevels(volume_, pitch_);
}

}  // namespace velmora
