// Masks, which leave room for the largest nose and the fullest beard, and things worn on the ears.
#include "content/skater/head/Head.h"
#include "content/skater/head/Skull.h"

namespace velmora {
namespace {

using namespace skull;

constexpr Color kCharcoal = Color::Hex(0x26272d);
constexpr Color kIvory = Color::Hex(0xf4efe2);

// `v` runs from under the chin to the bridge of the nose.
Vec3 onMask(float bearing, float v, float lift = 0) {
    // Squaring crowds the rows towards the chin: at the middle, v = 0.5 goes 0.375 of the way, to
    // about 1.572. At v = 0 Point has no width, so the bearings gather in one spot.
    const float y = Lerp(kChin, 1.624f + 0.01f * Bump(bearing, 14), v * v * (2 - v));
    // The room shrinks from 11 mm to 4 over the top fifth, which closes the upper edge against the
    // face.
    const float room = 0.004f + 0.007f * SmoothStep(1, 0.8f, v);
    const float tent = 0.014f * Bump(bearing, 20) * Bump(y - kNoseTip, 0.032f);
    const Vec3 outward = Normalized(Bearing(bearing) * v * 2.f + kDown * (1 - v));
    return Point(bearing, y) + outward * (room + tent + lift);
}

void cover(Sculptor& s, float reach, float pleats = 0) {
    s.Cloth(14, 10, [&](float u, float v) {
        const float across = 2 * u - 1;
        // Columns crowd towards the nose: across = 0.5 gives 0.375 of `reach`. Ten rows land in
        // turn on fold and trough of the cosine, and 1 + cos never presses the cloth inward.
        return onMask(reach * across * (0.5f + 0.5f * std::abs(across)), v, pleats * (1 + std::cos(10 * kPi * v)));
    });
}

// `reach` must be the one given to cover, so that the loop starts and ends on its edge.
void earLoops(Sculptor& s, float reach, Color color) {
    s.Ink(kTrim, color);
    s.Near([&] {
        s.BothSides([&] {
            constexpr float r = 0.0016f;
            s.Sweep(3, 12,
                    {Vec4(onMask(-reach, 1), r),
                     {0.083f, 1.655f, 0.005f, r},
                     {0.078f, 1.645f, -0.022f, r},
                     {0.08f, 1.607f, 0, r},
                     Vec4(onMask(-reach, 0.5f), r)});
        });
    });
}

void pleated(Sculptor& s) {
    cover(s, 62, 0.0012f);
    earLoops(s, 62, kIvory);
}

void bandana(Sculptor& s) {
    cover(s, 82);
    s.Cloth(10, 3, [](float u, float v) {
        const float across = 2 * u - 1;
        const Vec3 top = onMask(across * 80, 0.6f, 0.001f);
        // v = 0 is the hem, 75 mm down in the middle but only 15 at the ends, which makes the
        // triangle.
        return top +
               Vec3(-top.x * 0.25f, -0.075f * (1 - 0.8f * std::abs(across)), 0.004f * std::cos(5 * kPi * across)) *
                   (1 - v);
    });
    // Running from 78 to 282 degrees, the band passes the nape and overlaps each end of the cover
    // by 4 degrees.
    s.Cloth(10, 1, [](float u, float v) { return Over(78 + 204 * u, 140 - 12 * v, 0.007f); });
    s.Ink(kTrim, kIvory);
    s.Near([&] {
        for (float bearing = -60; bearing <= 60; bearing += 12) {
            s.Ball(onMask(bearing, 0.86f), Vec3(0.0028f), 5);
            s.Ball(onMask(bearing + 6, 0.74f), Vec3(0.002f), 5);
        }
    });
}

void respirator(Sculptor& s) {
    cover(s, 56);
    earLoops(s, 56, kCharcoal);
    s.Ball(onMask(0, 0.6f), {0.015f, 0.018f, 0.009f});
    s.BothSides([&] {
        const Vec3 at = onMask(-40, 0.58f), out = Normalized(Vec3(0.7f, -0.25f, 0.7f));
        s.Cylinder(at - out * 0.006f, at + out * 0.016f, 0.023f, s.Cells(14));
        s.color = Color::Hex(0xffc233);
        // This reaches 4 mm beyond its casing, so the yellow face shows.
        s.Cylinder(at, at + out * 0.02f, 0.017f, s.Cells(14));
    });
}

void fanged(Sculptor& s) {
    cover(s, 62);
    earLoops(s, 62, kCharcoal);
    const auto onGrin = [](float bearing, float up, float lift) {
        // The opening narrows to nothing at 42 degrees, where the corners turn up to v = 0.62 +
        // 0.16 = 0.78.
        const float toCorner = bearing * bearing / (42 * 42);
        return onMask(bearing, 0.62f + 0.16f * toCorner + up * 0.11f * (1 - toCorner), lift);
    };
    s.color = Color::Hex(0x8a1420);
    s.Sheet(14, 2, [&](float u, float v) { return onGrin(84 * u - 42, 2 * v - 1, 0.0012f); });
    s.color = kIvory;
    s.Near([&] {
        for (float b = -36; b < 36; b += 9) {
            s.Polygon({onGrin(b, 1, 0.002f), onGrin(b + 9, 1, 0.002f), onGrin(b + 4.5f, -0.1f, 0.0025f)});
            // Lower teeth sit half a tooth over to fill the gaps; the last ends at 27 + 13.5 =
            // 40.5, inside the grin's 42. Their points run the other way along the bearing to keep
            // the same winding.
            s.Polygon({onGrin(b + 13.5f, -1, 0.002f), onGrin(b + 4.5f, -1, 0.002f), onGrin(b + 9, 0, 0.0025f)});
        }
    });
}

void hoops(Sculptor& s) {
    s.Ink(kTrim, Color::Hex(0xffc845));
    s.BothSides([&] {
        s.Sweep(5, 14, [](float t) {
            // The rightmost rotation acts first: the level circle is stood upright, then turned 50
            // degrees.
            const Vec3 round = Yaw(50) * Euler(90, 0, 0) * Bearing(360 * t);
            return Vec4(Vec3(0.085f, 1.603f, -0.006f) + round * 0.015f, 0.0022f);
        });
    });
}

void earbuds(Sculptor& s) {
    s.BothSides([&] {
        s.Ink(kTrim, Color::Hex(0x22c8e0));
        s.Ball({0.086f, 1.635f, -0.004f}, {0.008f, 0.009f, 0.009f}, 8);
        s.color = kIvory;
        s.Capsule({0.092f, 1.634f, -0.002f}, {0.087f, 1.608f, 0.012f}, 0.004f, 0.003f);
    });
}

// The order is the `item` index that SculptMask takes.
constexpr std::array kMasks{pleated, bandana, respirator, fanged, hoops, earbuds};

}  // namespace

void SculptMask(Sculptor& s, int item) {
    kMasks.at(item)(s);
}

}  // namespace velmora
