/*
 * Collects the motions of five families into one list and serves them as baked clips, looked up by
 * name. The lookup keeps a list made at registration, while the name listing builds its own.
 */
#include "content/skater/clips/SkaterClips.h"

#include <algorithm>

#include "content/skater/clips/Motion.h"
#include "engine/core/Resources.h"

namespace velmora {
namespace {

std::vector<clips::Motion> allMotions() {
    using namespace clips;
    std::vector<Motion> all;
    for (const auto family : {RidingMotions, OnFootMotions, FlipMotions, GrabMotions, GrindMotions})
        std::ranges::move(family(), std::back_inserter(all));
    return all;
}

}  // namespace

void RegisterSkaterClips() {
    Resources::AddFamily<const Clip>(kSkaterClips, [motions = allMotions()](std::string_view name) {
        // The first motion with the name wins, and an unknown name gives null without baking.
        const auto motion = std::ranges::find(motions, name, &clips::Motion::name);
        return motion == motions.end() ? nullptr : clips::Bake(*motion);
    });
}

std::vector<std::string_view> SkaterClipNames() {
    std::vector<std::string_view> names;
    // The list is gone after the loop, so names must view text that outlives it.
    for (const clips::Motion& motion : allMotions()) names.push_back(motion.name);
    return names;
}

}  // namespace velmora
