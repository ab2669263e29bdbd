// Plays named clips on the objects under its own, and cross-fades between them.
//
// Each clip has its own time and speed, whether it plays or not. Starting a clip leaves its time as it is; stopping
// rewinds it. A clip that does not loop holds its last pose while its normalised time goes on growing. While anything
// plays, every bone is posed afresh each frame, so onAfterAnimation may bend bones without the bends adding up.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace velmora {

class ClipPlayer : public Component {
public:
    // The clip called "Push" is the resource `library` + "Push". A name without a clip is ignored everywhere, and reads
    // as a stopped clip.
    explicit ClipPlayer(std::string library) : library_(std::move(library)) {}

    bool Has(std::string_view name) { return find(name) != nullptr; }

    // Starts the clip at full weight and stops all others.
    void Play(std::string_view name) { CrossFade(name, 0); }
    // Brings the clip in over `seconds`, while all others fade out and then stop.
    void CrossFade(std::string_view name, float seconds);
    // The bones stay as they are.
    void Stop();

    // Also while it fades out, and while it holds its last pose.
    bool IsPlaying(std::string_view name) const;

    // 0 at the start and 1 at the end of the first time through.
    float NormalizedTime(std::string_view name) const;
    // Skips the events on the way. Returns false, and changes nothing, when the time is not finite or there is no clip.
    bool SetNormalizedTime(std::string_view name, float time);

    float Speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);

    // Poses the bones now, rather than at the next frame.
    void Pose();

    // A clip that is playing, or fading out, has passed one of its events. Emitted after the bones have been posed.
    Signal<const std::string&> onEvent;

private:
    struct Bone {
        Handle<Object> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 position;  // the blend so far
        Quat rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
        bool moved = false;  // by any clip played so far
        bool turned = false;
    };

    struct Playback {
        ClipPtr clip;
        std::vector<int> boneOfTrack;  // -1 where the model has no such bone
        double time = 0;               // normalised
        float speed = 1;
        float weight = 0;
    };

    void onAnimate() override;

    Playback* find(std::string_view name);
    const Playback* findLoaded(std::string_view name) const;
    int bindBone(const ClipTrack& track);
    void advanceFade(float seconds);
    void stopAllBut(const Playback* kept);
    void blendIn(const Playback& playback);

    std::string library_;
    std::map<std::string, Playback, std::less<>> playbacks_;
    std::vector<Bone> bones_;
    std::vector<Playback*> playing_;  // the last one is fading in, or has; their weights add up to 1
    float fadeLeft_ = 0;              // s
};

}  // namespace velmora
