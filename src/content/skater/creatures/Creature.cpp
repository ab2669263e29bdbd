/*
 * Fixes the layout of the one picture a creature wears, and holds the shapes that creatures share.
 * While sculpting, WithFace and WithChest map a drawing to one of the two painted squares, and
 * Plain pins a drawing to a single swatch. PaintHide later fills the same places, so the two
 * halves must agree on the windows, the order of the swatches and kPaintingsEnd.
 */
#include "content/skater/creatures/Creature.h"

namespace velmora::creature {
namespace {

constexpr int kPictureWidth = 768;
constexpr int kPictureHeight = 432;
// As a fraction of the height: 384 / 432 = 0.889, which leaves 48 pixels for the swatches.
constexpr float kPaintingsEnd = kPictureWidth / 2.f / kPictureHeight;  // two squares side by side, then the swatches

void paintSquare(Painter& p, float left, Rect window, const Painting& painting) {
    // Negative on both axes: the figure's greatest x and y land in the square's top left corner.
    // For kFace the scale is -1.25, so (0.2, 1.87) goes to (0, 0) and (-0.2, 1.47) to (0.5, 0.5).
    const Vec2 scale = -0.5f / window.Size();
    const Vec2 origin = Vec2(left, 0) - window.max * scale;
    for (const float side : {-1.f, 1.f}) {
        if (painting.half) p.Within(origin, 0, scale * Vec2(side, 1), [&] { painting.half(p); });
    }
    if (painting.whole) p.Within(origin, 0, scale, [&] { painting.whole(p); });
}

}  // namespace

void Plain(Sculptor& s, Swatch swatch, const Sculptor::Drawing& draw) {
    // The middle of the swatch, clear of its neighbours: Accent, 2, gives u = 2.5 / 4 = 0.625.
    const Vec2 uv((static_cast<float>(swatch) + 0.5f) / 4, (1 + kPaintingsEnd) / 2);
    s.Retouch(draw, [&](Vertex& vertex) { vertex.uv = uv; });
}

void WithFace(Sculptor& s, const Sculptor::Drawing& draw) {
    s.Portrait(kFace, 0, {{0, 0}, {0.5f, kPaintingsEnd}}, draw);
}

void WithChest(Sculptor& s, const Sculptor::Drawing& draw) {
    s.Portrait(kChest, 0, {{0.5f, 0}, {1, kPaintingsEnd}}, draw);
}

Image PaintHide(const Scheme& scheme, const Painting& face, const Painting& chest) {
    Painter p(kPictureWidth, kPictureHeight, Color::Hex(scheme.main));
    paintSquare(p, 0, kFace, face);
    paintSquare(p, 0.5f, kChest, chest);
    float left = 0;
    // In the order of Swatch. Painter's unit is the picture's width, so the strip starts at 0.5,
    // and coming last it covers what spills out of the squares.
    for (const std::uint32_t swatch : {scheme.main, scheme.second, scheme.accent, scheme.dark}) {
        p.Ink(Color::Hex(swatch)).Rectangle({left, 0.5f}, {0.25f, 1});
        left += 0.25f;
    }
    return p.Finish();
}

void BigHead(Sculptor& s, float scale, const Sculptor::Drawing& draw) {
    constexpr Vec3 kAbout{0, 1.6f, 0};
    s.On(Bone::Head);
    s.Retouch(draw, [&](Vertex& vertex) { vertex.position = kAbout + (vertex.position - kAbout) * scale; });
}

void AlongArm(Sculptor& s, Bone bone, const Sculptor::Drawing& draw) {
    s.At(Info(bone).joint, Euler(0, 0, 45), [&] {
        s.On(bone);
        draw();
    });
}

void Fingers(Sculptor& s, float radius, float spacing) {
    s.Near([&] {
        AlongArm(s, Bone::FingersR, [&] {
            for (const float row : {-1.f, 0.f, 1.f}) {
                // The radius comes off because the capsule's round tip adds about as much again.
                const float length = figure::kFingerLength * (1 - 0.12f * std::abs(row)) - radius;
                const Vec3 joint(0, -length * 0.55f, row * spacing * 1.1f);
                s.Capsule({0, 0, row * spacing}, joint, radius * 1.15f, radius * 0.9f, 5);
                s.Capsule(joint, {-0.012f, -length, row * spacing * 1.15f}, radius * 1.1f, radius * 0.9f, 5);
            }
        });
        AlongArm(s, Bone::HandR, [&] {
            s.Capsule({0, -0.035f, spacing}, {-0.022f, -0.08f, spacing + 0.034f}, radius * 1.3f, radius, 5);
        });
    });
}

Vec3 AroundFoot(float bearing, float y, Vec2 size, float back) {
    constexpr float kHalfLength = (figure::kToeAhead + figure::kHeelBehind) / 2;
    // Rounding makes near-zeros exact, as the power would swell 1e-7 to about 1e-5. The power
    // itself squares the outline: 0.707 at a diagonal becomes 0.785.
    const Vec3 way = glm::round(Bearing(bearing) * 1e4f) / 1e4f;
    const Vec3 squared = glm::sign(way) * glm::pow(glm::abs(way), Vec3(0.7f));
    return {Info(Bone::FootR).joint.x + squared.x * size.x * (0.055f + 0.008f * way.z), y,
            figure::kToeAhead - kHalfLength - back + squared.z * size.y * kHalfLength};
}

}  // namespace velmora::creature
