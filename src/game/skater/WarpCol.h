// The trigger of a warp gate.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class WarpCol : public Component {
public:
    Handle<Object> ToWarp;  // the other gate of its pair, if it has one

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velmora
