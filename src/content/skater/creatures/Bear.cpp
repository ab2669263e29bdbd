// A plush bear with a round belly and a scarf.
#include "content/skater/creatures/Creature.h"

namespace velmora {
namespace {

using namespace creature;

// The second colour is the limbs' and the ears'.
struct Coat {
    Scheme scheme;
    // The colour of the belly, the muzzle and the rim round the eyes. It gets no swatch, so a part
    // drawn with Plain cannot have it.
    std::uint32_t bib;
    bool eyePatches = false;
};

// PaintBear's `colour` is the index here, so the order counts and the range is 0 to 4. The inner
// braces follow Scheme: main, second, accent, dark.
constexpr Coat kCoats[]{{{0xf4f2ec, 0xf4f2ec, 0x2a8fe0, 0x1c1a20}, 0xdce4ee},
                        {{0xf4f2ec, 0x2c2c34, 0x4cb85a, 0x16161a}, 0xffffff, true},
                        {{0xa86c3c, 0x9c6236, 0xe0383c, 0x24140e}, 0xf0d4a4},
                        {{0xf8a8c4, 0xf49cbc, 0xffd84a, 0x3a1c2a}, 0xfff0ec},
                        {{0x484650, 0x403e48, 0xff8a24, 0x0e0c10}, 0xd8b88c}};
// On the figure's +x side, before BigHead enlarges the head. The other eye comes from mirroring x.
constexpr Vec2 kEye{0.066f, 1.692f};

void sculptHead(Sculptor& s) {
    WithFace(s, [&] {
        s.Wrap(22, 14, [](float bearing, float v) {
            const float cheeks = 1 + 0.1f * Bump(v - 0.36f, 0.16f);
            // v runs from the chin at y 1.51 to the crown at 1.81, and the sine draws both ends to
            // a point. With the cheeks the half width stays under 0.162 * 1.1 = 0.178, inside the
            // 0.2 of kFace.
            return Vec3(0, 1.66f - 0.15f * std::cos(kPi * v), 0.01f) +
                   Bearing(bearing) * Vec3(0.162f * cheeks, 0, 0.15f) * std::sin(kPi * v);
        });
        // Shares its centre with the muzzle that PaintBear paints, whose ellipse is 0.002 larger
        // each way, so that the colour reaches the ball's edge.
        s.Ball({0, 1.618f, 0.138f}, {0.07f, 0.056f, 0.064f}, 14);
    });
    Plain(s, Swatch::Dark, [&] {
        s.Near([&] {
            // Turns the ball into a nose that is wide above and narrow below: its top, 0.017 over
            // the centre, widens by 1 + 22 * 0.017 = 1.37, and its bottom shrinks to 0.63.
            s.Retouch(
                [&] {
                    s.Ball({0, 1.644f, 0.194f}, {0.024f, 0.017f, 0.015f});
                },
                [](Vertex& vertex) { vertex.position.x *= 1 + 22 * (vertex.position.y - 1.644f); });
        });
    });
    s.BothSides([&] {
        Plain(s, Swatch::Second, [&] { s.Ball({0.118f, 1.788f, 0}, {0.056f, 0.056f, 0.03f}, 12); });
        s.color = {0.85f, 0.66f, 0.64f};
        Plain(s, Swatch::Main, [&] { s.Near([&] { s.Ball({0.119f, 1.789f, 0.019f}, {0.034f, 0.034f, 0.015f}); }); });
    });
}

void sculptTrunk(Sculptor& s) {
    // The two branches meet at 1.12, where both give the spine alone, so the trunk bends without a
    // step. Whoever moves that height must move it in all its places.
    s.skin = [](Vec3 at) {
        return at.y > 1.12f ? Weights(Bone::Spine, Bone::Chest, SmoothStep(1.12f, 1.32f, at.y))
                            : Weights(Bone::Hips, Bone::Spine, SmoothStep(0.94f, 1.12f, at.y));
    };
    WithChest(s, [&] {
        // The first row has no width and closes the trunk below. The last stays open at y 1.54,
        // hidden in the head, which after enlarging reaches down to 1.6 - 0.09 * 1.28 = 1.485.
        s.Wrap(20, 14, [](float bearing, float v) {
            // Height, half width, half depth and the middle's z.
            const auto slice = Through<Vec4>({{0.69f, 0, 0, 0},
                                              {0.75f, 0.18f, 0.14f, 0},
                                              {0.91f, 0.262f, 0.21f, 0.015f},
                                              {1.09f, 0.252f, 0.212f, 0.022f},
                                              {1.28f, 0.215f, 0.165f, 0.008f},
                                              {1.44f, 0.18f, 0.12f, -0.005f},
                                              {1.54f, 0.06f, 0.06f, 0}},
                                             v);
            return Bearing(bearing) * Vec3(slice.y, 0, slice.z) + Vec3(0, slice.x, slice.w);
        });
    });
    // Still under the trunk's weights, but its top is at 0.88 + 0.06 = 0.94, where the spine's
    // share only begins, so the tail follows the hips alone.
    Plain(s, Swatch::Second, [&] { s.Ball({0, 0.88f, -0.205f}, Vec3(0.06f)); });
    s.On(Bone::Chest);
    Plain(s, Swatch::Accent, [&] {
        // One full turn, so the end of the scarf's ring meets its start. It hangs lower in front,
        // at y 1.479, than behind, at 1.511.
        s.Sweep(7, 16, [](float t) {
            const Vec3 way = Bearing(360 * t + 180);
            return Vec4(way * Vec3(0.135f, 0, 0.112f) + kUp * (1.495f - 0.016f * way.z), 0.038f);
        });
        s.Near([&] {
            s.At({0.065f, 1.39f, 0.142f}, Euler(-14, 20, 6), [&] {
                s.Pillow(kZero, {0.036f, 0.095f, 0.014f}, 0.5f, 8);
            });
            s.At({0.11f, 1.415f, 0.122f}, Euler(-16, 35, 26), [&] {
                s.Pillow(kZero, {0.03f, 0.07f, 0.014f}, 0.5f, 8);
            });
        });
    });
}

// Weights for a limb of three bones in a row, which hand over softly at the joints.
void skinLimb(Sculptor& s, Bone upper, Bone lower, Bone end) {
    // The bones are resolved here, while the side being drawn is known, and kept by value because
    // the skin is used after this function returns.
    s.skin = [a = s.OnThisSide(upper), b = s.OnThisSide(lower), c = s.OnThisSide(end)](Vec3 at) {
        const Vec3 way = Normalized(Info(c).joint - Info(a).joint);
        // The share of the bone past its joint: 0 at 7 cm before it, a half at the joint, 1 at 7
        // cm after.
        const auto past = [&](Bone bone) { return SmoothStep(-0.07f, 0.07f, Dot(at - Info(bone).joint, way)); };
        // The switch is smooth only if past(c) is still 0 when past(b) reaches 1, so the two
        // joints must lie at least 14 cm apart along the limb.
        return past(b) < 1 ? Weights(a, b, past(b)) : Weights(b, c, past(c));
    };
}

void sculptArm(Sculptor& s) {
    AlongArm(s, Bone::ArmR, [&] {
        // Has to come inside the drawing, since AlongArm picks the single bone just before it
        // draws.
        skinLimb(s, Bone::ArmR, Bone::ForearmR, Bone::HandR);
        Plain(s, Swatch::Second, [&] {
            // Rows of x, y, z and radius, with y counted from the shoulder joint. A radius of 0
            // closes each end.
            s.Sweep(12, 16,
                    {{-0.02f, 0.1f, 0, 0},
                     {-0.015f, 0.05f, 0, 0.07f},
                     {-0.005f, -0.06f, 0, 0.094f},
                     {0, -0.22f, 0, 0.088f},
                     {0, -0.36f, 0, 0.079f},
                     {0, -0.52f, 0, 0.058f},
                     {0, -0.62f, 0, 0.062f},
                     {0, -0.68f, 0, 0.046f},
                     {0, -0.7f, 0, 0}});
        });
    });
    s.Near([&] {
        AlongArm(s, Bone::HandR, [&] {
            Plain(s, Swatch::Dark, [&] { s.Ball({-0.053f, -0.07f, 0}, {0.012f, 0.032f, 0.03f}, 8); });
            Plain(s, Swatch::Second, [&] { s.Ball({-0.015f, -0.055f, 0.056f}, {0.024f, 0.034f, 0.026f}, 8); });
        });
        AlongArm(s, Bone::FingersR, [&] {
            for (const float z : {-0.03f, 0.f, 0.03f}) {
                Plain(s, Swatch::Second, [&] {
                    // The outer fingers sit 0.03 / 3 = 0.01 higher, so the middle one reaches
                    // farthest.
                    s.Ball({-0.008f, -0.04f + std::abs(z) / 3, z}, {0.03f, 0.04f, 0.022f}, 8);
                });
            }
        });
    });
}

void sculptLeg(Sculptor& s) {
    skinLimb(s, Bone::ThighR, Bone::ShinR, Bone::FootR);
    s.Sweep(12, 12,
            {{0.1f, 1.03f, 0, 0},
             {0.1f, 0.97f, 0, 0.1f},
             {0.118f, 0.8f, 0, 0.138f},
             {0.126f, 0.6f, 0, 0.125f},
             {0.128f, 0.42f, 0, 0.11f},
             {0.13f, 0.2f, 0.005f, 0.092f},
             {0.13f, 0.05f, 0.015f, 0.076f}});
    s.On(Bone::FootR);
    s.Wrap(14, 6, [](float bearing, float v) {
        // Size grows from 0 to 0.9 while the height stays 0, which makes the flat sole. The max
        // below keeps the curve from dipping under the ground on its way up.
        const float size = Through({0.f, 0.9f, 1.f, 0.88f, 0.55f, 0.f}, v);
        return AroundFoot(bearing, std::max(0.f, Through({0.f, 0.f, 0.04f, 0.09f, 0.125f, 0.135f}, v)),
                          Vec2(1.45f, 1) * size);
    });
    s.Near([&] {
        for (const float x : {-0.046f, 0.f, 0.046f})
            s.Ball({0.13f + x, 0.04f, 0.18f - std::abs(x) / 3}, {0.03f, 0.038f, 0.036f}, 8);
    });
}

}  // namespace

void SculptBear(Sculptor& s) {
    BigHead(s, 1.28f, [&] { sculptHead(s); });
    sculptTrunk(s);
    s.BothSides([&] {
        sculptArm(s);
        Plain(s, Swatch::Second, [&] { sculptLeg(s); });
    });
}

Image PaintBear(int colour) {
    const Coat& coat = kCoats[colour];
    const Color dark = Color::Hex(coat.scheme.dark), bib = Color::Hex(coat.bib), blush = Color::Hex(0xff6a7a);
    const auto face = [&](Painter& p) {
        p.RadialInk({0.11f, 1.63f}, 0.04f, blush.WithAlpha(0.45f), blush.WithAlpha(0)).Disc({0.11f, 1.63f}, 0.04f);
        if (coat.eyePatches) {
            // A turned frame tilts the patch. It goes on before the eye, which would otherwise be
            // covered.
            p.Within(kEye + Vec2(0.006f, -0.004f), 30, {1, 1}, [&] {
                p.Ink(Color::Hex(coat.scheme.second)).Ellipse({0, 0}, {0.031f, 0.042f});
            });
        }
        // The dark ellipse is smaller and shifted inwards, which leaves a rim of 0.0035 on the
        // outer side and 0.0015 on the inner.
        p.Ink(bib).Ellipse(kEye, {0.019f, 0.022f}).Ink(dark).Ellipse(kEye - Vec2(0.001f, 0), {0.0165f, 0.02f});
        p.Ink(dark.WithAlpha(0.5f))
            .Line({kEye + Vec2(-0.014f, 0.04f), kEye + Vec2(0, 0.042f), kEye + Vec2(0.014f, 0.036f)}, 0.006f);
    };
    const auto muzzle = [&](Painter& p) {
        p.Ink(bib)
            .Ellipse({0, 1.618f}, {0.072f, 0.058f})
            .Ink(Color::Hex(0xe0606e))
            .Ellipse({0, 1.597f}, {0.014f, 0.014f});
        // The discs cover the upper edge of the red mouth, so they follow it. The glints are here
        // and not in `face` because their offset must not be mirrored: they land at x 0.071 and
        // -0.061, both to the same side of their eyes.
        for (const float side : {-1.f, 1.f}) {
            p.Ink(bib).Disc({side * 0.018f, 1.62f}, 0.02f);
            p.Ink(kWhite).Disc(kEye * Vec2(side, 1) + Vec2(0.005f, 0.008f), 0.0055f);
        }
        for (const float x : {-0.01f, 0.01f}) {
            p.Ink(dark).Line(
                {{0, 1.63f}, {0, 1.611f}, {x, 1.602f}, {2.2f * x, 1.6f}, {3.3f * x, 1.605f}, {4 * x, 1.615f}}, 0.004f);
        }
    };
    const auto belly = [&](Painter& p) {
        p.Ink(bib).Ellipse({0, 1.07f}, {0.17f, 0.235f}).Ink(dark.WithAlpha(0.35f));
        p.Line({{-0.01f, 0.98f}, {0.01f, 1}}, 0.005f).Line({{0.01f, 0.98f}, {-0.01f, 1}}, 0.005f);
    };
    return PaintHide(coat.scheme, {face, muzzle}, {.whole = belly});
}

}  // namespace velmora
