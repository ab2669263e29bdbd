// A robot of enamelled shells over dark ball joints, with a smiling screen for a face.
#include "content/skater/creatures/Creature.h"

namespace velmora {
namespace {

using namespace creature;

// Indexed by PaintRobot's `colour`, 0 to 4. The accent is also the glow of the face and of the
// line on the chest.
constexpr Scheme kSchemes[]{{0xeef0f4, 0xff7a2c, 0x4cf0ff, 0x2a2e3a},
                            {0x464c5c, 0xf2c230, 0xffd84a, 0x16181e},
                            {0xd8382e, 0xf4ead4, 0x9cffd0, 0x2a2228},
                            {0x58c8b4, 0xf4ead4, 0xffe07a, 0x22323a},
                            {0xf4c030, 0x3a62c8, 0xffffff, 0x2a2a32}};

void sculptHead(Sculptor& s) {
    WithFace(s, [&] { s.Pillow({0, 1.655f, 0.005f}, {0.118f, 0.1f, 0.1f}, 0.5f, 20); });
    s.Near([&] {
        Plain(s, Swatch::Second, [&] {
            s.BothSides([&] { s.Cylinder({0.1f, 1.65f, 0}, {0.134f, 1.65f, 0}, 0.042f, 12); });
        });
        Plain(s, Swatch::Dark, [&] {
            s.Capsule({0.128f, 1.66f, 0}, {0.135f, 1.8f, -0.03f}, 0.005f, 0.003f, 4);
            // One capsule runs right through the head. Its ends reach 0.12 + 0.022 = 0.142, so
            // 0.008 of each shows beyond the cylinders, which stop at 0.134.
            s.Capsule({-0.12f, 1.65f, 0}, {0.12f, 1.65f, 0}, 0.022f, 0.022f);
        });
        Plain(s, Swatch::Accent, [&] { s.Ball({0.135f, 1.805f, -0.031f}, Vec3(0.013f), 8); });
    });
}

void sculptTrunk(Sculptor& s) {
    Plain(s, Swatch::Dark, [&] {
        s.On(Bone::Neck);
        s.Sweep(10, 4, {{0, 1.44f, -0.01f, 0.078f}, {0, 1.48f, -0.01f, 0.046f}, {0, 1.59f, 0, 0.04f}});
        // Set after the neck, which belongs to its own bone. Between 1.08 and 1.1 the spine has
        // the full weight, so the branches join without a step.
        s.skin = [](Vec3 at) {
            return at.y > 1.1f ? Weights(Bone::Spine, Bone::Chest, SmoothStep(1.1f, 1.2f, at.y))
                               : Weights(Bone::Hips, Bone::Spine, SmoothStep(1, 1.08f, at.y));
        };
        // Six waves over twelve steps put the rows on crests and troughs in turn, with radii of
        // 0.092 and 0.076. Another number of steps would blur the ridges.
        s.Sweep(12, 12,
                [](float t) { return Vec4(0, Lerp(0.97f, 1.21f, t), 0, 0.084f + 0.008f * std::cos(12 * kPi * t)); });
    });
    s.On(Bone::Chest);
    WithChest(s, [&] {
        // Tapers the chest towards the waist: at the top, y 1.455, the width grows by 1.10, and at
        // the bottom, 1.145, it shrinks to 0.82.
        s.Retouch(
            [&] {
                s.Pillow({0, 1.3f, 0.005f}, {0.155f, 0.155f, 0.112f}, 0.55f, 16);
            },
            [](Vertex& vertex) { vertex.position.x *= 1 + (vertex.position.y - 1.34f) * 0.9f; });
    });
    Plain(s, Swatch::Second, [&] {
        s.BothSides([&] { s.Capsule({0.048f, 1.24f, -0.122f}, {0.048f, 1.37f, -0.122f}, 0.043f, 0.043f, 10); });
        s.On(Bone::Hips);
        s.Pillow({0, 0.955f, 0}, {0.128f, 0.068f, 0.095f}, 0.65f);
    });
}

// A ball joint, and a shell that reaches nearly to the next.
void segment(Sculptor& s, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    // The ends must differ, or there is no direction to normalize, and lie farther apart than both
    // insets of the shell together.
    const Vec3 way = Normalized(to - from);
    Plain(s, Swatch::Dark, [&] { s.Near([&] { s.Ball(from, Vec3(std::min(fromRadius, toRadius) * 0.95f), 8); }); });
    // The rounded ends take up one radius of each inset, so a gap of 0.25 of the first radius and
    // 0.1 of the second is left for the dark balls to show. The upper arm's shell runs from 0.0575
    // to 0.246 of its 0.29.
    Plain(s, Swatch::Main,
          [&] { s.Capsule(from + way * fromRadius * 1.25f, to - way * toRadius * 1.1f, fromRadius, toRadius, 10); });
}

void sculptArm(Sculptor& s) {
    AlongArm(s, Bone::ArmR, [&] {
        segment(s, kZero, kDown * 0.29f, 0.046f, 0.04f);
        Plain(s, Swatch::Second, [&] { s.Ball({0.008f, -0.012f, 0}, {0.062f, 0.07f, 0.066f}); });
    });
    AlongArm(s, Bone::ForearmR, [&] { segment(s, kZero, kDown * 0.28f, 0.042f, 0.058f); });
    AlongArm(s, Bone::HandR, [&] {
        Plain(s, Swatch::Dark, [&] { s.Ball(kDown * 0.05f, {0.024f, 0.056f, 0.046f}, 8); });
    });
    Plain(s, Swatch::Second, [&] { Fingers(s, 0.012f, 0.027f); });
}

void sculptLeg(Sculptor& s) {
    const Vec3 knee = Info(Bone::ShinR).joint, ankle = Info(Bone::FootR).joint;
    s.On(Bone::ThighR);
    segment(s, Info(Bone::ThighR).joint, knee, 0.064f, 0.05f);
    s.On(Bone::ShinR);
    segment(s, knee, ankle + kDown * 0.02f, 0.05f, 0.07f);
    Plain(s, Swatch::Second, [&] {
        s.Near([&] { s.Ball(knee + Vec3(0, -0.012f, 0.04f), {0.042f, 0.052f, 0.026f}, 8); });
    });
    s.On(Bone::FootR);
    Plain(s, Swatch::Second, [&] {
        s.Wrap(14, 4, [](float bearing, float v) {
            // At v = 1 the cosine can come out a hair below 0, and a fractional power of a
            // negative number is NaN, hence the abs.
            const float size = std::pow(std::abs(std::cos(v * kPi / 2)), 0.6f);
            // The upper slices shrink and slide back by up to 0.05, which slopes the shoe from the
            // toe up to the ankle.
            return AroundFoot(bearing, 0.02f + 0.09f * std::sin(v * kPi / 2), Vec2(size * 1.06f, size * 0.98f),
                              0.05f * v * v);
        });
    });
    Plain(s, Swatch::Dark, [&] {
        s.Near([&] {
            // Three steps give v of 0, 1/3, 2/3 and 1, so the sizes are 0, 1, 1, 0 and the heights
            // 0, 0, 0.024, 0.024: a flat closed slab. Its top overlaps the shoe, which starts at
            // 0.02, by 0.004.
            s.Wrap(14, 3, [](float bearing, float v) {
                return AroundFoot(bearing, v < 0.5f ? 0 : 0.024f, Vec2(1.12f, 1) * (v > 0 && v < 1 ? 1.f : 0.f));
            });
        });
    });
}

}  // namespace

void SculptRobot(Sculptor& s) {
    // The screen is painted for the head's size before this enlargement, so the factor can change
    // without touching PaintRobot.
    BigHead(s, 1.2f, [&] { sculptHead(s); });
    sculptTrunk(s);
    s.BothSides([&] {
        sculptArm(s);
        sculptLeg(s);
    });
}

Image PaintRobot(int colour) {
    const Scheme& scheme = kSchemes[colour];
    const Color glow = Color::Hex(scheme.accent), dark = Color::Hex(scheme.dark), trim = Color::Hex(scheme.second);
    const auto face = [&](Painter& p) {
        // Larger than the screen painted over it by 0.006 on each side, which stays visible as a
        // frame.
        p.Ink(trim).Rectangle({-0.097f, 1.582f}, {0.194f, 0.142f}, 0.044f);
        p.LinearInk({0, 1.72f}, Color::Hex(0x24304a), {0, 1.6f}, Color::Hex(0x080a14));
        p.Rectangle({-0.091f, 1.588f}, {0.182f, 0.13f}, 0.039f);
        for (const Vec2& eye : {Vec2(-0.042f, 1.666f), Vec2(0.042f, 1.666f)}) {
            // The soft halo goes under the solid eye. The glow ink set after it also draws the
            // smile.
            p.RadialInk(eye, 0.04f, glow.WithAlpha(0.5f), glow.WithAlpha(0)).Disc(eye, 0.04f);
            p.Ink(glow).Rectangle(eye - Vec2(0.014f, 0.023f), {0.028f, 0.046f}, 0.014f);
        }
        p.Line({{-0.024f, 1.622f}, {-0.013f, 1.613f}, {0, 1.611f}, {0.013f, 1.613f}, {0.024f, 1.622f}}, 0.007f);
    };
    const auto chest = [&](Painter& p) {
        // The last Ink only sets the colour for the line that follows, as the one after the two
        // discs does for the three bars.
        p.Ink(dark).Rectangle({-0.085f, 1.29f}, {0.17f, 0.1f}, 0.025f).Ink(glow);
        p.Line({{-0.065f, 1.335f},
                {-0.03f, 1.335f},
                {-0.012f, 1.372f},
                {0.01f, 1.308f},
                {0.026f, 1.335f},
                {0.065f, 1.335f}},
               0.007f);
        p.Ink(trim).Disc({0.06f, 1.245f}, 0.017f).Disc({0.018f, 1.245f}, 0.011f).Ink(dark);
        for (const float y : {1.228f, 1.245f, 1.262f}) p.Line({{-0.075f, y}, {-0.02f, y}}, 0.007f);
    };
    return PaintHide(scheme, {.whole = face}, {.whole = chest});
}

}  // namespace velmora
