// Eyewear. Frame and lenses share a slot: the lens picture is a print, with a bare strip on which the frame lies.
#include "content/kit/Painter.h"
#include "content/skater/head/Head.h"
#include "content/skater/head/Skull.h"

namespace velmora {
namespace {

using namespace skull;

enum class Rim { Oval, Drop, Cat, Heart, Star, Shield };

// Millimetres.
struct Glasses {
    Rim rim;
    Vec2 half;  // of a lens
    // An exponent for edgeOf: 1 leaves a circle, and less pushes the corners out. At 45 degrees
    // 0.71 becomes 0.84 with 0.5.
    float roundness;
    float frame;
    bool clear = false;  // the lens picture then shows only on the hinges
    bool strap = false;
};

constexpr Glasses kGlasses[]{
    {Rim::Drop, {25, 18}, 0.6f, 3},       {Rim::Oval, {25, 16}, 0.5f, 2.2f, true},
    {Rim::Oval, {22, 21}, 1, 1.3f, true}, {Rim::Drop, {26, 21}, 0.85f, 1.1f},
    {Rim::Oval, {20, 19}, 1, 1.8f},       {Rim::Cat, {25, 16}, 0.8f, 2.6f},
    {Rim::Shield, {74, 19}, 0.45f, 1.8f}, {Rim::Heart, {26, 22}, 1, 2.4f},
    {Rim::Star, {28, 27}, 1, 2.2f},       {Rim::Shield, {72, 25}, 0.55f, 5, false, true},
};

// From the top of a lens to its foot.
constexpr std::uint32_t kLensTints[kLensCount][2]{{0x0c0d12, 0x3a4050}, {0x3a1c0c, 0xc88a48}, {0x1a3ac8, 0x4ae0f0},
                                                  {0xd81e4a, 0xffc233}, {0x0c5a3a, 0xa8e85a}, {0x6a1ec8, 0xff7ac0},
                                                  {0x6a7488, 0xf0f4fa}, {0xe89a10, 0xfff07a}};

// PaintLens leaves the picture below this share unpainted, and kBare must stay inside that strip,
// or the frames would pick up the tint of the lenses.
constexpr float kLensShare = 0.75f;  // of the picture's height
constexpr Vec2 kBare{0.5f, 0.92f};
constexpr float kPupil = 34;

// A point of the right lens's edge, within -1..1.
Vec2 edgeOf(const Glasses& glasses, float turn) {
    const float angle = 2 * kPi * turn;
    // In float the sine of a half or whole turn is about 1e-7, not 0, and a small exponent would
    // magnify that: its square root is 0.0003. Rounding makes it 0, so the outline closes exactly
    // and stays symmetrical.
    const Vec2 circle = glm::round(Vec2(std::sin(angle), std::cos(angle)) * 1e4f) / 1e4f;
    const Vec2 p = glm::sign(circle) * glm::pow(glm::abs(circle), Vec2(glasses.roundness));
    switch (glasses.rim) {
        case Rim::Oval: break;
        case Rim::Drop: return {p.x * (0.94f + 0.08f * p.y), p.y > 0 ? p.y * 0.8f : p.y * (1.05f + 0.15f * p.x)};
        case Rim::Cat: return {p.x * (1 + 0.15f * p.y), p.y + 0.5f * std::max(0.f, p.x) * (p.y + 0.6f) * p.x};
        case Rim::Heart:
            return {p.x * p.x * p.x, 0.82f * p.y - 0.3f * std::cos(2 * angle) - 0.12f * std::cos(3 * angle) + 0.1f};
        case Rim::Star: return p * (0.8f + 0.2f * std::cos(5 * angle));
        // The lower edge is pulled up around the middle, which makes room for the nose.
        case Rim::Shield: return {p.x, p.y < 0 ? p.y * (1 - 0.62f * Bump(p.x, 0.2f)) : p.y * 0.9f};
    }
    return p;
}

// The lenses lie on a curve in front of the face.
Vec3 beforeFace(Vec2 millimetres) {
    const Vec2 at = millimetres / 1000.f;
    return {at.x, kEyeLevel + at.y, 0.11f - 5.2f * at.x * at.x};
}

void sculptFrame(Sculptor& s, const Sculptor::Drawing& draw) {
    // The drawing sets texture coordinates of its own, so they are overwritten afterwards to put
    // the whole frame on the bare strip.
    s.Retouch(draw, [](Vertex& vertex) { vertex.uv = kBare; });
}

void sculptLens(Sculptor& s, const Glasses& glasses, float center) {
    const int steps = s.IsFar() ? 10 : glasses.rim == Rim::Shield ? 40 : 20, rings = s.Cells(3);
    const auto place = [&](Vec2 unit) { return beforeFace(Vec2(center, 0) + unit * glasses.half); };
    // The slot stays set on the sculptor. A clear lens goes to kTrim, so kTinted has to be chosen
    // again below before the rim is drawn.
    s.slot = glasses.clear ? kTrim : kTinted;
    // Columns run round the edge and rows shrink towards the centre, where unit reaches 0 and the
    // lens closes.
    s.Grid(steps, rings, [&](int column, int row) {
        const Vec2 unit = edgeOf(glasses, static_cast<float>(column) / static_cast<float>(steps)) *
                          (1 - static_cast<float>(row) / static_cast<float>(rings));
        return GridPoint{place(unit), (0.5f - unit * 0.4f) * Vec2(1, kLensShare)};
    });
    s.slot = kTinted;
    sculptFrame(s, [&] {
        s.Near(
            [&] { s.Sweep(4, steps, [&](float t) { return Vec4(place(edgeOf(glasses, t)), glasses.frame / 1000); }); });
    });
}

}  // namespace

void SculptEyewear(Sculptor& s, int item) {
    const Glasses& glasses = kGlasses[item];
    const bool isOnePiece = glasses.rim == Rim::Shield;
    const float center = isOnePiece ? 0 : kPupil, wire = std::min(glasses.frame, 2.6f) / 1000;
    const Vec3 hinge = beforeFace({center + glasses.half.x * 0.92f, 7});

    // A shield spans both eyes, so it is built once, outside BothSides; inside, its mirror image
    // would lie on top of it.
    if (isOnePiece) sculptLens(s, glasses, 0);
    s.BothSides([&] {
        if (!isOnePiece) sculptLens(s, glasses, center);
        s.Near([&] {
            s.Ball(hinge + Vec3(0.004f, 0, 0), {0.004f, 0.003f, 0.003f}, 6);
            sculptFrame(s, [&] {
                if (glasses.strap) return;
                // Past the hinge the points are fixed to the head and not to the glasses, so wide
                // and narrow pairs end at the same place behind the ear.
                s.Sweep(4, 8,
                        {Vec4(hinge, wire),
                         {0.075f, 1.656f, 0.068f, wire},
                         {0.083f, 1.659f, 0.025f, wire},
                         {0.082f, 1.66f, -0.01f, wire},
                         {0.076f, 1.645f, -0.03f, wire}});
                if (isOnePiece) return;
                // The bridge starts 1 mm beyond the middle, so that its two halves overlap.
                s.Sweep(
                    4, 1,
                    {Vec4(beforeFace({-1, 7}), wire), Vec4(beforeFace({center - glasses.half.x * 0.85f, 5}), wire)});
            });
        });
    });
    if (!glasses.strap) return;
    // The strap goes round the back from bearing 42 to 318, which is 360 - 42, so it ends evenly
    // on both sides.
    sculptFrame(s, [&] { s.Cloth(20, 1, [](float u, float v) { return Over(42 + 276 * u, 108 - 16 * v, 0.007f); }); });
}

Image PaintLens(int lens) {
    const auto& [top, foot] = kLensTints[lens];
    Painter p(64, 64);
    p.LinearInk({0, 0.15f}, Color::Hex(top), {0, 0.7f}, Color::Hex(foot)).Rectangle({0, 0}, {1, kLensShare});
    p.Ink(kWhite.WithAlpha(0.22f))
        .Line({{0.45f, 0.05f}, {0.2f, 0.65f}}, 0.1f)
        .Line({{0.58f, 0.05f}, {0.33f, 0.65f}}, 0.03f);
    return p.Finish();
}

}  // namespace velmora
