// Hats. All but the headphones cover the head down to skull::HatLine.
#include "content/skater/head/Head.h"
#include "content/skater/head/Skull.h"

namespace velmora {
namespace {

using namespace skull;

constexpr Color kCharcoal = Color::Hex(0x26272d);
constexpr Color kIvory = Color::Hex(0xf4efe2);
// The extra 2 mm absorbs small inward offsets: the trough of a knitted rib, 1.1 mm deep, still
// stands 14.9 mm off the skin.
constexpr float kRoom = kHatRoom + 0.002f;

// `up` runs from 0 at the rim to 1 at the top.
Vec3 onCrown(float bearing, float up, float lift = 0) {
    return Over(bearing, HatLine(bearing) * (1 - up), kRoom + lift);
}

// The crown, with its rim turned in to meet the head.
void crown(Sculptor& s, int columns, const Sculptor::Shape& point) {
    // At v = 1 the bearings must share one point, so the far version's 5 mm push leaves it out;
    // otherwise the tip would open into a ring.
    s.Wrap(columns, 6, [&](float bearing, float v) {
        return point(bearing, v) + Bearing(bearing) * (s.IsFar() && v < 1 ? 0.005f : 0);
    });
    s.Near([&] {
        s.color = s.color.Shaded(0.6f);
        // A lift of -kRoom cancels the clearance, so this strip starts on the skin and ends on the
        // rim of whatever shape was passed.
        s.Wrap(columns, 1,
               [&](float bearing, float v) { return v > 0 ? point(bearing, 0) : onCrown(bearing, 0, -kRoom); });
    });
}

// Nearly straight sides and a low top, `height` above the bare head.
Vec3 blocked(float bearing, float v, float height) {
    const Vec3 rim = onCrown(bearing, 0);
    // Seven keys fit the seven rings of the crown's six rows. From the sixth ring on the rise
    // stays at 1, which makes the top flat.
    const float size = Through({1.f, 0.98f, 0.93f, 0.83f, 0.68f, 0.38f, 0.f}, v);
    const float rise = Through({0.f, 0.28f, 0.58f, 0.85f, 0.97f, 1.f, 1.f}, v);
    return {rim.x * size, rim.y + (figure::kCrown + height - rim.y) * rise, rim.z * size};
}

// `height` must equal the crown's: v / 6 retraces that crown's lowest row, 2 mm further out, and
// another height would make the band sink in or stand away.
void hatband(Sculptor& s, Color color, float height) {
    s.Near([&] {
        s.Ink(kTrim, color);
        s.Wrap(24, 1,
               [&](float bearing, float v) { return blocked(bearing, v / 6, height) + Bearing(bearing) * 0.002f; });
    });
}

// `rise` has to be 0 where `out` is 0, or the brim would part from the crown. The inner edge
// starts 2 mm inside the wall to hide the join.
void brim(Sculptor& s, float width, const std::function<float(float bearing, float out)>& rise) {
    s.Cloth(24, 3, [&](float u, float v) {
        const float bearing = 360 * u - 180, out = 1 - v;
        return onCrown(bearing, 0, -0.002f) + Bearing(bearing) * width * out + kUp * rise(bearing, out);
    });
}

void peak(Sculptor& s, float facing, float length, float curve, float tilt) {
    const auto shape = [&](float u, float v) {
        // Along the outer edge `out` is 1 in the middle and 0 at both ends, so the corners run
        // into the rim 58 degrees either side of `facing`.
        const float across = 2 * u - 1, out = (1 - v) * std::sqrt(1 - std::pow(std::abs(across), 3.5f));
        return onCrown(facing + across * 58, 0.01f) + Bearing(facing) * length * out * (1 + 0.3f * across * across) +
               kUp * out * (tilt - curve * across * across);
    };
    s.Cloth(12, 2, shape);
    s.Near([&] { s.Sweep(4, 12, [&](float t) { return Vec4(shape(t, 0), 0.0025f); }); });
}

// The index is unchecked, so `type` must stay below kHatTypes, and a new type needs an angle here.
float facingOf(int type) {
    return std::array{0.f, 180.f, 50.f}[type];
}

void badge(Sculptor& s, Vec3 at, float facing, Color rim, Color heart) {
    s.Near([&] {
        s.At(at, Yaw(-facing) * Euler(-32, 0, 0), [&] {
            s.Ink(kTrim, rim);
            s.Ball(kZero, {0.021f, 0.016f, 0.004f}, 10);
            s.Ink(kTrim, heart);
            s.Polygon(
                {{0.011f, 0.007f, 0.0045f}, {0, 0.001f, 0.0045f}, {-0.011f, 0.007f, 0.0045f}, {0, -0.01f, 0.0045f}});
        });
    });
}

void ballCap(Sculptor& s, int type) {
    const float facing = facingOf(type);
    s.Retouch(
        [&] { crown(s, 24, [](float bearing, float v) { return onCrown(bearing, v, 0.005f * std::sin(kPi * v)); }); },
        [](Vertex& vertex) {
            // 24 must match the crown's column count. Every fourth column is darkened, giving six
            // seams: u = 1/3 rounds to column 8, which is one.
            const bool isSeam = RoundToInt(vertex.uv.x * 24) % 4 == 0;
            if (isSeam) vertex.color = vertex.color.Shaded(0.9f);
        });
    peak(s, facing, 0.068f, 0.011f, 0.001f);
    s.Near([&] { s.Ball(onCrown(0, 1), {0.008f, 0.005f, 0.008f}, 6); });
    badge(s, onCrown(facing, 0.24f, 0.004f), facing, Color::Hex(0x1c2a52), kIvory);
}

void snapback(Sculptor& s, int type) {
    const float facing = facingOf(type);
    // Halfway up, the front swells by 19 mm and the back by 4. The panel and badge reuse this
    // shape, so they ride on the crown whichever way it faces.
    const auto shape = [&](float bearing, float v) {
        const float ahead = std::max(0.f, std::cos(Radians(bearing - facing)));
        return onCrown(bearing, v, (0.004f + 0.015f * ahead) * std::sin(kPi * v));
    };
    crown(s, 24, shape);
    s.Near([&] {
        s.Ink(kTrim, kIvory);
        s.Sheet(8, 3, [&](float u, float v) { return shape(facing + 90 * u - 45, v / 2) + Bearing(facing) * 0.002f; });
    });
    badge(s, shape(facing, 0.24f) + Bearing(facing) * 0.002f, facing, Color::Hex(0xf0603c), kIvory);
    s.Ink(kTrim, kCharcoal);
    peak(s, facing, 0.068f, -0.006f, 0.012f);
}

void knit(Sculptor& s, Vec3 slouch) {
    // Twenty ribs on 40 columns alternate crest and trough: 1.1 mm at bearing 0, -1.1 mm at
    // bearing 9. With 20 columns each would land on a crest and the ribs would vanish.
    const auto rib = [](float bearing) { return 0.0011f * std::cos(Radians(bearing * 20)); };
    crown(s, 40, [&](float bearing, float v) {
        return onCrown(bearing, v, rib(bearing) * (1 - v)) + slouch * SmoothStep(0.2f, 1, v);
    });
    s.Near([&] {
        s.color = kWhite.Shaded(0.9f);
        s.Wrap(40, 3, [&](float bearing, float v) {
            // The cuff leaves the crown just below the rim, stands 7 mm out and returns to it at
            // 0.3.
            const float lift = Through({0.f, 0.007f, 0.007f, 0.f}, v) + rib(bearing);
            return onCrown(bearing, Through({-0.02f, 0.f, 0.27f, 0.3f}, v), lift);
        });
    });
}

void beanie(Sculptor& s, int type) {
    const Vec3 slouch = type == 1 ? Vec3(0, 0.016f, -0.05f) : Vec3(0, 0.014f, -0.005f);
    knit(s, slouch);
    badge(s, onCrown(24, 0.14f, 0.006f), 24, Color::Hex(0xb9824a), kCharcoal);
    s.Ink(kTrim, kIvory);
    if (type == 2) s.Ball(onCrown(0, 1, 0.02f) + slouch, Vec3(0.028f));
}

void bucket(Sculptor& s, int) {
    crown(s, 24, [](float bearing, float v) { return blocked(bearing, v, 0.02f); });
    brim(s, 0.042f, [](float bearing, float out) { return out * (-0.026f + 0.003f * std::cos(Radians(bearing * 6))); });
    hatband(s, kIvory, 0.02f);
}

void helmet(Sculptor& s, int) {
    constexpr float kShell = 0.011f;
    crown(s, 24, [](float bearing, float v) { return onCrown(bearing, v, kShell); });
    s.Ink(kTrim, kCharcoal);
    s.Near([&] {
        s.Sweep(4, 24, [](float t) { return Vec4(onCrown(360 * t, 0, kShell - 0.002f), 0.0045f); });
        s.BothSides([&] {
            for (const Vec2& vent : {Vec2(24, 0.42f), Vec2(60, 0.68f), Vec2(130, 0.66f), Vec2(158, 0.38f)}) {
                const Vec3 at = onCrown(vent.x, vent.y, kShell - 0.001f);
                // Both points share a bearing and a drop, so their difference is the outward
                // direction there, and the vent's thin axis lies along it.
                s.At(at, LookRotation(onCrown(vent.x, vent.y, 1) - at), [&] {
                    s.Ball(kZero, {0.006f, 0.015f, 0.003f}, 6);
                });
            }
            s.Sweep(4, 8, [](float t) {
                const float y = Lerp(1.695f, kChin + 0.001f, std::sin(t * kPi / 2));
                // The last power of t carries the strap's end about 6 mm past the middle, so the
                // mirrored halves overlap under the chin.
                return Vec4(Point(-78, y) + Vec3(0.003f - 0.02f * t * t * t * t, -0.004f * t, 0), 0.0035f);
            });
        });
    });
}

Vec3 dented(float bearing, float v, float height) {
    Vec3 point = blocked(bearing, v, height);
    // The crease is 13 mm deep at the top, so the fedora's middle stands 34 - 13 = 21 mm above the
    // bare head. Both dents begin above v = 1/6, which lets hatband follow the undented shape.
    point.y -= 0.013f * Bump(point.x, 0.03f) * SmoothStep(0.55f, 0.85f, v);
    point.x *= 1 - 0.16f * Bump(bearing, 60) * SmoothStep(0.25f, 0.6f, v);
    return point;
}

void fedora(Sculptor& s, int) {
    crown(s, 24, [](float bearing, float v) { return dented(bearing, v, 0.034f); });
    brim(s, 0.04f, [](float bearing, float out) { return out * out * (0.008f - 0.016f * std::cos(Radians(bearing))); });
    hatband(s, kCharcoal, 0.034f);
}

void flatCap(Sculptor& s, int) {
    crown(s, 24, [](float bearing, float v) {
        // The swell is greatest one row above the rim, where the front moves 12 + 36 = 48 mm ahead
        // and hangs over most of the 44 mm peak.
        const float swell = Through({0.f, 1.f, 0.8f, 0.45f, 0.2f, 0.05f, 0.f}, v);
        return onCrown(bearing, v) + (Bearing(bearing) * 0.012f + kForward * 0.036f * Bump(bearing, 55)) * swell;
    });
    peak(s, 0, 0.044f, 0.008f, -0.004f);
}

void rancher(Sculptor& s, int) {
    crown(s, 24, [](float bearing, float v) { return dented(bearing, v, 0.044f); });
    // Doubling the bearing treats front and back alike: both dip 12 mm while the sides roll up 48.
    brim(s, 0.078f,
         [](float bearing, float out) { return out * out * (0.018f - 0.03f * std::cos(Radians(bearing * 2))); });
    hatband(s, Color::Hex(0x6a4024), 0.044f);
}

void catEars(Sculptor& s, int) {
    knit(s, kUp * 0.004f);
    s.BothSides([&] {
        // Sinking the ear 8 mm hides its base in the knit.
        s.Within(Compose(onCrown(-82, 0.56f, -0.008f), Euler(0, 8, -26), {1, 1, 0.5f}), [&] {
            s.Sweep(8, 3, {{0, 0, 0, 0.036f}, {0, 0.036f, 0, 0.023f}, {0, 0.066f, 0, 0}});
            s.Ink(kTrim, Color::Hex(0xff9ab0));
            s.Sweep(6, 2, {{0, 0.004f, 0.02f, 0.023f}, {0, 0.03f, 0.016f, 0.015f}, {0, 0.054f, 0.009f, 0}});
        });
    });
}

void headphones(Sculptor& s, int) {
    // Doubling z widens the band without shifting it, since at bearings of 90 and -90 it lies
    // almost at z = 0.
    s.Within(Compose(kZero, kNoRotation, {1, 1, 2}), [&] {
        s.Sweep(6, 16, [](float t) {
            // The ends drop to 105 degrees, inside the cups; t = 0.5 is the crown, where the
            // change of bearing leaves no jump.
            const float drop = 105 * std::abs(2 * t - 1);
            return Vec4(Over(t < 0.5f ? 90 : -90, drop, 0.024f), 0.007f);
        });
    });
    s.BothSides([&] {
        s.Ball({0.11f, 1.637f, -0.005f}, {0.018f, 0.038f, 0.032f}, 12);
        s.Ink(kTrim, kCharcoal);
        s.Pillow({0.092f, 1.637f, -0.005f}, {0.016f, 0.041f, 0.035f}, 0.75f);
        s.Ink(kTrim, kIvory);
        s.Near([&] { s.Ball({0.125f, 1.637f, -0.005f}, {0.005f, 0.015f, 0.015f}); });
    });
}

// The order is the `hat` index. Only ballCap, snapback and beanie read the type; the others take
// it to share one signature.
constexpr std::array kHats{ballCap, snapback, beanie, bucket, helmet, fedora, flatCap, rancher, catEars, headphones};

}  // namespace

void SculptHat(Sculptor& s, int hat, int type) {
    kHats.at(hat)(s, type);
}

}  // namespace velmora
