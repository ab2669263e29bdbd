// All the canvases together: it draws them, finds what a finger is on, and passes each finger's events to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace velmora {

struct OverlayQuad;

class Screens : public Tracked {
public:
    static Screens& Current();
    Screens();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Whether a widget would take a touch there, or at least keep it from the scene.
    bool IsOverWidget(Vec2 point) const { return widgetAt(point) != nullptr; }
    // The object whose handlers a touch there would reach, or null.
    Object* TargetAt(Vec2 point) const;
    // Whether a touch on the middle of the object's widget would reach it, or a handler inside it.
    bool CanTouch(const Object& object) const;

    // The widgets that are on the screen, in the order they are drawn.
    void ForEachShown(const std::function<void(Widget&, const WidgetFrame&)>& visit) const;
    std::vector<std::string> VisibleTexts() const;

private:
    struct Grip {
        Pointer pointer;
        Handle<Object> target;
    };

    Widget* widgetAt(Vec2 point) const;
    void paint(std::vector<OverlayQuad>& quads);
    void onTouch(const Touch& touch);
    void onWheel(WheelTurn& turn);
    void handOverDrag(Grip& grip);
    void releaseHidden();

    std::vector<Canvas*> canvases_;  // back to front
    std::vector<Grip> grips_;
};

}  // namespace velmora
