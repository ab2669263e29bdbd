// The drawings on shirts and skin.
#pragma once

#include "engine/render/Image.h"

namespace velmora {

// In white, to be tinted, with a dark edge. Logo 0 is blank.
Image PaintLogo(int logo);
// 1 to 4. The arm is on the left and the calf on the right, each with its outside in the middle and its top at the top.
Image PaintTattoo(int tattoo);

}  // namespace velmora
