// The deck graphics. Each is painted about the middle of the deck, which is 1 wide and 4 long; the trucks cover
// y = -1 and y = 1.
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/skater/board/Board.h"

namespace velmora {
namespace {

constexpr Color kCream = Color::Hex(0xfff3dc);
constexpr Color kInk = Color::Hex(0x14162b);

// Noise looked up by hundredths of `index`, so the rounding drift of a float loop doesn't change
// the result; `what` picks an independent series. The same pair gives the same value, which lets a
// picture ask again for a height it has used.
float chance(float index, int what) {
    return CellNoise(RoundToInt(index * 100), what);
}

// Only sets the ink; the caller still has to flood or draw a shape with it. y grows downwards, so
// `from` is normally the smaller value.
void fade(Painter& p, float from, std::uint32_t top, float to, std::uint32_t bottom) {
    p.LinearInk({0, from}, Color::Hex(top), {0, to}, Color::Hex(bottom));
}

// Fills all that lies below y = edge(x).
void below(Painter& p, const std::function<float(float)>& edge) {
    std::vector<Vec2> outline{{0.5f, 2}, {-0.5f, 2}};
    // A step of 1/64 is exact in a float, so the curve ends right on x = 0.5; the bound of 0.51
    // lets that last point in.
    for (float x = -0.5f; x < 0.51f; x += 1.f / 64) outline.emplace_back(x, edge(x));
    p.Polygon(outline);
}

void rays(Painter& p, Vec2 center, float count) {
    for (float i = 0; i < count; ++i) {
        p.Within(center, 360 * i / count, {1, 1}, [&] {
            // A wedge is 2 * kPi / count to either side at distance 4, about 90 / count degrees,
            // so rays and gaps come out nearly equal: with 16 rays, some 11 degrees out of 22.5.
            // The length of 4 carries them past the picture's corners.
            p.Polygon({{0, 0}, {4, -2 * kPi / count}, {4, 2 * kPi / count}});
        });
    }
}

void stars(Painter& p, float downTo) {
    for (float i = 0; i < 70; ++i) {
        p.Ink(kCream).Disc({chance(i, 0) - 0.5f, Lerp(-2.f, downTo, chance(i, 1))}, 0.003f + 0.008f * chance(i, 2));
    }
}

void lengthwise(Painter& p, const std::string& word, float size, Color ink, Color shadow) {
    // Turned by 90 degrees, so the word runs along the deck; the shadow's offset is therefore in
    // the turned frame too.
    p.Within({0, 0}, 90, {1, 1}, [&] {
        p.Ink(shadow).Text(word, {0.025f, 0.03f}, size, Lettering::HeavyItalic, 1.6f);
        p.Ink(ink).Text(word, {0, 0}, size, Lettering::HeavyItalic, 1.6f);
    });
}

void mirrored(Painter& p, const std::function<void()>& paint) {
    // Runs `paint` twice, the left side first. An ink set inside is still in force when the second
    // pass begins, so a callback that changes ink must set its first one itself. Lettering would
    // come out reversed on one side.
    for (const float side : {-1.f, 1.f}) p.Within({0, 0}, 0, {side, 1}, paint);
}

void team(Painter& p) {
    fade(p, -2, 0x1fd6e8, 2, 0x1468d8);
    p.Flood();
    for (const float end : {0.f, 180.f}) {
        p.Within({0, 0}, end, {1, 1}, [&] {
            float y = 1.05f;
            for (const std::uint32_t stripe : {0xfff3dc, 0xffc233, 0xff6a3c, 0xe8306a, 0x14162b}) {
                p.Ink(Color::Hex(stripe));
                // Each stripe fills everything to the tip and the next covers all but 0.12 of it,
                // so the order of colours is the order from the middle outwards.
                below(p, [&](float x) { return y - 0.6f * std::abs(x) + 0.15f; });
                y += 0.12f;
            }
        });
    }
    lengthwise(p, "VELMORA", 0.5f, kCream, kInk);
}

void sundown(Painter& p) {
    fade(p, -1.7f, 0x24104f, 0.2f, 0xff4f8b);
    p.Flood();
    stars(p, -0.6f);
    // The sun is drawn whole once per band, clipped to that band. Bands start 0.07 apart and are
    // 0.08 - gap high, so they overlap at first; slits open once gap passes 0.01, from the fourth
    // band on, and widen downwards.
    for (float y = -0.62f, gap = 0; y < 0.2f; y += 0.07f, gap += 0.0035f) {
        cairo_save(p.Cairo());
        cairo_rectangle(p.Cairo(), -1, y, 2, 0.08f - gap);
        cairo_clip(p.Cairo());
        fade(p, -0.6f, 0xfff06a, 0.2f, 0xff9a3c);
        p.Disc({0, -0.18f}, 0.41f);
        // Lifts the clip and brings back the previous ink. Without it the next clip would
        // intersect this one, and nothing further down would be painted.
        cairo_restore(p.Cairo());
    }
    p.Ink(kInk).Rectangle({-1, 0.2f}, {2, 2}).Ink(Color::Hex(0x2ee6f0));
    for (float i = 0; i < 13; ++i) {
        // Squaring i spreads the level lines from 0.2 at the horizon to about 1.93, while the
        // others fan out from 0.07 apart to 0.42; together they read as a floor in perspective.
        const float y = 0.2f + 0.012f * i * i;
        p.Line({{-1, y}, {1, y}}, 0.01f).Line({{(i - 6) * 0.07f, 0.2f}, {(i - 6) * 0.42f, 2}}, 0.01f);
    }
}

void tide(Painter& p) {
    fade(p, -2, 0xff7a5a, -0.2f, 0xfff3dc);
    p.Flood().Ink(Color::Hex(0xffb020)).Disc({0, -0.3f}, 0.34f).Ink(Color::Hex(0x122a66));
    for (const Vec2& gull : {Vec2(-0.2f, -0.72f), Vec2(0.14f, -1.45f), Vec2(-0.12f, -1.62f)}) {
        p.Within(gull, -10, {1, 1}, [&] {
            mirrored(p, [&] { p.Line({{0, 0}, {0.05f, -0.04f}, {0.13f, -0.03f}}, 0.018f); });
        });
    }
    for (float row = 0; row < 19; ++row) {
        // Odd rows shift by 1/6, half the spacing of 1/3. Rows go from top to bottom, so each one
        // hides the lower part of the row above and leaves only crests.
        for (float x = -0.5f + std::fmod(row, 2.f) / 6; x < 0.7f; x += 1.f / 3) {
            for (int ring = 0; ring < 6; ++ring) {
                const int pair = ring / 2;  // a cream ring and the blue one inside it
                p.Ink(ring % 2 == 0 ? kCream : Lerp(Color::Hex(0x2aa8c8), Color::Hex(0x122a66), row / 14));
                p.Disc({x, 0.05f + row * 0.115f}, 0.2f - 0.06f * static_cast<float>(pair) - (ring % 2 ? 0.014f : 0));
            }
        }
    }
}

// Four layers from back to front, each 0.55 lower than the last. A flame's height depends on x
// alone, so the tongues of the layers stand over one another, tallest towards the middle.
void blaze(Painter& p) {
    p.Ink(kInk).Flood();
    float base = -0.3f;
    for (const std::uint32_t heat : {0xc81e2e, 0xff6a1e, 0xffc233, 0xfff3dc}) {
        p.Ink(Color::Hex(heat)).Rectangle({-1, base + 0.3f}, {2, 3});
        for (float x = -0.5f; x < 0.6f; x += 0.2f) {
            const float height = 1.1f + 0.6f * chance(x, 3) - std::abs(x);
            std::vector<Vec2> tongue;
            for (float along = -1; along < 1.01f; along += 0.04f) {
                const float t = 1 - std::abs(along);
                // t is 1 at the tip and 0 at the roots, so the sway dies out there and the base
                // stays straight. The roots reach 0.01 into the rectangle below, which hides the
                // seam.
                tongue.emplace_back(x + 0.06f * std::sin(9 * t + 5 * x) * t + along * 0.12f, base + 0.31f - t * height);
            }
            p.Polygon(tongue);
        }
        base += 0.55f;
    }
}

void alleyCat(Painter& p) {
    p.Ink(Color::Hex(0xffc233)).Flood().Ink(Color::Hex(0xff9d24));
    rays(p, {0, -0.2f}, 16);
    p.Ink(kInk).Ellipse({0, -0.2f}, {0.41f, 0.33f}).Ellipse({0, 1.3f}, {0.46f, 1.45f});
    mirrored(p, [&] {
        p.Ink(kInk).Polygon({{0.08f, -0.48f}, {0.38f, -0.76f}, {0.4f, -0.26f}});
        p.Ink(Color::Hex(0xff7a9a)).Polygon({{0.2f, -0.49f}, {0.34f, -0.63f}, {0.35f, -0.39f}});
        p.Within({0.18f, -0.23f}, -14, {1, 1}, [&] {
            p.Ink(Color::Hex(0xa8f05a)).Ellipse({0, 0}, {0.115f, 0.08f}).Ink(kInk).Ellipse({0, 0}, {0.026f, 0.075f});
        });
        p.Ink(kCream).Line({{0, -0.08f}, {0.02f, -0.02f}, {0.07f, -0.005f}, {0.11f, -0.04f}}, 0.012f);
        // Dividing the tilt by 3 at the inner end makes the whiskers fan out from the cheek.
        for (const float tilt : {-0.05f, 0.02f, 0.09f})
            p.Line({{0.19f, -0.06f + tilt / 3}, {0.47f, -0.06f + tilt}}, 0.007f);
    });
    p.Ink(Color::Hex(0xff7a9a)).Polygon({{-0.045f, -0.125f}, {0.045f, -0.125f}, {0, -0.07f}});
    p.Ink(Color::Hex(0xe8402e)).Line({{-0.24f, 0.13f}, {0, 0.18f}, {0.24f, 0.13f}}, 0.06f);
    p.Ink(Color::Hex(0xffc233))
        .Disc({0, 0.26f}, 0.06f)
        .Ink(kCream)
        .Text("9 LIVES", {0, 0.58f}, 0.2f, Lettering::Heavy, 0.68f);
}

void chequers(Painter& p) {
    p.Ink(kCream).Flood().Ink(kInk);
    // Moves a corner by its position alone, so neighbouring cells agree on the corners they share
    // and the board bends without cracks.
    const auto warped = [](float x, float y) {
        return Vec2(x + 0.08f * std::sin(3.5f * y), y + 0.04f * std::sin(6 * x));
    };
    constexpr float kCell = 0.17f;
    for (float row = -13; row < 13; ++row) {
        // fmod keeps the sign of the row: odd rows start at -7 above the middle and at -5 below
        // it. Both are odd, so the chequering carries on across row 0.
        for (float column = -6 + std::fmod(row, 2.f); column < 5; column += 2) {
            const float x = column * kCell, y = row * kCell;
            p.Polygon({warped(x, y), warped(x + kCell, y), warped(x + kCell, y + kCell), warped(x, y + kCell)});
        }
    }
    const std::vector<Vec2> bolt{{0.02f, -0.8f}, {-0.3f, 0.12f},  {-0.04f, 0.08f}, {-0.14f, 0.82f},
                                 {0.33f, -0.2f}, {0.07f, -0.16f}, {0.3f, -0.8f},   {0.02f, -0.8f}};
    // The outline repeats its first point to close itself. The strokes go under the fill, which
    // then covers their inner halves.
    p.Line(bolt, 0.12f).Ink(kCream).Line(bolt, 0.05f);
    fade(p, -0.6f, 0xff3d6e, 0.8f, 0xffb020);
    p.Polygon(bolt);
}

void summit(Painter& p) {
    fade(p, -1.9f, 0x2a8fb0, -0.2f, 0xffe0b0);
    p.Flood().Ink(kCream).Disc({0.17f, -0.58f}, 0.19f);
    for (float ridge = 0; ridge < 6; ++ridge) {
        p.Ink(Lerp(Color::Hex(0xe08a7a), Color::Hex(0x0e2c3a), ridge / 4.5f));
        // After the first ridge, the peaks alternate between x = 0.3 and x = -0.3, and the slopes
        // flatten towards the front.
        const float peak = ridge == 0 ? -0.12f : (std::fmod(ridge, 2.f) - 0.5f) * 0.6f, top = -0.55f + ridge * 0.33f;
        const auto edge = [&](float x) {
            return top + std::abs(x - peak) * (1.1f - ridge * 0.18f) + 0.015f * std::sin(40 * x);
        };
        below(p, edge);
        // `ridge > 2` doesn't change within the loop: it keeps trees off the three farthest
        // ridges.
        for (float x = -0.46f; ridge > 2 && x < 0.5f; x += 0.11f) {
            for (float tier = 0; tier < 3; ++tier) {
                // The three tiers have their tips at 1, 0.75 and 0.5 of the tree's height and
                // widen downwards. All three ask for the same chance, so they belong to one tree.
                const Vec2 tip(x, edge(x) - (0.16f + 0.12f * chance(x, 1)) * (1 - tier / 4));
                p.Polygon({tip, tip + Vec2(0.035f + tier * 0.012f, 0.14f), tip + Vec2(-0.035f - tier * 0.012f, 0.14f)});
            }
        }
    }
}

void slime(Painter& p) {
    fade(p, -1, 0x7a2ad0, 2, 0x2a0e5a);
    p.Flood().Ink(Color::Hex(0x9cf03c)).Rectangle({-1, -2}, {2, 0.9f});
    // Drips are 0.102 wide at a spacing of 0.1 and start inside the slime above, so no background
    // shows between them.
    for (float x = -0.45f; x < 0.5f; x += 0.1f) p.Line({{x, -1.2f}, {x, -1.1f + 0.55f * chance(x, 5)}}, 0.102f);
    p.Ink(kCream).Disc({0, -0.12f}, 0.3f).Ink(Color::Hex(0xff4f8b)).Disc({0.04f, -0.1f}, 0.16f);
    p.Ink(kInk).Disc({0.04f, -0.1f}, 0.09f).Ring({0, -0.12f}, 0.3f, 0.03f).Ink(kWhite).Disc({-0.02f, -0.17f}, 0.04f);
    p.Ink(kInk).Rectangle({-0.4f, 0.3f}, {0.8f, 0.42f}, 0.16f).Ink(kCream);
    // Four teeth fill the mouth from -0.3 to 0.3; the bound of 0.29 keeps rounding from adding a
    // fifth.
    for (float x = -0.3f; x < 0.29f; x += 0.15f) p.Polygon({{x, 0.31f}, {x + 0.15f, 0.31f}, {x + 0.075f, 0.47f}});
    p.Ink(Color::Hex(0xff4f8b)).Line({{0.05f, 0.66f}, {0.05f, 1.5f}}, 0.28f);
    p.Ink(Color::Hex(0xc8286a)).Line({{0.05f, 0.62f}, {0.05f, 1.4f}}, 0.02f);
}

void orbit(Painter& p) {
    fade(p, -2, 0x0a0e2e, 2, 0x3a1c78);
    p.Flood();
    stars(p, 2);
    p.Ink(Color::Hex(0x4ad0c8)).Disc({-0.1f, -1.55f}, 0.19f).Ink(kCream);
    // Squashing y to 0.22 turns the circle into a tilted ellipse round the planet.
    p.Within({-0.1f, -1.55f}, -20, {1, 0.22f}, [&] { p.Ring({0, 0}, 0.32f, 0.05f); });
    fade(p, 0.3f, 0xfff06a, 1.6f, 0xff4f5a);
    p.Polygon({{-0.08f, 0.3f}, {0.08f, 0.3f}, {0.34f, 2}, {-0.34f, 2}}).Ink(kCream);
    for (float x = -0.5f; x < 0.6f; x += 0.17f) p.Disc({x, 1.85f - 0.5f * std::abs(x)}, 0.17f + 0.05f * chance(x, 0));
    p.Ink(Color::Hex(0xe8402e)).Ellipse({0, -0.52f}, {0.12f, 0.25f});
    mirrored(p, [&] { p.Polygon({{0.1f, -0.05f}, {0.3f, 0.2f}, {0.32f, 0.46f}, {0.08f, 0.26f}}); });
    // Painted after the nose and the fins: the hull covers their inner parts and leaves about 0.17
    // of red showing at the top.
    p.Ink(kCream).Ellipse({0, -0.13f}, {0.18f, 0.47f});
    p.Ink(Color::Hex(0x2aa8e8)).Disc({0, -0.25f}, 0.085f).Ink(kInk).Ring({0, -0.25f}, 0.085f, 0.025f);
}

void blossom(Painter& p) {
    fade(p, -2, 0x9fe0d0, 2, 0x3a9fa8);
    p.Flood().Ink(kCream).Disc({0.05f, -0.2f}, 0.4f).Ink(Color::Hex(0x3a2424));
    const auto bough = [](float y) { return Vec2(0.2f * std::sin(2.6f * y) + 0.04f * std::sin(9 * y), y); };
    // Segments share their end points, so the bough is unbroken; it thickens from about 0.02 at
    // the top to 0.1 at the bottom.
    for (float y = -1.7f; y < 2; y += 0.05f) p.Line({bough(y), bough(y + 0.05f)}, 0.055f + 0.022f * y);
    for (float y = -1.7f; y < 1.8f; y += 0.14f) {
        const Vec2 flower = bough(y) + Vec2(0.6f * chance(y, 7) - 0.3f, -0.12f);
        p.Ink(Color::Hex(0x3a2424)).Line({bough(y), flower}, 0.014f);
        p.Within(flower, 0, Vec2(0.07f + 0.06f * chance(y, 8)), [&] {
            p.RadialInk({0, 0}, 1, Color::Hex(0xf0407a), Color::Hex(0xffdce6));
            for (float petal = 0; petal < 5; ++petal) {
                // Five petals 72 degrees apart, with 200 * y added so that flowers along the bough
                // are turned differently. Bearing's x and z serve as the flat coordinates.
                const Vec3 way = Bearing(72 * petal + 200 * y) * 0.58f;
                p.Disc({way.x, way.z}, 0.43f);
            }
            p.Ink(Color::Hex(0xffd84a)).Disc({0, 0}, 0.2f);
        });
    }
}

void bare(Painter& p) {
    // White under faint black grain, so that a tint multiplied over it keeps its own colour.
    p.Ink(kWhite).Flood();
    for (float x = -0.5f; x < 0.5f; x += 0.02f) {
        p.Ink(kBlack.WithAlpha(0.12f * chance(x, 0))).Line({{x, -2}, {x + 0.04f * chance(x, 1), 0}, {x, 2}}, 0.01f);
    }
}

// The position here is the deck number, so reordering changes which graphic a number gives; the
// bare one has to stay last.
constexpr std::array kGraphics{team, sundown, tide, blaze, alleyCat, chequers, summit, slime, orbit, blossom, bare};

}  // namespace

Image PaintDeck(int deck) {
    Painter p(192, 768);
    // Puts the origin in the middle of a picture 1 wide and 4 long. `at` throws for a number
    // outside 0 to 10, negative ones included.
    p.Within({0.5f, 2}, 0, {1, 1}, [&] { kGraphics.at(deck)(p); });
    return p.Finish();
}

}  // namespace velmora
