// The skater's bones with their clip player, and nothing to draw.
#pragma once

#include "content/skater/Rig.h"
#include "content/skater/clips/SkaterClips.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"

namespace velmora {

class BareRig {
public:
    // Must stay the first member: player and bones_ are initialised from it, in the order of
    // declaration.
    Object& model = Scene::Current().AddObject("model");
    ClipPlayer& player = model.Add<ClipPlayer>(kSkaterClips);

    Object& operator[](Bone bone) const { return *bones_[static_cast<std::size_t>(bone)]; }

    // Poses the bones at once, with no frame run; a time of 0.5 is halfway through the clip.
    void Show(std::string_view clip, float time) {
        player.Play(clip);
        player.SetNormalizedTime(clip, time);
        player.Pose();
    }

private:
    std::array<Object*, kBoneCount> bones_ = AddRig(model);
};

}  // namespace velmora
