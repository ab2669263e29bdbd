// The human head and all that is worn on it. Slots are skull::kTinted and skull::kTrim.
#pragma once

#include "content/skater/Sculptor.h"
#include "engine/render/Image.h"

namespace velmora {

// The picture holds the eyes, brows and lips, to be printed over the skin's tint.
void SculptFace(Sculptor& s, bool woman, int face);
Image PaintFace(bool woman, int face);

// `kind` is 0 or 1. A man's takes the hair's picture and tint; a woman's is a see-through film in the trim slot.
void SculptBeard(Sculptor& s, int kind);
void SculptFacePaint(Sculptor& s);
Image PaintFacePaint(int kind);

void SculptHair(Sculptor& s, bool woman, int style, bool underHat);
Image PaintHairStrands();

inline constexpr int kHatTypes = 3;  // of the two caps and the beanie
void SculptHat(Sculptor& s, int hat, int type);

// The lenses are printed over the frame's tint.
void SculptEyewear(Sculptor& s, int item);
inline constexpr int kLensCount = 8;
Image PaintLens(int lens);

void SculptMask(Sculptor& s, int item);

}  // namespace velmora
