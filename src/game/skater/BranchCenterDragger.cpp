/*
 * Moves a widget with the pointer and, on release, turns its distance and direction into at most
 * one action; the later pointer-gone event puts it back.
 */
#include "game/skater/BranchCenterDragger.h"

#include "engine/widgets/Widget.h"

namespace velmora {

void BranchCenterDragger::onStart() {
    rect_ = Owner().Require<Widget>();
    defaultPosition_ = rect_->position;
}

void BranchCenterDragger::onDrag(const Pointer& pointer) {
    rect_->position += pointer.movement;
}

void BranchCenterDragger::onPointerUp(const Pointer&) {
    const float reach = Distance(rect_->position, defaultPosition_);
    // A release at exactly 90 or 270 chooses nothing.
    if (reach <= 90 || reach >= 270) return;

    // The angle is unsigned, so 45 degrees left or right of up both give ActDragUpNose.
    const float angle = Angle(Vec3(rect_->position, 0), kUp);
    const Action chosen = angle <= 22.5f    ? ActDragUpReturn
                          : angle <= 67.5f  ? ActDragUpNose
                          : angle <= 112.5f ? ActDragUpRun
                          : angle <= 157.5f ? ActDragUpManual
                                            : ActDragUpCoffin;
    if (chosen) chosen();
}

void BranchCenterDragger::onPointerGone(const Pointer&) {
    rect_->position = defaultPosition_;
}

}  // namespace velmora
