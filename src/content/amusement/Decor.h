// What the amusement park is dressed in between its rides: the paths, and the small things along them. Each prop is
// one mesh in its vertex colours, made once, so that the scene's many copies of it are drawn as instances of one call.
// A prop stands on its origin and faces +z.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace velmora {

inline constexpr float kPathLevel = 0.02f;  // m: over the lawns, under the pond
inline constexpr float kFenceSpan = 4;      // m from post to post
inline constexpr float kStallWidth = 3.2f;
inline constexpr float kStallDepth = 2.4f;

// Paved ways along the polylines (x, z), `width` wide with a kerb each side, and round plazas; seen only, for the
// ground under them is as hard.
MeshPtr PathMesh(std::span<const std::vector<Vec2>> lines, float width);
MeshPtr PlazaMesh(Vec2 centre, float radius);
MaterialPtr MeadowFinish();  // the ground between the lawns, rougher than they are

MeshPtr ParkBench();            // 1.8 m long along x
MeshPtr FlowerBed();            // round, 1.6 m across
MeshPtr FenceSection();         // a white picket fence from x = 0 to kFenceSpan
MeshPtr FoodStall(int colour);  // a kiosk with a striped awning, open to +z; colours 0 to 3
MeshPtr FlagPole(int colour);   // 7 m, a pennant flying towards +x; colours 0 to 3
MeshPtr Balloons();             // a bunch on strings, tied at the origin
// A clipped hedge along the line (x, z), a stretch of the one that ends the park; solid.
MeshPtr Hedge(std::span<const Vec2> line);
// Strings of little pennants hung between the pairs of points, sagging in the middle.
MeshPtr Bunting(std::span<const std::pair<Vec3, Vec3>> strings);

}  // namespace velmora
