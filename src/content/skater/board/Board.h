// The skateboard, and the graphics under its deck.
#pragma once

#include "content/skater/Sculptor.h"
#include "engine/render/Image.h"

namespace velmora {

namespace board {
inline constexpr int kGraphicSlot = 0;
inline constexpr int kGripSlot = 1;  // the top and the plies, which take PaintGripTape
inline constexpr int kHardwareSlot = 2;
}  // namespace board

void SculptBoard(Sculptor& s);
Image PaintGripTape();
// The nose is at the top. The last one is bare, to be tinted.
Image PaintDeck(int deck);

}  // namespace velmora
