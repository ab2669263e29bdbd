/*
 * Scrolls content by finger, wheel and momentum, and lays children out in a grid. Dragging moves
 * the content at once and adds up the distance, from which onAfterAnimation estimates a speed.
 * When the finger has gone, that speed carries the content on, and a spring pulls it back from
 * beyond an end.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace velmora {

void ScrollView::onCreate() {
    Owner().Require<Widget>().clipsChildren = true;
}

float ScrollView::Offset() const {
    // The offset grows from 0 at the start, as content moves up or to the left.
    return axis_ == ScrollAxis::Vertical ? content->position.y : -content->position.x;
}

void ScrollView::place(float offset) {
    content->position[static_cast<int>(axis_)] = axis_ == ScrollAxis::Vertical ? offset : -offset;
}

void ScrollView::ScrollTo(float offset) {
    speed_ = 0;
    place(withinEnds(offset));
}

float ScrollView::withinEnds(float offset) const {
    const std::optional<WidgetFrame> window = Owner().Require<Widget>().Frame();
    // Content of 1000 in a window of 600 scrolls to 400 at most. Shorter content stays at 0, and
    // while there is no frame the far end is unlimited.
    const float spare = window ? (content->size - window->size)[static_cast<int>(axis_)] : kInfinity;
    return std::clamp(offset, 0.f, std::max(spare, 0.f));
}

void ScrollView::onPointerDown(const Pointer& pointer) {
    finger_ = pointer.id;
    speed_ = 0;
}

void ScrollView::onDrag(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    constexpr float kStretch = 0.35f;  // of the finger's movement, beyond an end
    const float distance = axis_ == ScrollAxis::Vertical ? pointer.movement.y : -pointer.movement.x;
    const float wanted = Offset() + distance;
    // With an end at 400, dragging 30 from 390 goes freely to 400, then 0.35 of the other 20, to
    // 407.
    const float from = withinEnds(Offset()) == Offset() ? withinEnds(wanted) : Offset();
    place(Lerp(from, wanted, kStretch));
    dragged_ += distance;
}

void ScrollView::onPointerGone(const Pointer& pointer) {
    if (finger_ == pointer.id) finger_.reset();
}

bool ScrollView::onWheel(float notches) {
    constexpr float kNotch = 110;  // units
    ScrollTo(Offset() - notches * kNotch);
    return true;
}

void ScrollView::onAfterAnimation() {
    constexpr float kGlideHalfLife = 0.25f;  // s
    constexpr float kSpringHalfLife = 0.04f;
    const float seconds = Time::Delta();
    const float dragged = std::exchange(dragged_, 0);
    if (seconds <= 0) return;
    if (finger_) {
        // Blended over frames, so one uneven frame does not decide the glide.
        speed_ = Lerp(speed_, dragged / seconds, 0.4f);
        return;
    }

    const float offset = Offset() + speed_ * seconds;
    const float beyond = offset - withinEnds(offset);
    const float spring = std::exp2(-seconds / kSpringHalfLife);
    // Speed halves every 0.25 s, or every 0.02 s beyond an end, and stops below 5 units a second.
    speed_ = std::abs(speed_) < 5 ? 0 : speed_ * (beyond != 0 ? spring * spring : std::exp2(-seconds / kGlideHalfLife));
    // What is beyond the end halves every 0.04 s: 20 units become 10.
    place(offset - beyond + (std::abs(beyond) < 0.1f ? 0 : beyond * spring));
}

void GridLayout::onAnimate() {
    int count = 0;
    for (Object* child : Owner().Children()) {
        // Inactive children, and those without a widget, take up no cell.
        Placement* placement = child->IsActive() ? child->Get<Widget>() : nullptr;
        if (!placement) continue;
        *placement = Placement::At(anchor::kTopLeft, Vec2(count % columns, -(count / columns)) * (cell + gap), cell);
        ++count;
    }
    // Rows round up: 7 children in 3 columns need 3. `columns` must not be 0.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Gaps lie between cells only: 3 cells of 100 with gaps of 10 take 320. An empty grid would
    // come to minus one gap, hence the 0.
    Owner().Require<Widget>().size = glm::max(cells * (cell + gap) - gap, 0.f);
}

}  // namespace velmora
