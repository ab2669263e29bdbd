// The skater's motions. The filter is a list of clip names with commas between them; "Grind*" is all that start so.
#include <sstream>

#include <fmt/core.h>

#include "Studio.h"
#include "content/skater/Wardrobe.h"
#include "content/skater/clips/SkaterClips.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {
namespace {

// Yaw 270 looks along -x, so the camera stands on the figure's +x side.
constexpr View kToeSide{{0, 0.98f, 0}, 4.4f, 270, 6};
constexpr View kFront{{0, 0.98f, 0}, 4.4f, 205, 8};
// Yaw 0 looks along +z, from behind the figure, and closer than the others; the wider field of
// view of 44 makes up for that.
constexpr View kChase{{0, 0.95f, 0}, 3.05f, 0, 10, 44};

Object& addFigure() {
    Object& skater = Scene::Current().AddObject("skater");
    AddOutfit(skater).SetSkater();
    return skater;
}

// Keeps the order of the filter's entries, and a clip that two entries match comes twice. The
// views are of the names in SkaterClipNames, not of `wanted`, which is gone on return.
std::vector<std::string_view> chosenClips(const std::string& filter) {
    std::vector<std::string_view> chosen;
    // An empty filter becomes "*", which is cut to an empty prefix below and so matches every
    // clip.
    std::istringstream list(filter.empty() ? "*" : filter);
    for (std::string wanted; std::getline(list, wanted, ',');) {
        const bool isPrefix = wanted.ends_with('*');
        if (isPrefix) wanted.pop_back();
        for (const std::string_view name : SkaterClipNames()) {
            if (isPrefix ? name.starts_with(wanted) : name == wanted) chosen.push_back(name);
        }
    }
    return chosen;
}

// Poses the figure at a fraction of the clip, 0 to 1, without running the sandbox. Pose comes
// last, as it has to use the time just set, and Shoot renders the scene just as it stands.
void show(Object& figure, std::string_view clip, float time) {
    ClipPlayer& player = *figure.GetInChildren<ClipPlayer>();
    player.Play(clip);
    player.SetNormalizedTime(clip, time);
    player.Pose();
}

// One row of frames for each clip.
Sheet::Maker strips(View view, float stance = 1) {
    // Captures by value, because the maker runs long after strips has returned.
    return [=](Studio& studio) {
        studio.columns = 11;
        studio.cell = {170, 250};
        Object& figure = addFigure();
        // A stance of -1 mirrors the figure from left to right.
        figure.SetLocalScale({stance, 1, 1});
        for (const std::string_view clip : chosenClips(studio.filter)) {
            for (int frame = 0; frame < studio.columns; ++frame) {
                // Dividing by one less than the columns gives both ends of the clip a picture: 0,
                // 0.1 and so on up to 1.
                const float time = static_cast<float>(frame) / static_cast<float>(studio.columns - 1);
                show(figure, clip, time);
                studio.Shoot(frame == 0 ? std::string(clip) : fmt::format("{:.1f}", time), view);
            }
        }
    };
}

const Sheet kSide("clips-side", strips(kToeSide));
const Sheet kBehind("clips-chase", strips(kChase));
const Sheet kSwitched("clips-switched", strips(kChase, -1));

// Each clip at the height of its motion, from three sides.
const Sheet kPoses("clips-poses", [](Studio& studio) {
    const std::vector<std::string_view> clips = chosenClips(studio.filter);
    // One or two clips get a row each at 600 by 680; more go two to a row at half that size.
    const bool areFew = clips.size() <= 2;
    studio.columns = areFew ? 3 : 6;
    studio.cell = glm::ivec2(300, 340) * (areFew ? 2 : 1);
    Object& figure = addFigure();
    for (const std::string_view clip : clips) {
        show(figure, clip, 0.56f);
        for (const View& view : {kToeSide, kFront, kChase}) studio.Shoot(std::string(clip), view);
    }
});

// A fall out of each clip, at speed and tipped forward.
const Sheet kFalls("ragdoll", [](Studio& studio) {
    studio.columns = 9;
    studio.cell = {220, 220};
    // The studio's floor is only a mesh, so the falling bodies need this collider to land on.
    studio.floor->Add<BoxCollider>(Vec3(2000, 2, 2000), kDown);
    for (const std::string_view clip : chosenClips(studio.filter.empty() ? "Air,Indy,KickFlip" : studio.filter)) {
        Object& figure = addFigure();
        const std::vector<Body*> bodies = figure.GetAllInChildren<Body>();
        show(figure, clip, 0.5f);
        // Otherwise the player could go on posing the limbs that physics now moves.
        figure.GetInChildren<ClipPlayer>()->SetEnabled(false);
        figure.SetPosition({0, 0.5f, 0});
        figure.SetEulerAngles({65, 0, 0});
        // All the bodies start with the same velocity, so the figure sets off as a whole and comes
        // apart only as it hits.
        for (Body* body : bodies) {
            body->Owner().Require<Collider>().SetEnabled(true);
            body->SetKinematic(false);
            body->SetUseGravity(true);
            body->SetVelocity(kForward * 9.f);
        }
        // The gaps grow from 6 steps by 2 each time, so the pictures fall after 0, 6, 14, 24, 36,
        // 50, 66, 84 and 104 steps: close together early in the fall, wider as it settles.
        for (int frame = 0; frame < studio.columns; ++frame) {
            studio.Shoot(std::string(clip), {bodies[0]->Owner().Position(), 5, 250, 22});
            studio.sandbox.RunSteps(6 + 2 * frame);
        }
        // Cleared away so that the next clip's figure does not fall onto this one.
        figure.Destroy();
    }
});

}  // namespace
}  // namespace velmora
