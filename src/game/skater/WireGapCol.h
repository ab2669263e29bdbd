// The trigger under a wire: a skater who comes at the wire too low ducks under it.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class WireGapCol : public Component {
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora
