// What the amusement park is laid on: lawns, the paving between them and the kart circuit.
//
// A lawn is an object named "grass" with a collider 1.5 cm above the ground, under the 2 cm that a rider feels as a
// step: the cart slows on it, the wheels fall quiet on it, and nobody bumps getting on or off.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace velmora {

inline constexpr float kLawnHeight = 0.015f;
inline constexpr float kKartTrackWidth = 8;

// Outlines run clockwise seen from above.
std::vector<Vec2> RoundedRectangle(Vec2 center, Vec2 size, float radius);
std::vector<Vec2> Blob(Vec2 center, Vec2 radii, float wobble, unsigned seed);

MeshPtr LawnMesh(std::span<const Vec2> outline);
MaterialPtr GrassFinish();
MaterialPtr PavingFinish();

// The circuit's middle line, anticlockwise seen from above from the start line, which crosses it at its first point
// heading +x.
const std::vector<Vec2>& KartCircuit();
MeshPtr KartTrack();      // asphalt, kerbs and the start line; seen only
MeshPtr KartInfield();    // lawn
MeshPtr KartOuterLawn();  // lawn round the outside
MaterialPtr AsphaltFinish();

}  // namespace velmora
