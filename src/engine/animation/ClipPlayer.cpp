/*
 * Mixes the poses of the playing clips by weight and writes the result to the bones. Each frame
 * onAnimate advances the fade, then the clips' times, then poses, and emits the passed events at
 * the end. The last entry of playing_ is the one the fade leads to. find loads a clip and binds
 * its tracks on first use, while the const readers go through findLoaded and load nothing.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// `keys` must not be empty and `time` must lie in 0..1; blendIn sees to both. With 5 keys, time
// 0.6 gives place 2.4: 0.4 of the way from key 2 to key 3. A single key, or time 1, gives the last
// key.
template <class Key>
Key sample(const std::vector<Key>& keys, float time) {
    const float place = time * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= keys.size()) return keys.back();
    return Lerp(keys[before], keys[before + 1], place - static_cast<float>(before));
}

// Folds one more value into a running weighted mean.
template <class Value>
void blend(Value& mean, float& total, const Value& value, float weight) {
    mean = total == 0 ? value : Lerp(mean, value, weight / (total + weight));
    total += weight;
}

// A quaternion and its negative are the same rotation, so the sign of the dot product is ignored.
Quat nearerTo(Quat target, Quat a, Quat b) {
    return std::abs(glm::dot(target, a)) >= std::abs(glm::dot(target, b)) ? a : b;
}

bool passes(const Clip& clip, const ClipEvent& event, double from, double to) {
    if (to <= from) return false;
    // The tests below leave out an event exactly at `from`, so one at 0 would be missed when a
    // clip sets out from its start.
    if (from == 0 && event.at == 0) return true;
    // From 0.9 to 1.2 with an event at 0.1, the floor goes from 0 to 1, so it was passed. A step
    // over several laps still counts once.
    if (clip.loops) return std::floor(to - event.at) > std::floor(from - event.at);
    return from < event.at && event.at <= to;
}

}  // namespace

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    Playback* next = find(name);
    if (!next) return;

    // Moved to the end even when it already plays, because advanceFade takes the last entry as its
    // target. It keeps its weight, so a clip caught fading out comes back from there.
    std::erase(playing_, next);
    playing_.push_back(next);
    fadeLeft_ = playing_.size() > 1 && seconds > 0 ? seconds : 0;
    advanceFade(0);
}

void ClipPlayer::Stop() {
    stopAllBut(nullptr);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::find(playing_, findLoaded(name)) != playing_.end();
}

float ClipPlayer::NormalizedTime(std::string_view name) const {
    const Playback* playback = findLoaded(name);
    return playback ? static_cast<float>(playback->time) : 0;
}

bool ClipPlayer::SetNormalizedTime(std::string_view name, float time) {
    Playback* playback = find(name);
    if (!playback || !std::isfinite(time)) return false;
    playback->time = time;
    return true;
}

float ClipPlayer::Speed(std::string_view name) const {
    const Playback* playback = findLoaded(name);
    return playback ? playback->speed : 1;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    if (Playback* playback = find(name); playback && std::isfinite(speed)) playback->speed = speed;
}

void ClipPlayer::onAnimate() {
    const float seconds = Time::Delta();
    advanceFade(seconds);

    // Raised last, because a listener will often start another clip.
    std::vector<const ClipEvent*> passed;
    for (Playback* playback : playing_) {
        const Clip& clip = *playback->clip;
        const double from = playback->time;
        playback->time += seconds * playback->speed / clip.length;
        for (const ClipEvent& event : clip.events) {
            if (passes(clip, event, from, playback->time)) passed.push_back(&event);
        }
    }

    Pose();
    for (const ClipEvent* event : passed) onEvent.Emit(event->name);
}

void ClipPlayer::Pose() {
    if (playing_.empty()) return;
    for (const Playback* playback : playing_) blendIn(*playback);

    // Weights that should add up to 1 may fall just short by rounding.
    constexpr float kWhole = 0.999f;
    for (Bone& bone : bones_) {
        // The share of the clips that have no track for this bone goes to its rest pose.
        if (bone.positionWeight < kWhole)
            blend(bone.position, bone.positionWeight, bone.restPosition, 1 - bone.positionWeight);
        if (bone.rotationWeight < kWhole)
            blend(bone.rotation, bone.rotationWeight, bone.restRotation, 1 - bone.rotationWeight);
        // Back to 0, so that the next Pose starts a new mean instead of adding to this one.
        bone.positionWeight = bone.rotationWeight = 0;

        Object* object = bone.object;
        if (object && bone.moved) object->SetLocalPosition(bone.position);
        if (object && bone.turned) object->SetLocalRotation(bone.rotation);
    }
}

void ClipPlayer::blendIn(const Playback& playback) {
    if (playback.weight <= 0) return;
    const Clip& clip = *playback.clip;
    const float time =
        Clamp01(static_cast<float>(clip.loops ? playback.time - std::floor(playback.time) : playback.time));

    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (playback.boneOfTrack[i] < 0) continue;
        const ClipTrack& track = clip.tracks[i];
        Bone& bone = bones_[playback.boneOfTrack[i]];
        if (!track.positions.empty())
            blend(bone.position, bone.positionWeight, sample(track.positions, time), playback.weight);
        if (track.rotations.empty()) continue;
        const Quat rotation = sample(track.rotations, time);
        // The mean so far is turned, not the new rotation, so the fade still ends on the track's
        // own keys. With no weight yet there is no mean to turn.
        if (track.symmetry && bone.rotationWeight > 0)
            bone.rotation = nearerTo(rotation, bone.rotation, bone.rotation * *track.symmetry);
        blend(bone.rotation, bone.rotationWeight, rotation, playback.weight);
    }
}

// Whatever the weights were when the fade began, they all arrive together and always add up to 1.
void ClipPlayer::advanceFade(float seconds) {
    if (playing_.empty()) return;
    Playback& target = *playing_.back();
    if (seconds >= fadeLeft_) {
        fadeLeft_ = 0;
        target.weight = 1;
        return stopAllBut(&target);
    }

    // A share of the time left, not of the whole fade, which keeps the change even. Over 1 s in
    // steps of 0.25 s, a weight from 0 goes to 0.25, then by a third of the remaining 0.75 to 0.5.
    const float share = seconds / fadeLeft_;
    fadeLeft_ -= seconds;
    for (Playback* playback : playing_)
        playback->weight = Lerp(playback->weight, playback == &target ? 1.f : 0.f, share);
}

void ClipPlayer::stopAllBut(const Playback* kept) {
    std::erase_if(playing_, [kept](Playback* playback) {
        if (playback == kept) return false;
        playback->time = playback->weight = 0;
        return true;
    });
}

const ClipPlayer::Playback* ClipPlayer::findLoaded(std::string_view name) const {
    const auto found = playbacks_.find(name);
    return found == playbacks_.end() ? nullptr : &found->second;
}

ClipPlayer::Playback* ClipPlayer::find(std::string_view name) {
    if (const auto found = playbacks_.find(name); found != playbacks_.end()) return &found->second;

    Playback playback{Resources::Load<const Clip>(library_ + std::string(name))};
    if (!playback.clip) return nullptr;
    for (const ClipTrack& track : playback.clip->tracks) playback.boneOfTrack.push_back(bindBone(track));
    return &playbacks_.emplace(name, std::move(playback)).first->second;
}

// The rest pose is whatever pose the object has when a track first binds to it; later clips share
// that entry. Playbacks keep the returned index, so entries of bones_ must not be removed or
// reordered.
int ClipPlayer::bindBone(const ClipTrack& track) {
    Object* object = track.bone.empty() ? &Owner() : Owner().FindDescendant(track.bone);
    if (!object) return -1;

    auto bone = std::ranges::find_if(bones_, [object](const Bone& known) { return known.object == object; });
    if (bone == bones_.end()) bone = bones_.insert(bone, {object, object->LocalPosition(), object->LocalRotation()});
    bone->moved |= !track.positions.empty();
    bone->turned |= !track.rotations.empty();
    return static_cast<int>(bone - bones_.begin());
}

}  // namespace velmora
