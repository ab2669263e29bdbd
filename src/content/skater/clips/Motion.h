// A clip before it is baked: a pose for every moment.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/skater/clips/Pose.h"
#include "engine/animation/Clip.h"

namespace velmora::clips {

enum class Plays { Once, InALoop };

struct Motion {
    std::string_view name;
    float length;  // s
    Plays plays;
    std::function<Pose(float time)> pose;  // for normalised time
    std::vector<ClipEvent> events = {};
};

ClipPtr Bake(const Motion& motion);

// The repertoire, one file for each.
std::vector<Motion> RidingMotions();
std::vector<Motion> OnFootMotions();
std::vector<Motion> FlipMotions();
std::vector<Motion> GrabMotions();
std::vector<Motion> GrindMotions();

}  // namespace velmora::clips
