// The trigger over a trampoline, which throws a skater back up.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class JumpCol : public Component {
    // TODO(Skater): the bounce.
};

}  // namespace velmora
