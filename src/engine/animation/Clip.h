// A recorded motion of some bones, and the events along it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

// Local poses, evenly spaced from the clip's start to its end. One key holds still; none leaves the bone at rest.
struct ClipTrack {
    std::string bone;  // the name of an object under the player's; empty for the player's own
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    // A half turn of the bone that changes nothing to the eye. A fade into this track never turns through it.
    std::optional<Quat> symmetry;
};

struct ClipEvent {
    std::string name;
    float at = 0;  // normalised time, 0..1
};

struct Clip {
    float length = 1;  // s
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace velmora
