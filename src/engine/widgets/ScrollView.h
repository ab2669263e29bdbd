// A window on something larger, moved by dragging, flinging or the wheel; and a layout for the lists inside it.
#pragma once

#include <optional>

#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace velmora {

enum class ScrollAxis { Horizontal, Vertical };

class ScrollView : public Component, public PointerHandler {
public:
    // `inner` is a child whose top left corner is its pivot, anchored at the window's.
    ScrollView(Widget& inner, ScrollAxis along) : content(inner), axis_(along) {}

    const Handle<Widget> content;

    // Units from the start.
    float Offset() const;
    void ScrollTo(float offset);

    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerGone(const Pointer& pointer) override;
    bool onWheel(float notches) override;

private:
    void onCreate() override;
    void onAfterAnimation() override;
    // The nearest offset at which the window is full.
    float withinEnds(float offset) const;
    void place(float offset);

    ScrollAxis axis_;
    std::optional<int> finger_;
    float dragged_ = 0;  // in this frame
    float speed_ = 0;    // units a second
};

// Lays a widget's active children out in rows from its top left corner, and gives the widget their size.
class GridLayout : public Component {
public:
    GridLayout(int perRow, Vec2 cellSize, Vec2 between) : columns(perRow), cell(cellSize), gap(between) {}

    int columns;
    Vec2 cell;
    Vec2 gap;

private:
    void onAnimate() override;
};

}  // namespace velmora
