// The white void of the last missions: no floor, only a faint grid far below and pale shapes far off, so that height
// and speed still read. Two of the missions have something calm moving in the distance as well.
#pragma once

#include "engine/core/Color.h"

namespace velmora {

class Object;

inline constexpr Color kVoidColor = Color::Hex(0xf4f6f8);
inline constexpr float kVoidHaze = 3500;  // m; clearer than a sunny day's, for there is so little to see

// The grid and the shapes, as children. Nothing in it is solid.
void AddWhiteVoid(Object& parent);
// Balloons that rise for ever, far round the park.
void AddRisingBalloons(Object& parent);
// Cut stones that rise and spin, far round the park.
void AddSpinningCrystals(Object& parent);

}  // namespace velmora
