// A rectangle on the screen. What it shows and what it does come from the other components of its object.
//
// Lengths are canvas units, of which the screen is always 1080 high; y runs up. Children are drawn over their parent,
// later ones over earlier ones. The object's local scale and its turn about z apply about the pivot, and a scale of 0
// hides the widget as surely as making it inactive does.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace velmora {

// Points of a rectangle, as shares of its size.
namespace anchor {
// clang-format off
inline constexpr Vec2 kTopLeft{0, 1},    kTop{0.5f, 1},       kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f},    kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0},    kBottomRight{1, 0};
// clang-format on
}  // namespace anchor

// Where a widget lies in its parent.
struct Placement {
    Vec2 anchorMin = anchor::kCenter;  // apart, the two anchors stretch the widget with its parent
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;
    Vec2 position;  // of the pivot, from the anchors
    Vec2 size;      // over and above the space between the anchors

    // The widget's own `point` lies at `position` from the same point of its parent.
    static Placement At(Vec2 point, Vec2 position, Vec2 size) { return {point, point, point, position, size}; }
    // Its centre does.
    static Placement CenteredAt(Vec2 point, Vec2 position, Vec2 size) {
        return {point, point, anchor::kCenter, position, size};
    }
    // The whole parent, less margins.
    static Placement Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
    static Placement Inset(float left, float top, float right, float bottom);

    // How far the top edge is above the top anchor. Setting it leaves the bottom edge where it is.
    float TopOffset() const { return position.y + size.y * (1 - pivot.y); }
    void SetTopOffset(float offset);
};

// Where a widget has ended up.
struct WidgetFrame {
    Vec2 size;    // in its own units
    Vec2 origin;  // its bottom left corner, in screen pixels
    Vec2 xAxis;   // screen pixels for each of its units
    Vec2 yAxis;
    Rect clip;              // screen pixels
    float canvasScale = 1;  // pixels for each canvas unit

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 ToLocal(Vec2 screen) const;
    Vec2 Center() const { return ToScreen(size * 0.5f); }
    bool Contains(Vec2 screen) const { return clip.Contains(screen) && Rect{{}, size}.Contains(ToLocal(screen)); }
    // Whether any of it is inside the clip.
    bool IsOnScreen() const;
    // Turned and scaled about a point of its own.
    WidgetFrame Transformed(Vec2 about, float degrees, Vec2 scale) const;
};

class Widget : public Component, public Placement {
public:
    explicit Widget(const Placement& placement = {}) : Placement(placement) {}

    // Adds a child object with a widget.
    Widget& AddChild(std::string name, const Placement& placement);
    // Adds a component to this widget's object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Owner().Add<T>(std::forward<Args>(args)...);
    }

    bool blocksTouches = false;  // one with a PointerHandler always does
    bool clipsChildren = false;
    Color tint;         // multiplies everything in it, children too
    float squeeze = 1;  // scales how it is drawn about its centre, but not where it can be touched

    // Nothing when it is hidden, or not under a canvas.
    std::optional<WidgetFrame> Frame() const;
    // The same, given its parent's.
    std::optional<WidgetFrame> FrameIn(const WidgetFrame& parent) const;
    // The frame that its children are placed in.
    WidgetFrame Inside(WidgetFrame frame) const;
};

// The root of some widgets, as large as the screen.
class Canvas : public Widget {
public:
    static constexpr float kHeight = 1080;

    // One of a higher order is drawn over one of a lower.
    explicit Canvas(int drawOrder = 0) : Widget(Fill()), order(drawOrder) {}

    static WidgetFrame ScreenFrame();

    const int order;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace velmora
