// On a camera's object, and enabled, it puts a halo round whatever is on Layer::Glow.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Glow : public Component {
public:
    float strength = 1;
};

}  // namespace velmora
