/*
 * Works out where widgets end up on the screen. Widget::Frame climbs to the nearest Canvas, and on
 * the way back FrameIn places each widget in its parent's frame, after Inside has narrowed the
 * clip. One missing frame on that path leaves everything below it without one. Nothing is cached,
 * so a call reflects the current placements.
 */
#include "engine/widgets/Widget.h"

#include "engine/core/Device.h"
#include "engine/widgets/Screens.h"

namespace velmora {
namespace {

// The absolute axes give a box that holds the turned rectangle: 100 by 50, turned by 90 degrees at
// a scale of 1, gives 50 by 100.
Rect screenBox(const WidgetFrame& frame) {
    const Vec2 center = frame.Center();
    const Vec2 reach = (glm::abs(frame.xAxis) * frame.size.x + glm::abs(frame.yAxis) * frame.size.y) * 0.5f;
    return {center - reach, center + reach};
}

}  // namespace

// Inset(10, 20, 30, 40) gives position (-10, 10) and size (-40, -60), which about a centred pivot
// leaves just those margins.
Placement Placement::Inset(float left, float top, float right, float bottom) {
    return {anchor::kBottomLeft, anchor::kTopRight, anchor::kCenter, Vec2(left - right, bottom - top) / 2.f,
            -Vec2(left + right, top + bottom)};
}

void Placement::SetTopOffset(float offset) {
    const float growth = offset - TopOffset();
    size.y += growth;
    // The pivot moves by its share of the growth: at 0.5, growing by 10 raises it by 5, so the
    // bottom edge, position.y - size.y * pivot.y, stays.
    position.y += growth * pivot.y;
}

Vec2 WidgetFrame::ToLocal(Vec2 screen) const {
    return glm::inverse(glm::mat2(xAxis, yAxis)) * (screen - origin);
}

bool WidgetFrame::IsOnScreen() const {
    return !screenBox(*this).Intersection(clip).IsEmpty();
}

WidgetFrame WidgetFrame::Transformed(Vec2 about, float degrees, Vec2 scale) const {
    const Vec2 turn(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    WidgetFrame frame = *this;
    frame.xAxis = (xAxis * turn.x + yAxis * turn.y) * scale.x;
    frame.yAxis = (yAxis * turn.x - xAxis * turn.y) * scale.y;
    // Shifts the origin so that `about` lands on the same pixel as before the turn.
    frame.origin += ToScreen(about) - frame.ToScreen(about);
    return frame;
}

Widget& Widget::AddChild(std::string name, const Placement& placement) {
    return Owner().AddChild(std::move(name)).Add<Widget>(placement);
}

std::optional<WidgetFrame> Widget::Frame() const {
    if (dynamic_cast<const Canvas*>(this)) return FrameIn(Canvas::ScreenFrame());
    const Widget* parent = Owner().Parent() ? Owner().Parent()->Get<Widget>() : nullptr;
    const std::optional<WidgetFrame> outer = parent ? parent->Frame() : std::nullopt;
    return outer ? FrameIn(parent->Inside(*outer)) : std::nullopt;
}

std::optional<WidgetFrame> Widget::FrameIn(const WidgetFrame& parent) const {
    const Vec2 scale(Owner().LocalScale());
    if (!IsRunning() || scale.x * scale.y == 0) return std::nullopt;

    const Vec2 span = (anchorMax - anchorMin) * parent.size;
    WidgetFrame frame = parent;
    frame.size = span + size;
    frame.origin = parent.ToScreen(anchorMin * parent.size + position - size * pivot);

    const bool isTurned = Owner().LocalRotation() != kNoRotation;
    return frame.Transformed(frame.size * pivot, isTurned ? Owner().LocalEulerAngles().z : 0, scale);
}

WidgetFrame Widget::Inside(WidgetFrame frame) const {
    if (clipsChildren) frame.clip = frame.clip.Intersection(screenBox(frame));
    return frame;
}

WidgetFrame Canvas::ScreenFrame() {
    const Vec2 pixels(Device::Current().screenWidth, Device::Current().screenHeight);
    // Only the height sets the scale: 3840 by 2160 pixels gives a scale of 2 and a canvas 1920
    // units wide.
    const float scale = pixels.y / kHeight;
    return {pixels / scale, {}, {scale, 0}, {0, scale}, {{}, pixels}, scale};
}

void Canvas::onEnable() {
    Screens::Current().Add(*this);
}

void Canvas::onDisable() {
    Screens::Current().Remove(*this);
}

}  // namespace velmora
