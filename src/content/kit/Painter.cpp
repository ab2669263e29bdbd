/*
 * Draws shapes and lettering on a cairo surface and converts the result to an Image; ShadeImage
 * fills an Image from a function instead. Painter's calls return the painter so that they can be
 * chained, and they share one cairo context with its current ink, transform and path. A shape adds
 * its outline to that path, then fills or strokes it, which empties the path for the next one.
 */
#include "content/kit/Painter.h"

#include <algorithm>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace velmora {
namespace {

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255));
}

}  // namespace

Painter::Painter(int width, int height, Color background)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      cairo_(cairo_create(surface_.get()), cairo_destroy) {
    // Both axes are scaled by the width, so circles stay round. x runs from 0 to 1 and y from 0 to
    // height / width: a 512 by 256 picture ends at y = 0.5.
    cairo_scale(Cairo(), width, width);
    cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);
    Ink(background).Flood().Ink(kBlack);
}

Painter& Painter::Ink(Color color) {
    cairo_set_source_rgba(Cairo(), color.r, color.g, color.b, color.a);
    return *this;
}

Painter& Painter::LinearInk(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    return gradient(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), fromColor, toColor);
}

Painter& Painter::RadialInk(Vec2 center, float radius, Color inner, Color outer) {
    return gradient(cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), inner, outer);
}

Painter& Painter::gradient(cairo_pattern_t* pattern, Color first, Color last) {
    cairo_pattern_add_color_stop_rgba(pattern, 0, first.r, first.g, first.b, first.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, last.r, last.g, last.b, last.a);
    cairo_set_source(Cairo(), pattern);
    // The context holds its own reference to the pattern, so ours is released here.
    cairo_pattern_destroy(pattern);
    return *this;
}

Painter& Painter::Flood() {
    cairo_paint(Cairo());
    return *this;
}

Painter& Painter::Rectangle(Vec2 topLeft, Vec2 size, float cornerRadius) {
    const Vec2 near = topLeft + cornerRadius;
    const Vec2 far = topLeft + size - cornerRadius;
    float angle = 0;
    // With y pointing down, angles grow clockwise, so the arcs start at the bottom right corner.
    // Cairo joins them with straight lines, and a radius of 0 gives square corners.
    for (const Vec2& corner : {far, Vec2(near.x, far.y), near, Vec2(far.x, near.y)}) {
        cairo_arc(Cairo(), corner.x, corner.y, cornerRadius, angle, angle + kPi / 2);
        angle += kPi / 2;
    }
    return fill();
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii) {
    // A scale of zero cannot be inverted and would put the cairo context into an error state that
    // lasts, spoiling later drawing.
    if (radii.x <= 0 || radii.y <= 0) return *this;
    return Within(center, 0, radii, [this] { cairo_arc(Cairo(), 0, 0, 1, 0, 2 * kPi); }).fill();
}

Painter& Painter::Ring(Vec2 center, float radius, float width) {
    cairo_arc(Cairo(), center.x, center.y, radius, 0, 2 * kPi);
    // The arc is already on the path, so Line gets no points and just strokes it.
    return Line({}, width);
}

Painter& Painter::Polygon(std::span<const Vec2> corners) {
    trace(corners);
    return fill();
}

Painter& Painter::Line(std::span<const Vec2> points, float width) {
    trace(points);
    cairo_set_line_width(Cairo(), width);
    cairo_stroke(Cairo());
    return *this;
}

Painter& Painter::Text(const std::string& text, Vec2 center, float size, Lettering lettering, float maxWidth) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler fontsAreKept;  // fontconfig holds its tables by offsets, which look like leaks
#endif
    const bool heavy = lettering == Lettering::Heavy || lettering == Lettering::HeavyItalic;
    cairo_select_font_face(Cairo(), heavy ? "M PLUS 1 Black" : "M PLUS 1",
                           lettering == Lettering::HeavyItalic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           lettering == Lettering::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cairo(), size);
    cairo_text_extents_t ink;
    cairo_text_extents(Cairo(), text.c_str(), &ink);

    // Narrows the letters but keeps their height: ink 0.8 wide with room for 0.6 is drawn at 0.75
    // of its width.
    const float squeeze = ink.width > maxWidth ? maxWidth / static_cast<float>(ink.width) : 1;
    const auto outline = [&] {
        // Centres the ink itself and not the advance box, so the bearings are taken off.
        cairo_move_to(Cairo(), -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
        cairo_text_path(Cairo(), text.c_str());
    };
    return Within(center, 0, {squeeze, 1}, outline).fill();
}

// Points are scaled first, then rotated, then moved. Restoring also brings back the ink and line
// width, but not the path, so an outline traced inside can be filled afterwards, as Ellipse and
// Text do.
Painter& Painter::Within(Vec2 origin, float degrees, Vec2 scale, const std::function<void()>& paint) {
    cairo_save(Cairo());
    cairo_translate(Cairo(), origin.x, origin.y);
    cairo_rotate(Cairo(), Radians(degrees));
    cairo_scale(Cairo(), scale.x, scale.y);
    paint();
    cairo_restore(Cairo());
    return *this;
}

void Painter::trace(std::span<const Vec2> points) {
    // On an empty path the first line_to only sets the starting point.
    for (const Vec2& point : points) cairo_line_to(Cairo(), point.x, point.y);
}

Painter& Painter::fill() {
    cairo_fill(Cairo());
    return *this;
}

Image Painter::Finish() const {
    cairo_surface_t* surface = surface_.get();
    // Cairo may still hold back drawing, so it is flushed before the pixels are read.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));

    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.Width(); ++x) {
            std::uint32_t argb = 0;  // premultiplied
            std::memcpy(&argb, row + sizeof argb * x, sizeof argb);
            const std::uint32_t alpha = argb >> 24;
            const auto straight = [&](int shift) {
                const std::uint32_t value = argb >> shift & 255;
                // Undoes the premultiplication: a value of 64 at alpha 128 becomes 127. Fully
                // transparent pixels have no colour to recover and become white.
                return static_cast<std::uint8_t>(alpha == 255 ? value : alpha == 0 ? 255 : value * 255 / alpha);
            };
            image.At(x, y) = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
        }
    }
    return image;
}

Image ShadeImage(int width, int height, const std::function<Color(Vec2)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres: a picture 2 pixels wide is asked at 0.25 and 0.75.
            const Color color = shade((Vec2(x, y) + 0.5f) / Vec2(width, height));
            image.At(x, y) = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
        }
    }
    return image;
}

}  // namespace velmora
