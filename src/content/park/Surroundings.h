// What a park stands in: the ground, and the meadows, trees, town and hills round it that tell speed and heading.
#pragma once

#include "engine/core/Mesh.h"

namespace velmora {

class Object;

inline constexpr float kGroundSide = 1000;  // m

// Level, with its picture once across. From below if `isUnderside`.
MeshPtr GroundMesh(bool isUnderside);

// Adds everything beyond the ground's edge as children.
void AddSurroundings(Object& parent);

}  // namespace velmora
