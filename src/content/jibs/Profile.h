// A ramp seen from its side, and the paths along which that outline is swept to make it solid.
#pragma once

#include <span>
#include <vector>

#include "content/kit/MeshBuilder.h"

namespace velmora {

// A stretch of the outline that is shaded smoothly, as (z, y) points running away from the foot.
struct Stretch {
    std::vector<Vec2> points;
    bool isEdge = false;  // takes the edge material
    float shade = 1;
};

// From the foot, over the top, to the back of the deck.
struct Profile {
    std::vector<Stretch> stretches;

    Vec2 Foot() const { return stretches.front().points.front(); }
    Vec2 Back() const { return stretches.back().points.back(); }

    // Carries on in a straight line.
    Profile& LineTo(Vec2 point, bool isEdge = false, float shade = 1);
};

// One place along a path: the outline's point (z, y) stands at `origin` + `back` * z + y upwards.
struct Station {
    Vec3 origin;
    Vec3 back = kForward;

    Vec3 At(Vec2 point) const { return origin + back * point.x + kUp * point.y; }
};

// Paths run from left to right, as a skater who rides at the ramp sees them.
using SweepPath = std::vector<Station>;

// The riding surface.
void Sweep(MeshBuilder& mesh, const Profile& profile, std::span<const Station> path);
// The wall from the back of the deck down to the ground.
void AddBackWall(MeshBuilder& mesh, const Profile& profile, const Station& left, const Station& right);
// The flat end at one station, in the edge material.
void AddEnd(MeshBuilder& mesh, const Profile& profile, const Station& station, bool isLeftEnd);

// Darkens upright faces towards the ground, which seats a jib on it.
void ShadeWalls(MeshBuilder& mesh);

}  // namespace velmora
