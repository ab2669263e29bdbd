// The colours that the amusement park's rides and its decor share, so that a stall matches the carousel beside it.
#pragma once

#include "engine/core/Color.h"

namespace velmora::paint {

inline constexpr Color kRed = Color::Hex(0xe8412f);
inline constexpr Color kWhiteish = Color::Hex(0xf6f3ea);
inline constexpr Color kGold = Color::Hex(0xf2c230);
inline constexpr Color kBlue = Color::Hex(0x2b7bea);
inline constexpr Color kTeal = Color::Hex(0x22b8b0);
inline constexpr Color kOrange = Color::Hex(0xff8a1f);

}  // namespace velmora::paint
