// Paints a texture with Cairo. Coordinates run from (0, 0) at the top left to (1, 1) at the bottom right of a square
// picture; in another shape x still runs to 1, and y to height / width.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include <cairo.h>

#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace velmora {

enum class Lettering { Regular, Bold, Heavy, HeavyItalic };

class Painter {
public:
    Painter(int width, int height, Color background = kClear);

    // For whatever the shapes below don't cover.
    cairo_t* Cairo() const { return cairo_.get(); }

    // ---- The ink of the shapes that follow ----

    Painter& Ink(Color color);
    Painter& LinearInk(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    Painter& RadialInk(Vec2 center, float radius, Color inner, Color outer);

    // ---- Shapes ----

    Painter& Flood();
    Painter& Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
    Painter& Ellipse(Vec2 center, Vec2 radii);
    Painter& Disc(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
    Painter& Ring(Vec2 center, float radius, float width);
    Painter& Polygon(std::span<const Vec2> corners);
    Painter& Polygon(std::initializer_list<Vec2> corners) {
        return Polygon(std::span(corners.begin(), corners.size()));
    }
    // With round ends and joins.
    Painter& Line(std::span<const Vec2> points, float width);
    Painter& Line(std::initializer_list<Vec2> points, float width) {
        return Line(std::span(points.begin(), points.size()), width);
    }
    // One line, centred, and narrowed if it is wider than `maxWidth`.
    Painter& Text(const std::string& text, Vec2 center, float size, Lettering lettering = Lettering::Heavy,
                  float maxWidth = 1);

    // Runs `paint` with the origin moved, turned clockwise and scaled.
    Painter& Within(Vec2 origin, float degrees, Vec2 scale, const std::function<void()>& paint);

    Image Finish() const;

private:
    Painter& gradient(cairo_pattern_t* pattern, Color first, Color last);
    void trace(std::span<const Vec2> points);
    Painter& fill();

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

// Makes a picture pixel by pixel. `shade` is given each pixel's centre, with both coordinates in 0..1.
Image ShadeImage(int width, int height, const std::function<Color(Vec2 uv)>& shade);

}  // namespace velmora
