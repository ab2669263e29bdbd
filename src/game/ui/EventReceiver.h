// Turns the animation events of a skater's body model into actions. It sits beside the model's ClipPlayer.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class EventReceiver : public Component {
public:
    Action actImpact;  // runs once, and is then cleared
    Action actPushKick;
    Action actRandingEnd;
    Action actFallOverEnd;
    Action actRunEnd;
    Action actRunRandingEnd;
    Action actPauseTrick;
    Action actCoffinEnd;

private:
    void onCreate() override;
    void onClipEvent(const std::string& name);
};

}  // namespace velmora
