// The shape of the human head, which hair, hats, beards and masks are all laid over. Faces differ only below the eyes.
//
// A place on it is a bearing and a drop, both in degrees. The drop is 0 at the crown and 90 where the head is widest,
// just above the eyes; from there it goes on at the same pace, straight down.
#pragma once

#include "content/skater/Sculptor.h"

namespace velmora::skull {

inline constexpr float kWidest = 1.67f;
inline constexpr float kEyeLevel = 1.648f;
inline constexpr float kNoseTip = 1.614f;
inline constexpr float kChin = 1.535f;

// How full the lower face is: 2 is a pointed chin, and the largest is a square jaw.
inline constexpr float kFullestJaw = 2.8f;

// The slots of everything that is worn on the head.
inline constexpr int kTinted = 0;
inline constexpr int kTrim = 1;  // keeps the colours it is drawn in

float HeightAt(float drop);
Vec3 Point(float bearing, float y, float jaw = kFullestJaw);
// How far forward the face is, leaving the nose out.
float FrontAt(float x, float y, float jaw);

// `lift` metres off the skin. With `hang` at 1 it falls straight from the widest part instead of following the nape.
Vec3 Over(float bearing, float drop, float lift, float hang = 0);

// Every hat comes down to this drop and stands at least kHatRoom off the skin.
float HatLine(float bearing);
inline constexpr float kHatRoom = 0.014f;

}  // namespace velmora::skull
