// The trigger over a trampoline, which throws a skater back up.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Skater;

class JumpCol : public Component {
    struct Bounce {
        Handle<Skater> skater;
        float endsAt;  // game time
    };

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    float angleOfTravel(const Skater& skater) const;

    std::vector<Bounce> bounces_;
};

}  // namespace velmora
