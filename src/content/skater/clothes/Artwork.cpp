/*
 * Paints shirt logos and limb tattoos with a Painter, in coordinates from 0 to 1 with y pointing
 * down. Two tables hold the drawing functions, and a picture's number less one is its place there.
 * A logo is drawn many times over to give it a dark edge and then once in white, while a tattoo is
 * drawn twice, once for each half of its picture. The drawings set inks as they go, so the order
 * of their strokes matters.
 */
#include "content/skater/clothes/Artwork.h"

#include <vector>

#include "content/kit/Painter.h"

namespace velmora {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

Vec2 spoke(float turns) {
    // Turn 0 points up, as y grows downwards, and a quarter turn points right, so turns run
    // clockwise.
    return {std::sin(2 * kPi * turns), -std::cos(2 * kPi * turns)};
}

std::vector<Vec2> star(Vec2 center, float outer, float inner, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners lie on the outer radius and odd ones on the inner, with the first tip at
        // the top. Five points make ten corners, 36 degrees apart.
        corners.push_back(center +
                          spoke(static_cast<float>(i) / static_cast<float>(2 * points)) * (i % 2 ? inner : outer));
    }
    return corners;
}

// ---- Logos; `cut` is the ink for what is drawn on top ----

void wordmark(Painter& p, Color) {
    p.Text("VELMORA", {0.5f, 0.4f}, 0.21f, Lettering::HeavyItalic, 0.86f);
    // The bar's lower corners are 0.015 further left, which slants its ends like the lettering
    // above.
    p.Polygon({{0.1f, 0.53f}, {0.9f, 0.53f}, {0.885f, 0.575f}, {0.085f, 0.575f}});
    p.Text("SKATE  SUPPLY", {0.5f, 0.65f}, 0.085f, Lettering::Heavy, 0.7f);
}

void bolt(Painter& p, Color) {
    p.Ring(kMiddle, 0.33f, 0.05f);
    p.Polygon({{0.62f, 0.08f}, {0.3f, 0.55f}, {0.47f, 0.55f}, {0.38f, 0.92f}, {0.71f, 0.42f}, {0.53f, 0.42f}});
}

void boxed(Painter& p, Color cut) {
    p.Rectangle({0.08f, 0.28f}, {0.84f, 0.28f}, 0.03f);
    // The ink stays as set until the next Ink, so what is cut out has to come after the solid
    // shape.
    p.Ink(cut).Text("KERBSIDE", {0.5f, 0.42f}, 0.18f, Lettering::Heavy, 0.74f);
}

void sun(Painter& p, Color cut) {
    p.Polygon(star(kMiddle, 0.43f, 0.29f, 12));
    p.Ink(cut).Ring(kMiddle, 0.235f, 0.02f).Line({{0.42f, 0.6f}, {0.5f, 0.635f}, {0.6f, 0.59f}}, 0.026f);
    p.Rectangle({0.32f, 0.41f}, {0.16f, 0.11f}, 0.04f).Rectangle({0.52f, 0.41f}, {0.16f, 0.11f}, 0.04f);
    p.Line({{0.28f, 0.43f}, {0.72f, 0.43f}}, 0.022f);
}

void skull(Painter& p, Color cut) {
    p.Line({{0.16f, 0.52f}, {0.84f, 0.84f}}, 0.09f).Line({{0.84f, 0.52f}, {0.16f, 0.84f}}, 0.09f);
    p.Ellipse({0.5f, 0.36f}, {0.25f, 0.23f}).Rectangle({0.36f, 0.48f}, {0.28f, 0.2f}, 0.05f);
    p.Ink(cut)
        .Disc({0.4f, 0.39f}, 0.066f)
        .Disc({0.6f, 0.39f}, 0.066f)
        .Polygon({{0.5f, 0.46f}, {0.535f, 0.53f}, {0.465f, 0.53f}});
    for (const float x : {0.44f, 0.5f, 0.56f}) p.Line({{x, 0.59f}, {x, 0.66f}}, 0.016f);
}

void number(Painter& p, Color) {
    p.Text("NORTH BOWL", {0.5f, 0.19f}, 0.12f, Lettering::Heavy, 0.8f).Text("54", {0.5f, 0.55f}, 0.62f);
}

void peaks(Painter& p, Color cut) {
    p.Polygon({{0.08f, 0.62f}, {0.38f, 0.18f}, {0.55f, 0.43f}, {0.66f, 0.3f}, {0.92f, 0.62f}})
        .Disc({0.78f, 0.2f}, 0.07f);
    p.Text("DOWNHILL", {0.5f, 0.73f}, 0.15f, Lettering::Heavy, 0.84f);
    p.Ink(cut).Line({{0.28f, 0.36f}, {0.35f, 0.42f}, {0.4f, 0.34f}, {0.47f, 0.42f}, {0.52f, 0.41f}}, 0.022f);
}

void wingedWheel(Painter& p, Color cut) {
    for (const float side : {-1.f, 1.f}) {
        for (const float feather : {0.f, 1.f, 2.f}) {
            // The upper feather runs from (0.5, 0.4) out to 0.4 at the side, the lowest from (0.5,
            // 0.52) out to just 0.28.
            p.Line({{0.5f, 0.4f + 0.06f * feather}, {0.5f + side * (0.4f - 0.06f * feather), 0.28f + 0.1f * feather}},
                   0.07f);
        }
    }
    p.Disc({0.5f, 0.45f}, 0.17f).Text("ROLL ON", {0.5f, 0.74f}, 0.15f, Lettering::HeavyItalic);
    p.Ink(cut).Ring({0.5f, 0.45f}, 0.165f, 0.016f).Ring({0.5f, 0.45f}, 0.07f, 0.045f);
}

// ---- Tattoos, drawn round the outside of a limb at x = 0, from y = 0 to 1; it is 0.5 round ----

void bands(Painter& p) {
    for (const float y : {0.33f, 0.72f}) {
        p.Rectangle({-0.3f, y}, {0.6f, 0.035f}).Rectangle({-0.3f, y + 0.05f}, {0.6f, 0.012f});
        // Teeth are 0.0625 wide, so eight fit the 0.5 round the limb and the pattern meets itself.
        // The overrun to 0.3 covers the calf, which is drawn off centre and sees x from -0.22 to
        // 0.28.
        for (float x = -0.3f; x < 0.3f; x += 0.0625f)
            p.Polygon({{x, y - 0.012f}, {x + 0.031f, y - 0.07f}, {x + 0.0625f, y - 0.012f}});
    }
}

void stars(Painter& p) {
    for (int i = 0; i < 7; ++i) {
        // Going down, the stars shrink from 0.085 to 0.043.
        const float step = static_cast<float>(i), size = 0.085f - 0.007f * step;
        p.Polygon(star({0.07f * std::sin(step * 2.2f), 0.2f + 0.118f * step}, size, size * 0.42f, 5));
    }
}

void roses(Painter& p) {
    const Color ink = Color::Hex(0x1a2230, 0.9f);
    std::vector<Vec2> vine;
    for (float y = 0.15f; y < 0.96f; y += 0.02f) vine.emplace_back(0.06f * std::sin(y * 17), y);
    p.Line(vine, 0.01f);
    for (std::size_t i = 2; i < vine.size(); i += 4) {
        // Starting at 2 in steps of 4, `i % 8` is 2 and 6 by turns, which puts the leaves on
        // alternate sides. The ellipse is set off by its own radius, so that a leaf's base touches
        // the vine.
        p.Ink(Color::Hex(0x22603e, 0.9f)).Within(vine[i], i % 8 == 2 ? 35 : 145, {1, 1}, [&] {
            p.Ellipse({0.04f, 0}, {0.04f, 0.016f});
        });
    }
    for (const Vec2& bloom : {Vec2(0, 0.26f), Vec2(0, 0.68f)}) {
        for (const float radius : {0.052f, 0.03f, 0.011f}) {
            // Five petals a ring; stopping at 0.99 rather than 1 keeps rounding from adding a
            // sixth over the first. Starting at nine times the radius staggers the rings, at
            // 0.468, 0.27 and 0.099 of a turn.
            for (float turn = radius * 9; turn < radius * 9 + 0.99f; turn += 0.2f) {
                const Vec2 petal = bloom + spoke(turn) * radius;
                // The dark disc is 0.006 larger, so it outlines the petal over those laid before
                // it. Rings go from the outside in for the same reason.
                p.Ink(ink)
                    .Disc(petal, radius * 0.62f + 0.01f)
                    .Ink(Color::Hex(0xb82a34))
                    .Disc(petal, radius * 0.62f + 0.004f);
            }
        }
    }
}

void waves(Painter& p) {
    for (int row = 0; row < 15; ++row) {
        for (float x = row % 2 ? -0.3125f : -0.25f; x < 0.33f; x += 0.125f) {
            const Vec2 crest(x, 0.2f + 0.048f * static_cast<float>(row));
            // Rows are 0.048 apart but discs are 0.066 in radius, so each row covers the lower
            // part of the one above, leaving scales. Odd rows are shifted by half of the 0.125
            // spacing.
            p.Ink(Color::Hex(row % 3 == 1 ? 0x3a7088 : 0x24344a)).Disc(crest, 0.066f).Ink(Color::Hex(0xb89c88));
            for (const float radius : {0.052f, 0.032f}) p.Ring(crest, radius, 0.006f);
        }
    }
}

}  // namespace

Image PaintLogo(int logo) {
    constexpr void (*kLogos[])(Painter&, Color){wordmark, bolt, boxed, sun, skull, number, peaks, wingedWheel};
    constexpr Color kEdge = Color::Hex(0x303034);
    if (logo == 0) return Painter(4, 4).Finish();

    // The edge keeps it readable on a shirt of its own colour.
    Painter p(256, 256);
    // Eight copies, shifted by 0.011 or about 2.8 pixels in as many directions, with `cut` in the
    // same ink, merge into a solid dark shape that is a little larger than the logo.
    for (float turn = 0; turn < 1; turn += 0.125f) {
        p.Ink(kEdge).Within(spoke(turn) * 0.011f, 0, {1, 1}, [&] { kLogos[logo - 1](p, kEdge); });
    }
    // The white pass has to be last, on top of the edge.
    kLogos[logo - 1](p.Ink(kWhite), kEdge);
    return p.Finish();
}

Image PaintTattoo(int tattoo) {
    constexpr void (*kTattoos[])(Painter&){bands, stars, roses, waves};
    Painter p(512, 512);
    for (const bool isCalf : {false, true}) {
        // Cairo can only narrow a clip. Without the restore, the calf's half would be cut with the
        // arm's and nothing of it would show.
        cairo_save(p.Cairo());
        cairo_rectangle(p.Cairo(), isCalf ? 0.5 : 0, 0, 0.5, 1);
        cairo_clip(p.Cairo());
        // The calf is the shorter, and takes the upper part of the drawing.
        p.Ink(Color::Hex(0x1a2230, 0.88f));
        // Stretched by 1.6 and raised by 0.1, the calf shows the drawing from y = 0.0625 to about
        // 0.69.
        p.Within({isCalf ? 0.72f : 0.25f, isCalf ? -0.1f : 0}, 0, {1, isCalf ? 1.6f : 1},
                 [&] { kTattoos[tattoo - 1](p); });
        cairo_restore(p.Cairo());
    }
    return p.Finish();
}

}  // namespace velmora
