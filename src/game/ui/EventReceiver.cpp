/*
 * Subscribes to the clip player on its own object at creation, then looks up each event's name in
 * a fixed table of member pointers and runs the action that the field holds at that moment.
 */
#include "game/ui/EventReceiver.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"

namespace velmora {

void EventReceiver::onCreate() {
    Owner().Require<ClipPlayer>().onEvent.Add(this, &EventReceiver::onClipEvent);
}

void EventReceiver::onClipEvent(const std::string& name) {
    constexpr std::pair<std::string_view, Action EventReceiver::*> kEvents[] = {
        {"PushKick", &EventReceiver::actPushKick},           {"RandingEnd", &EventReceiver::actRandingEnd},
        {"FallOverEnd", &EventReceiver::actFallOverEnd},     {"RunEnd", &EventReceiver::actRunEnd},
        {"RunRandingEnd", &EventReceiver::actRunRandingEnd}, {"PauseTrick", &EventReceiver::actPauseTrick},
        {"CoffinEnd", &EventReceiver::actCoffinEnd},
    };

    // A copy, because an action may bind the actions anew.
    Action action = name == "impact" ? std::exchange(actImpact, nullptr) : nullptr;
    // A name that is not in the table leaves the action empty, and the event passes without
    // effect.
    for (const auto& [event, field] : kEvents) {
        if (name == event) action = this->*field;
    }
    if (action) action();
}

}  // namespace velmora
