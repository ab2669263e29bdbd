// An on-screen knob that is dragged towards one of five actions, and springs back.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace velmora {

class Widget;

class BranchCenterDragger : public Component, public PointerHandler {
public:
    // From straight up to straight down, on either side.
    Action ActDragUpReturn, ActDragUpNose, ActDragUpRun, ActDragUpManual, ActDragUpCoffin;

    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerGone(const Pointer& pointer) override;

private:
    void onStart() override;

    Handle<Widget> rect_;
    Vec2 defaultPosition_;
};

}  // namespace velmora
