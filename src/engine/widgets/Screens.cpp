/*
 * Walks the trees of widgets, back to front, both to paint them and to find what lies under a
 * point. A finger that comes down on a target gets a Grip, which ties its later events to that
 * object until it lifts, the widget is hidden or an ancestor takes the drag over. The constructor
 * hooks these steps to the input, the frame loop and the overlay. Handlers may change what is
 * shown, so grips are settled before handlers hear that a finger is gone.
 */
#include "engine/widgets/Screens.h"

#include <algorithm>

#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Label.h"

namespace velmora {
namespace {

enum class Pass { Touching, Drawing };

template <class Visitor>
void walk(Widget& widget, const WidgetFrame& outer, Color tint, Pass pass, const Visitor& visit) {
    std::optional<WidgetFrame> frame = widget.FrameIn(outer);
    tint = tint * widget.tint;
    // A widget without a frame, or wholly transparent, hides its children too, from touches as
    // well as from drawing.
    if (!frame || tint.a <= 0) return;
    // Touches ignore the squeeze. If they did not, a finger near the edge of a button would fall
    // off it as the press shrank it.
    if (pass == Pass::Drawing && widget.squeeze != 1)
        frame = frame->Transformed(frame->size / 2.f, 0, Vec2(widget.squeeze));
    // Children are walked even when this widget is off the screen, as they may reach outside it.
    if (frame->IsOnScreen()) visit(widget, *frame, tint);

    const WidgetFrame inside = widget.Inside(*frame);
    for (const Object* child : widget.Owner().Children()) {
        if (Widget* next = child->IsActive() ? child->Get<Widget>() : nullptr) walk(*next, inside, tint, pass, visit);
    }
}

// The object itself, or its nearest ancestor, that has a handler that passes the test.
template <class Test>
Object* nearestWith(Object* object, const Test& test) {
    for (; object; object = object->Parent()) {
        bool passes = false;
        // Once one handler passes, the test is not called on the rest, so a wheel turn is used
        // once.
        object->ForEach<PointerHandler>([&](PointerHandler& handler) { passes = passes || test(handler); });
        if (passes) return object;
    }
    return nullptr;
}

void tell(Object* target, void (PointerHandler::*event)(const Pointer&), const Pointer& pointer) {
    if (!target) return;
    target->ForEach<PointerHandler>(
        [&](PointerHandler& handler) { RunGuarded(typeid(handler), "touch", [&] { (handler.*event)(pointer); }); });
}

}  // namespace

Screens& Screens::Current() {
    return Launch::Current().Service<Screens>();
}

Screens::Screens() {
    Input::Current().touched.Add(this, &Screens::onTouch);
    Input::Current().wheelTurned.Add(this, &Screens::onWheel);
    FrameLoop::Current().poll.Add(this, &Screens::releaseHidden);
    Overlay::Current().paint.Add(this, &Screens::paint);
}

void Screens::Add(Canvas& canvas) {
    // Among canvases of equal order the one added last goes in front. The order is read here, so
    // changing it later does not move the canvas.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.order, {}, &Canvas::order), &canvas);
}

void Screens::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void Screens::ForEachShown(const std::function<void(Widget&, const WidgetFrame&)>& visit) const {
    for (Canvas* canvas : canvases_) {
        walk(*canvas, Canvas::ScreenFrame(), kWhite, Pass::Touching,
             [&](Widget& widget, const WidgetFrame& frame, Color) { visit(widget, frame); });
    }
}

void Screens::paint(std::vector<OverlayQuad>& quads) {
    for (Canvas* canvas : canvases_) {
        walk(*canvas, Canvas::ScreenFrame(), kWhite, Pass::Drawing,
             [&](Widget& widget, const WidgetFrame& frame, Color tint) {
                 widget.Owner().ForEach<Graphic>([&](Graphic& graphic) {
                     if (graphic.IsRunning()) graphic.Paint(frame, tint, quads);
                 });
             });
    }
}

std::vector<std::string> Screens::VisibleTexts() const {
    std::vector<std::string> texts;
    ForEachShown([&](Widget& widget, const WidgetFrame&) {
        widget.Owner().ForEach<Label>([&](const Label& label) {
            if (label.IsRunning() && !label.text.empty() && label.face != Typeface::Icons) texts.push_back(label.text);
        });
    });
    return texts;
}

Widget* Screens::widgetAt(Vec2 point) const {
    Widget* top = nullptr;
    ForEachShown([&](Widget& widget, const WidgetFrame& frame) {
        // Later widgets are drawn over earlier ones, so the last match is the topmost.
        if (frame.Contains(point) && (widget.blocksTouches || widget.Owner().Get<PointerHandler>())) top = &widget;
    });
    return top;
}

Object* Screens::TargetAt(Vec2 point) const {
    const Widget* widget = widgetAt(point);
    // A widget that blocks touches but has no handler up its chain gives null: the touch stops
    // there and does not reach what is behind.
    return widget ? nearestWith(&widget->Owner(), [](const PointerHandler&) { return true; }) : nullptr;
}

bool Screens::CanTouch(const Object& object) const {
    const Widget* widget = object.Get<Widget>();
    const std::optional<WidgetFrame> frame = widget ? widget->Frame() : std::nullopt;
    // Climbs from whatever is on top at the centre, so something inside the object counts and
    // something covering it does not.
    for (const Object* target = frame ? TargetAt(frame->Center()) : nullptr; target; target = target->Parent()) {
        if (target == &object) return true;
    }
    return false;
}

void Screens::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Grip grip{{touch.id, touch.position, touch.position}, TargetAt(touch.position)};
        // A touch that began on no handler gets no grip, and its later events are ignored below.
        if (grip.target) grips_.push_back(grip);
        return tell(grip.target, &PointerHandler::onPointerDown, grip.pointer);
    }

    // First, so that a finger whose widget has just been hidden hears onPointerGone and not a drag
    // or a click.
    releaseHidden();
    const auto held = std::ranges::find(grips_, touch.id, [](const Grip& grip) { return grip.pointer.id; });
    if (held == grips_.end()) return;

    Pointer& pointer = held->pointer;
    // From pixels to canvas units: 30 pixels at a scale of 1.5 are 20.
    pointer.movement = (touch.position - pointer.position) / Canvas::ScreenFrame().canvasScale;
    pointer.position = touch.position;
    // Before isInside is worked out, as that must be judged against the new target.
    handOverDrag(*held);
    pointer.isInside = TargetAt(touch.position) == held->target;

    // A copy, because the grip may be erased on the next line and handlers may change the list.
    const Grip grip = *held;
    if (touch.IsOver()) grips_.erase(held);
    if (grip.pointer.movement != Vec2()) tell(grip.target, &PointerHandler::onDrag, grip.pointer);
    // A touch that is over in any other phase skips this and just hears onPointerGone, so it
    // cannot click.
    if (touch.phase == TouchPhase::Ended) tell(grip.target, &PointerHandler::onPointerUp, grip.pointer);
    if (touch.IsOver()) tell(grip.target, &PointerHandler::onPointerGone, grip.pointer);
}

// A drag that starts on a row's button scrolls the list, and is no click.
void Screens::handOverDrag(Grip& grip) {
    constexpr float kSlop = 18;  // units that a tapping finger may wander
    // At a canvas scale of 2 the finger must be 36 pixels from where it came down.
    if (Distance(grip.pointer.position, grip.pointer.start) < kSlop * Canvas::ScreenFrame().canvasScale) return;

    Object* taker = nearestWith(grip.target, [](const PointerHandler& handler) { return handler.WantsDrags(); });
    // The search starts at the target itself, so one that wants drags keeps its finger. After a
    // handover this also stops a second one.
    if (!taker || taker == grip.target) return;
    // The old target is told first, so the two never hold the finger at once.
    tell(std::exchange(grip.target, taker), &PointerHandler::onPointerGone, grip.pointer);
    tell(taker, &PointerHandler::onPointerDown, grip.pointer);
}

void Screens::onWheel(WheelTurn& turn) {
    nearestWith(TargetAt(turn.position), [&](PointerHandler& handler) { return handler.onWheel(turn.notches); });
    // Set even if no handler used the turn.
    turn.taken = IsOverWidget(turn.position);
}

void Screens::releaseHidden() {
    std::vector<Grip> released;
    std::erase_if(grips_, [&](const Grip& grip) {
        const bool isHidden = !grip.target || !grip.target->Require<Widget>().Frame();
        if (isHidden) released.push_back(grip);
        return isHidden;
    });
    // Told after the erasing is done, since a handler could reach grips_ again.
    for (const Grip& grip : released) tell(grip.target, &PointerHandler::onPointerGone, grip.pointer);
}

}  // namespace velmora
