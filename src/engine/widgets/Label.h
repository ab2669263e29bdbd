// Text in a widget. It is never cut off: what does not fit is made smaller.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace velmora {

struct LabelStyle {
    float size = 36;
    Typeface face = Typeface::Bold;
    Color color;
    Vec2 align = anchor::kCenter;  // the point of the widget that the text keeps to
    bool wraps = false;
    float lineSpacing = 1.3f;
    float outline = 0;  // units
    Color outlineColor = kBlack;
};

class Label : public Graphic, public LabelStyle {
public:
    explicit Label(std::string shown = "", const LabelStyle& style = {}) : LabelStyle(style), text(std::move(shown)) {}

    std::string text;
    bool showsCaret = false;  // after the end of a single line

    // At full size: on unwrapped lines, and wrapped to a width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    void Paint(const WidgetFrame& frame, Color tint, std::vector<OverlayQuad>& quads) override;

private:
    // Everything that the glyphs depend on.
    struct Request {
        std::string text;
        TextStyle style;
        Vec2 room;
        float scale = 0;

        bool operator==(const Request&) const = default;
    };

    TextStyle styleFor(float width) const;
    void layOut();

    Request laidOut_;
    TextLayout letters_;
    TextLayout outlines_;
};

}  // namespace velmora
