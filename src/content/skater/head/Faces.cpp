// Faces: the sculpted head, the features painted on it, and beards and face paint.
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/skater/head/Head.h"
#include "content/skater/head/Skull.h"

namespace velmora {
namespace {

using namespace skull;

// Features are measured in millimetres from between the eyes, with y running down.
struct Face {
    float jaw;
    float nose;  // how far it stands out
    float eyeOpening;
    float eyeSlant;  // how much higher the outer corner is
    Color iris;
    float browWeight;
    float browSlant;
    float mouthWidth;  // to each side
    float grin;        // how far the lips part
    float smirk;
};

// clang-format off
constexpr Face kFaces[2][3]{
    {{2.8f, 20, 12.0f, 2.0f, Color::Hex(0x4d7f96), 6.5f,  3.5f, 22, 0,  3},     // cool
     {2.45f, 18, 14.5f, 0.5f, Color::Hex(0x7a4a24), 6.5f,  1.0f, 25, 0,  0.8f},  // easy-going
     {2.25f, 16, 16.0f, 0.0f, Color::Hex(0x4f8a4a), 5.0f, -1.0f, 26, 11, 0}},    // beaming
    {{1.95f, 15, 12.5f, 3.5f, Color::Hex(0x3f8f7a), 3.4f,  3.0f, 17, 0,  2},
     {2.05f, 14, 15.5f, 2.0f, Color::Hex(0x86502a), 3.2f,  0.5f, 20, 0,  0},
     {2.2f, 13, 16.5f, 1.0f, Color::Hex(0x4a7fc4), 3.0f, -1.0f, 22, 10, 0}},
};
// clang-format on

constexpr Rect kWindow{{-0.1f, 1.53f}, {0.1f, 1.73f}};  // what the face's picture covers
constexpr Rect kWholePicture{{0, 0}, {1, 1}};
// The picture is square, as kWindow is, so a circle stays round. With 200 mm across 512 pixels, a
// millimetre is about 2.6 pixels.
constexpr int kPictureSize = 512;
constexpr Color kLash = Color::Hex(0x1c1210);
constexpr Color kShade = Color::Hex(0x4a1c10);  // thinly, over any skin
constexpr Color kRose = Color::Hex(0xe0485a);

// ---- The shape ----

// Cells are smaller in front, where the head is looked at.
void sculptSkin(Sculptor& s, float jaw, float lift) {
    s.Wrap(22, 16, [&](float bearing, float v) {
        // Runs from -1 at the chin through 0 at the widest height to 1 at the crown; rows crowd at
        // both ends, where the head curves most.
        const float rise = -std::cos(kPi * v);
        bearing *= Lerp(0.7f, 1.f, std::abs(bearing) / 180);
        const float y = kWidest + rise * (rise > 0 ? figure::kCrown - kWidest : kWidest - kChin);
        const float socket = Bump(std::abs(bearing) - 24, 13) * Bump(y - kEyeLevel, 0.016f);
        const float lips = Bump(bearing, 16) * Bump(y - 1.584f, 0.014f);
        // Sockets sink and lips stand out by up to 3 mm. A lift above 0 makes a second shell just
        // over the face, which SculptFacePaint uses.
        return Point(bearing, y, jaw) + Bearing(bearing) * (lift - 0.003f * socket + 0.003f * lips);
    });
}

// A patch whose edges sink into the face.
void sculptNose(Sculptor& s, const Face& face) {
    s.Sheet(6, 7, [&](float u, float v) {
        const float y = kNoseTip + Through({-0.011f, -0.009f, -0.004f, 0.002f, 0.009f, 0.019f, 0.031f, 0.046f}, v);
        const float height = Through({0.f, 0.5f, 0.92f, 1.f, 0.76f, 0.44f, 0.2f, 0.f}, v) * face.nose / 1000;
        // The width follows the nose's length only in part: the scale is 18.5 mm for a nose of 20
        // and 15 mm for one of 13.
        const float halfWidth =
            Through({0.6f, 0.9f, 1.05f, 1.f, 0.85f, 0.72f, 0.65f, 0.6f}, v) * (face.nose + 17) / 2000;
        const float x = halfWidth * (1 - 2 * u);
        // At the sides the sine is 0 and the patch lies 1.6 mm behind the skin, which hides its
        // edge. In float the sine at u = 1 can come out just below 0, and a fractional power of a
        // negative number is not a number, hence std::abs. FrontAt needs the same jaw as the skin.
        return Vec3(x, y, FrontAt(x, y, face.jaw) - 0.0016f + height * std::pow(std::abs(std::sin(kPi * u)), 1.3f));
    });
}

void sculptEar(Sculptor& s) {
    s.At({0.078f, 1.637f, -0.008f}, Euler(-12, -24, -8), [&] {
        s.Retouch(
            [&] {
                s.Within(Compose(kZero, Euler(0, 0, -90), {0.024f, 0.01f, 0.016f}), [&] {
                    s.Lathe(std::array<Vec2, 5>{{{0.6f, -0.8f}, {1, 0.3f}, {0.82f, 0.8f}, {0.55f, 0.4f}, {0, 0.1f}}},
                            8);
                });
            },
            [](Vertex& vertex) {
                // The hollow is told by the texture coordinate that the lathe gave, so this must
                // be read before uv is overwritten below. Afterwards the whole ear samples one
                // spot near the picture's corner, which the features do not reach.
                const bool isHollow = vertex.uv.y < 0.3f;
                vertex.color = isHollow ? Color{0.86f, 0.74f, 0.72f} : Color{1, 0.96f, 0.95f};
                vertex.uv = Vec2(0.02f);
            });
    });
}

// ---- The features ----

using Outline = std::vector<Vec2>;

// From one point to another, bowed down by `sag` in the middle.
Outline bow(Vec2 from, Vec2 to, float sag) {
    constexpr int kSteps = 16;
    Outline points;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // With y running down, a negative sag arches upwards, as upper lids and brows need. The
        // power below 1 makes the bow fuller than a parabola.
        points.push_back(Lerp(from, to, t) + Vec2(0, sag * std::pow(4 * t * (1 - t), 0.85f)));
    }
    return points;
}

// What lies between two bows.
Outline almond(Vec2 from, Vec2 to, float upperSag, float lowerSag) {
    Outline points = bow(from, to, upperSag);
    // The second bow runs backwards, so the points go once round the shape; in the same direction
    // the outline would cross itself.
    std::ranges::copy(bow(to, from, lowerSag), std::back_inserter(points));
    return points;
}

void paintInside(Painter& p, const Outline& outline, const std::function<void()>& paint) {
    // A clip can only shrink, so the save and restore around it are what lets later strokes paint
    // outside the outline again. Without a current point the first cairo_line_to acts as a move,
    // and cairo_clip uses up the path.
    cairo_save(p.Cairo());
    for (const Vec2& point : outline) cairo_line_to(p.Cairo(), point.x, point.y);
    cairo_clip(p.Cairo());
    paint();
    cairo_restore(p.Cairo());
}

void paintGlow(Painter& p, Vec2 center, Vec2 radii, Color color) {
    p.Within(center, 0, radii, [&] { p.RadialInk({0, 0}, 1, color, color.WithAlpha(0)).Disc({0, 0}, 1); });
}

// Runs `paint` for each half of the face, in millimetres.
Image paintHalves(const std::function<void(Painter&, float side)>& paint) {
    Painter p(kPictureSize, kPictureSize);
    // Finds the point between the eyes in the picture, whose y runs down from the top of kWindow.
    // Half way across gives 0.5.
    const Vec2 origin = (kWindow.max - Vec2(0, kEyeLevel)) / kWindow.Size();
    // A negative side mirrors what is drawn, so `paint` describes positive x and serves both
    // halves. The unmirrored half comes last, so strokes that cross the middle should be left to
    // it.
    for (const float side : {-1.f, 1.f}) {
        p.Within(origin, 0, Vec2(side, 1) / kWindow.Size() / 1000.f, [&] { paint(p, side); });
    }
    return p.Finish();
}

void paintEye(Painter& p, const Face& face, bool woman, float side) {
    const Vec2 inner(17.5f, 2.5f), outer(51, 2 - face.eyeSlant), pupil(33.3f, -0.3f);
    // The upper lid arches twice as far as the lower one sags: an opening of 12.5 gives -9 and
    // 4.5.
    const float top = -face.eyeOpening * 0.72f, bottom = face.eyeOpening * 0.36f;
    const float iris = woman ? 9.2f : 8.5f;

    paintGlow(p, {32, -4}, {25, 16}, kShade.WithAlpha(woman ? 0.28f : 0.2f));
    paintInside(p, almond(inner, outer, top, bottom), [&] {
        p.Ink(Color::Hex(0xfaf6f0)).Flood();
        p.Ink(face.iris.Shaded(0.35f)).Disc(pupil, iris);
        p.LinearInk(pupil - Vec2(0, iris), face.iris.Shaded(0.45f), pupil + Vec2(0, iris), face.iris.Shaded(1.25f));
        p.Disc(pupil, iris - 0.9f).Ink(kLash).Disc(pupil, iris * 0.5f);
        p.Ink(kLash.WithAlpha(0.2f)).Line(bow(inner, outer, top), 5);
        // Multiplying by side undoes the mirroring, so the glint falls on the same side of both
        // pupils, as from one light.
        p.Ink(kWhite).Disc(pupil + Vec2(-2.8f * side, -2.6f), 1.9f);
    });
    p.Ink(kShade.WithAlpha(0.45f)).Line(bow(inner, outer, bottom), 0.7f);
    p.Ink(kShade.WithAlpha(0.3f)).Line(bow(inner + Vec2(2, -7), outer + Vec2(0, -6), top * 0.7f), 0.8f);
    // The lash line fills the space between the lid's own bow and a higher one, so it is thickest
    // in the middle. The wing drawn after it relies on the same ink.
    p.Ink(kLash).Polygon(almond(inner - Vec2(0.8f, -0.6f), outer + Vec2(1.5f, 0.5f), top - (woman ? 3.2f : 2.3f), top));
    if (woman) p.Polygon({outer + Vec2(-7, -7), outer + Vec2(6, -6), outer + Vec2(0, 0.8f)});
}

void paintBrow(Painter& p, const Face& face, float raised) {
    // Wider eyes push the brow up: an opening of 16 puts y at -20.8, one of 12 at -18.6.
    const float y = -12 - face.eyeOpening * 0.55f - raised;
    const Vec2 inner(14, y + face.browSlant), outer(55, y + 3 - face.browSlant * 0.6f);
    // Both edges meet at the outer end, where the brow tapers to a point; the offset at the inner
    // end gives it its weight.
    Outline brow = bow(inner - Vec2(-1, face.browWeight * 0.8f), outer, -5);
    std::ranges::copy(bow(outer, inner, -4.5f + face.browWeight * 0.45f), std::back_inserter(brow));
    p.Ink(Color::Hex(0x1e120e, 0.94f)).Polygon(brow);
}

void paintMouth(Painter& p, const Face& face, bool woman) {
    const float y = face.grin > 0 ? 57 : 58.5f, smile = face.grin > 0 ? 3 : 6;
    const Vec2 left(-face.mouthWidth, y), right(face.mouthWidth, y - face.smirk), in(2, 0.6f);
    const float lower = smile + face.grin;

    p.Ink(woman ? Color::Hex(0xc8384e, 0.68f) : Color::Hex(0xb04a44, 0.3f));
    // The lips are painted whole and wider than the mouth, which is then painted over them.
    p.Polygon(almond(left + in, right + Vec2(-in.x, in.y), smile - (woman ? 5 : 3.2f), lower + (woman ? 6 : 5)));
    paintGlow(p, {0, y + lower + 3}, {7, 1.8f}, kWhite.WithAlpha(woman ? 0.35f : 0.12f));
    paintGlow(p, {0, y + lower + 10}, {13, 4}, kShade.WithAlpha(0.16f));
    paintInside(p, almond(left, right, smile - 0.8f, lower + 1.2f), [&] {
        p.Ink(Color::Hex(0x3c1014)).Flood();
        // With no grin, lower equals smile, so the outline is 2 mm deep in the middle and the dark
        // flood alone makes the line of a closed mouth.
        if (face.grin == 0) return;
        p.Ink(Color::Hex(0xd8606a)).Ellipse({0, y + lower + 1}, {11, 4.5f});
        p.Ink(Color::Hex(0xfffcf4)).Polygon(almond(left + Vec2(1.5f, 0), right - Vec2(1.5f, 0), smile, smile + 6));
    });
    p.Ink(kShade.WithAlpha(0.45f));
    p.Line({left + Vec2(-1.4f, 1.2f), left + Vec2(0.6f, -1.4f)}, 0.9f);
    p.Line({right + Vec2(1.4f, 1.2f), right + Vec2(-0.6f, -1.4f)}, 0.9f);
}

// ---- Beards ----

// A pelt over the jaw, from under the chin up to the height top(bearing).
void sculptWhiskers(Sculptor& s, float reach, int columns, float thickness, const std::function<float(float)>& top) {
    s.Sheet(columns, 6, [&](float u, float v) {
        const float bearing = reach * (2 * u - 1);
        // The slope is 0 at v = 0, so rows crowd under the chin; v = 0.5 has climbed 0.375 of the
        // way.
        const float y = Lerp(kChin, top(std::abs(bearing)), v * v * (2 - v));
        // The pelt thins almost to nothing at its top and sides and stays thick under the chin.
        // The 0.4 mm added below keeps those thin edges in front of the skin.
        const float depth = thickness * SmoothStep(1.02f, 0.7f, v) * SmoothStep(1.02f, 0.8f, std::abs(2 * u - 1));
        const Vec3 outward = Normalized(Bearing(bearing) * v * 2.f + kDown * (1 - v));
        // The beard is not told which face it is for, so it is fitted to the jaw of one chosen
        // face, 2.45.
        return Point(bearing, y, kFaces[0][1].jaw) + outward * (depth + 0.0004f);
    });
}

}  // namespace

void SculptFace(Sculptor& s, bool woman, int face) {
    const Face& shape = kFaces[woman][face];
    // kWindow is both what the picture is laid over here and what paintHalves scales by, so the
    // painted eyes and mouth meet their sculpted places.
    s.Portrait(kWindow, 0, kWholePicture, [&] {
        sculptSkin(s, shape.jaw, 0);
        s.Near([&] { sculptNose(s, shape); });
    });
    s.Near([&] { s.BothSides([&] { sculptEar(s); }); });
}

Image PaintFace(bool woman, int face) {
    const Face& look = kFaces[woman][face];
    return paintHalves([&](Painter& p, float side) {
        paintGlow(p, {44, 33}, {24, 17}, kRose.WithAlpha(woman ? 0.24f : 0.13f));
        paintGlow(p, {0, 35}, {13, 11}, kRose.WithAlpha(0.08f));
        paintGlow(p, {0, 44}, {15, 4}, kShade.WithAlpha(0.16f));
        paintGlow(p, {7, 41.5f}, {4.5f, 2.2f}, kShade.WithAlpha(0.7f));
        paintEye(p, look, woman, side);
        paintBrow(p, look, side > 0 ? look.smirk * 0.7f : 0);
        // The mouth reaches across the middle, so it is painted once, on the last and unmirrored
        // pass; twice would double it and mirror the smirk.
        if (side > 0) paintMouth(p, look, woman);
    });
}

void SculptBeard(Sculptor& s, int kind) {
    const bool isFull = kind == 1;
    if (isFull) {
        // The edge climbs from 1.573 under the mouth to 1.607 by bearing 40 and to 1.652 by 84,
        // where it becomes sideburns.
        sculptWhiskers(s, 88, 20, 0.008f, [](float bearing) {
            return 1.573f + 0.034f * SmoothStep(16, 40, bearing) + 0.045f * SmoothStep(52, 84, bearing);
        });
    } else {
        sculptWhiskers(s, 36, 8, 0.006f, [](float bearing) { return 1.561f + 0.012f * Bump(bearing, 8); });
    }
    const auto onLip = [](float x, float y, float radius) {
        return Vec4(x, y, FrontAt(x, y, kFaces[0][1].jaw) + 0.0005f, radius);
    };
    s.BothSides([&] {
        // The moustache starts 1 mm beyond the middle so that its halves overlap. With a full
        // beard it turns down to join it; otherwise it ends in a point.
        s.Sweep(6, 6,
                {onLip(-0.001f, 1.599f, 0.003f), onLip(0.011f, 1.598f, 0.0052f), onLip(0.026f, 1.595f, 0.0042f),
                 isFull ? onLip(0.034f, 1.575f, 0.004f) : onLip(0.037f, 1.599f, 0)});
    });
}

void SculptFacePaint(Sculptor& s) {
    s.Ink(kTrim);
    s.Portrait(kWindow, 0, kWholePicture, [&] { sculptSkin(s, kFaces[1][1].jaw, 0.0005f); });
}

Image PaintFacePaint(int kind) {
    return paintHalves([kind](Painter& p, float side) {
        if (kind == 0) {
            paintGlow(p, {40, 28}, {26, 16}, kRose.WithAlpha(0.3f));
            for (int i = 0; i < 22; ++i) {
                // `what` picks a separate number for height, strength and size, and the side is
                // part of the key, so the freckles are not mirrored.
                const auto chance = [&](int what) { return CellNoise(i, what, side > 0); };
                const Vec2 spot(13 + 2 * static_cast<float>(i), 16 + 17 * chance(0));
                p.Ink(Color::Hex(0x6a3014, 0.35f + 0.4f * chance(1))).Disc(spot, 0.7f + 0.6f * chance(2));
            }
        } else if (side > 0) {
            p.Ink(Color::Hex(0xffd23c));
            p.Polygon({{47, 13}, {33, 29}, {41, 30}, {35, 46}, {54, 25}, {45, 24}, {53, 13}});
        } else {
            p.Ink(Color::Hex(0x22d0e6)).Line({{28, 20}, {56, 16}}, 4.5f);
            p.Ink(Color::Hex(0xff4f9a)).Line({{31, 28}, {54, 25}}, 4.5f);
        }
    });
}

}  // namespace velmora
