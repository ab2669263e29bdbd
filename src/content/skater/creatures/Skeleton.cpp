// A cheerful skeleton in high-tops, wristbands and a neckerchief.
#include "content/skater/creatures/Creature.h"

namespace velmora {
namespace {

using namespace creature;

constexpr Scheme kSchemes[]{{0xf2ead4, 0xffffff, 0xe0383c, 0x1c1620},
                            {0x3c3e4a, 0xe8e8f0, 0x3ce8f0, 0x08080c},
                            {0xf2c14a, 0xffffff, 0x7a3ad8, 0x2a1608},
                            {0xb8f0a0, 0xffffff, 0xff7a24, 0x10261c},
                            {0xffc2dc, 0xffffff, 0x1cb8b0, 0x34102c}};
// The sculpted dent and the painted socket both use this point, so moving it keeps them together.
// It lies at positive x, and the sculptor reaches the other eye by taking the absolute x.
constexpr Vec2 kSocket{0.045f, 1.655f};

void sculptSkull(Sculptor& s) {
    WithFace(s, [&] {
        // The first and last slices have no width or depth, which draws the surface together at
        // the teeth and at the crown and leaves no hole.
        s.Wrap(26, 18, [](float bearing, float v) {
            // Height, half width, half depth and the middle's z, from the teeth to the crown.
            const auto slice = Through<Vec4>({{1.562f, 0, 0, 0.04f},
                                              {1.562f, 0.05f, 0.055f, 0.04f},
                                              {1.592f, 0.06f, 0.075f, 0.026f},
                                              {1.615f, 0.092f, 0.098f, 0.004f},
                                              {1.65f, 0.098f, 0.108f, -0.002f},
                                              {1.69f, 0.103f, 0.113f, -0.003f},
                                              {1.738f, 0.09f, 0.099f, -0.005f},
                                              {1.773f, 0.054f, 0.06f, -0.006f},
                                              {1.786f, 0, 0, -0.006f}},
                                             v);
            // Columns crowd towards the front, where the detail is: bearing 90 becomes 90 * 0.825,
            // about 74. At 180 the factor is 1, so the seam still meets at the back.
            Vec3 point = Bearing(bearing * Lerp(0.65f, 1.f, std::abs(bearing) / 180)) * Vec3(slice.y, 0, slice.z) +
                         Vec3(0, slice.x, slice.w);
            // The test on z keeps the dents, up to 16 mm deep, off the back of the skull, where x
            // and y can match a socket too.
            if (point.z > 0) point.z -= 0.016f * Bump(Distance(Vec2(std::abs(point.x), point.y), kSocket), 0.024f);
            return point;
        });
        s.Pillow({0, 1.545f, 0.042f}, {0.052f, 0.024f, 0.052f}, 0.7f);
    });
    Plain(s, Swatch::Main, [&] {
        s.Near([&] {
            s.BothSides([&] { s.Capsule({0.042f, 1.54f, 0.02f}, {0.068f, 1.61f, -0.005f}, 0.014f, 0.011f, 6); });
        });
    });
}

// Thin in the shaft, with a pair of knuckles at each end.
void longBone(Sculptor& s, Vec3 from, Vec3 to, float radius) {
    const auto along = [&](float t, float girth) { return Vec4(Lerp(from, to, t), radius * girth); };
    s.Sweep(7, 4, {along(0.04f, 1.6f), along(0.2f, 1.05f), along(0.5f, 0.9f), along(0.8f, 1.05f), along(0.96f, 1.6f)});
    s.Near([&] {
        for (const float t : {0.04f, 0.96f}) {
            // The pair is set apart along kRight whichever way the bone runs, so this suits bones
            // that hang roughly up and down in the current frame. A ball reaches 1.45 radii
            // against an offset of 0.75, so the two overlap.
            for (const float side : {-1.f, 1.f})
                s.Ball(Lerp(from, to, t) + kRight * side * radius * 0.75f, Vec3(radius * 1.45f), 6);
        }
    });
}

void sculptTrunk(Sculptor& s) {
    // Weights pass from bone to bone by height. At 1.08 the two lower bands agree, both giving the
    // Spine whole, so the column bends smoothly there; a changed threshold must keep that
    // agreement.
    s.skin = [](Vec3 at) {
        if (at.y > 1.44f) return Weights(Bone::Neck, Bone::Head, SmoothStep(1.5f, 1.58f, at.y));
        if (at.y > 1.08f) return Weights(Bone::Spine, Bone::Chest, SmoothStep(1.1f, 1.22f, at.y));
        return Weights(Bone::Hips, Bone::Spine, SmoothStep(0.99f, 1.08f, at.y));
    };
    // The 34 steps and the 34 in the cosine belong together: rings land on its peaks and troughs
    // in turn, with radii of 27 and 15 mm that read as vertebrae. Ten steps would miss that
    // rhythm, so from afar it is a plain 21 mm tube.
    s.Sweep(6, s.IsFar() ? 10 : 34, [&](float t) {
        const float knuckle = s.IsFar() ? 0 : std::cos(34 * kPi * t);
        return Vec4(0, Lerp(0.92f, 1.6f, t), Through({-0.04f, -0.025f, -0.07f, -0.055f, 0.f}, t),
                    0.021f + 0.006f * knuckle);
    });

    s.On(Bone::Chest);
    s.Near([&] { s.Capsule({0, 1.25f, 0.096f}, {0, 1.39f, 0.062f}, 0.012f, 0.019f, 6); });
    s.BothSides([&] {
        // Near, t takes 0, 0.25, 0.5, 0.75 and 1, which makes five pairs of ribs; from afar it
        // takes 0, 0.5 and 1. The limit of 1.1 lets the 1 in.
        for (float t = 0; t < 1.1f; t += s.IsFar() ? 0.5f : 0.25f) {
            const float width = Through({0.095f, 0.135f, 0.14f, 0.115f}, t),
                        depth = Through({0.06f, 0.08f, 0.082f, 0.07f}, t);
            // A rib starts behind, at bearing -180, and the upper ones come round to 0 at the
            // breastbone. The lower ones stop short: at t = 1 the arc is 140 degrees and ends at
            // -40.
            s.Sweep(5, 8, [&](float round) {
                const Vec3 way = Bearing(-180 + round * (t > 0.7f ? 190 - 50 * t : 180));
                return Vec4(way.x * width, 1.39f - 0.2f * t - 0.03f * std::sin(2.4f * round),
                            way.z * depth + 0.012f * t, round < 1 ? 0.0135f : 0.006f);
            });
        }
        s.On(Bone::CollarR);
        s.Capsule({0.015f, 1.405f, 0.055f}, Info(Bone::ArmR).joint + kUp * 0.015f, 0.012f, 0.015f, 5);
        s.On(Bone::Hips);
        s.At({0.07f, 0.975f, -0.015f}, Euler(0, -28, -32), [&] { s.Ball(kZero, {0.058f, 0.066f, 0.026f}); });
        s.Near([&] {
            // The last point lies 4 mm beyond the middle, so that this bar and its mirror image
            // overlap without a gap.
            s.Sweep(
                5, 4,
                {{0.085f, 0.94f, 0.01f, 0.019f}, {0.05f, 0.885f, 0.025f, 0.015f}, {-0.004f, 0.895f, 0.04f, 0.015f}});
        });
    });
}

void sculptLimbs(Sculptor& s) {
    AlongArm(s, Bone::ArmR, [&] { longBone(s, kZero, kDown * 0.29f, 0.02f); });
    AlongArm(s, Bone::ForearmR, [&] { longBone(s, kZero, kDown * 0.26f, 0.017f); });
    AlongArm(s, Bone::HandR, [&] { s.Ball(kDown * 0.052f, {0.015f, 0.05f, 0.038f}, 8); });
    Fingers(s, 0.009f, 0.024f);
    s.On(Bone::ThighR);
    longBone(s, Info(Bone::ThighR).joint, Info(Bone::ShinR).joint, 0.026f);
    s.On(Bone::ShinR);
    longBone(s, Info(Bone::ShinR).joint, Info(Bone::FootR).joint, 0.022f);
}

void sculptHighTop(Sculptor& s) {
    s.On(Bone::FootR);
    Plain(s, Swatch::Accent, [&] {
        // A slice holds height, the ring's two scales and a shift. The last one drops 5 mm and
        // shrinks to nothing, which closes the shoe just inside its rim.
        s.Wrap(12, 5, [](float bearing, float v) {
            const auto slice = Through<Vec4>({{0.02f, 0.95f, 0.97f, 0},
                                              {0.062f, 0.88f, 0.86f, 0.012f},
                                              {0.1f, 0.86f, 0.48f, 0.056f},
                                              {0.165f, 0.88f, 0.38f, 0.064f},
                                              {0.16f, 0, 0, 0.064f}},
                                             v);
            return AroundFoot(bearing, slice.x, {slice.y, slice.z}, slice.w);
        });
    });
    Plain(s, Swatch::Second, [&] {
        s.Near([&] {
            s.Wrap(12, 4, [](float bearing, float v) {
                return AroundFoot(bearing, Through({0.f, 0.f, 0.008f, 0.028f, 0.03f}, v),
                                  Vec2(Through({0.f, 0.96f, 1.f, 1.f, 0.9f}, v)));
            });
            s.Ball({0.13f, 0.035f, 0.155f}, {0.05f, 0.032f, 0.048f}, 8);
            // Here x is a lace's height and y how far forward it lies; it crosses the shoe from x
            // 0.11 to 0.15.
            for (const Vec2& lace : {Vec2(0.088f, 0.112f), Vec2(0.104f, 0.078f), Vec2(0.132f, 0.06f)}) {
                s.Capsule({0.11f, lace.x, lace.y}, {0.15f, lace.x, lace.y}, 0.005f, 0.005f, 4);
            }
        });
    });
}

void sculptNeckerchief(Sculptor& s) {
    s.On(Bone::Chest);
    s.Sweep(5, 10, [](float t) {
        const Vec3 way = Bearing(360 * t);
        return Vec4(way * 0.046f + Vec3(0, 1.46f - 0.014f * way.z, -0.018f), 0.021f);
    });
    // At v = 0 across is 0 for every u, so that edge shrinks to the hanging tip. At v = 1 the
    // cloth is 124 mm wide and its corners curve back round the neck.
    s.Cloth(4, 2, [](float u, float v) {
        const float across = (1 - 2 * u) * v;
        return Vec3(0.062f * across, 1.36f + 0.095f * v, 0.1f - 0.045f * v * v - 0.05f * across * across);
    });
}

}  // namespace

void SculptSkeleton(Sculptor& s) {
    BigHead(s, 1.18f, [&] { sculptSkull(s); });
    Plain(s, Swatch::Main, [&] {
        sculptTrunk(s);
        s.BothSides([&] { sculptLimbs(s); });
    });
    Plain(s, Swatch::Accent, [&] {
        sculptNeckerchief(s);
        s.BothSides([&] {
            AlongArm(s, Bone::ForearmR, [&] { s.Near([&] { s.Cylinder(kDown * 0.2f, kDown * 0.26f, 0.036f, 8); }); });
        });
    });
    s.BothSides([&] { sculptHighTop(s); });
}

Image PaintSkeleton(int colour) {
    const Scheme& scheme = kSchemes[colour];
    const Color dark = Color::Hex(scheme.dark), glow = Color::Hex(scheme.accent);
    const auto half = [&](Painter& p) {
        const Vec2 pupil = kSocket - Vec2(0.004f, 0);
        p.Within(kSocket, -14, {1, 1}, [&] { p.Ink(dark).Ellipse({0, 0}, {0.031f, 0.028f}); });
        p.RadialInk(pupil, 0.02f, glow, glow.WithAlpha(0))
            .Disc(pupil, 0.02f)
            .Ink(Lerp(glow, kWhite, 0.8f))
            .Disc(pupil, 0.007f);
        p.Ink(dark).Polygon({{0, 1.63f}, {0.012f, 1.607f}, {0, 1.609f}}).Disc({0.006f, 1.607f}, 0.006f);
        p.Line({{0, 1.564f}, {0.025f, 1.566f}, {0.044f, 1.573f}, {0.056f, 1.586f}}, 0.005f);
        // The gaps between the teeth climb with the square of x to follow the mouth line: at 0.041
        // they stand 6.7 mm higher than in the middle.
        for (const float x : {0.f, 0.015f, 0.029f, 0.041f})
            p.Line({{x, 1.551f + 4 * x * x}, {x, 1.58f + 4 * x * x}}, 0.002f);
    };
    const auto crack = [&](Painter& p) {
        p.Ink(dark.WithAlpha(0.7f)).Line({{0.04f, 1.772f}, {0.03f, 1.75f}, {0.046f, 1.738f}, {0.036f, 1.718f}}, 0.002f);
    };
    return PaintHide(scheme, {half, crack}, {});
}

}  // namespace velmora
