/*
 * Paints the ad board's posters from a table and registers them as textures, with one material for
 * the boards. Each table row pairs its words and colours with an emblem function; paint lays down
 * the background, calls that function, then adds the words. Emblems are painted back to front, and
 * y grows downwards.
 */
#include "content/park/Posters.h"

#include "content/kit/Painter.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace velmora {
namespace {

// A poster is twice as wide as it is high, so y runs to 0.5. Its emblem stands here, with the words beside it.
constexpr Vec2 kEmblem(0.2f, 0.25f);

void deck(Painter& p, Color ink, Color accent) {
    p.Within(kEmblem, -35, {1, 1}, [&] {
        // The wheels go first and reach 0.07 either side of the middle; the board painted over
        // them reaches 0.05, so just their ends stick out.
        for (const float x : {-0.095f, 0.095f}) p.Ink(accent).Rectangle({x - 0.018f, -0.07f}, {0.036f, 0.14f}, 0.012f);
        p.Ink(ink).Rectangle({-0.18f, -0.05f}, {0.36f, 0.1f}, 0.05f);
        p.Ink(accent).Polygon({{-0.05f, -0.03f}, {0.06f, 0}, {-0.05f, 0.03f}, {-0.025f, 0}});
    });
}

void wheel(Painter& p, Color ink, Color accent) {
    // Each smaller shape covers the middle of the one before, so the order from large to small has
    // to stay.
    p.Ink(ink)
        .Disc(kEmblem, 0.15f)
        .Ink(accent)
        .Ring(kEmblem, 0.1f, 0.02f)
        .Disc(kEmblem, 0.05f)
        .Ink(ink)
        .Disc(kEmblem, 0.02f);
}

void can(Painter& p, Color ink, Color accent) {
    p.Within(kEmblem, 14, {1, 1}, [&] {
        p.Ink(ink).Rectangle({-0.085f, -0.16f}, {0.17f, 0.32f}, 0.03f);
        p.Ink(accent).Polygon({{0.03f, -0.11f},
                               {-0.05f, 0.015f},
                               {-0.005f, 0.015f},
                               {-0.03f, 0.11f},
                               {0.05f, -0.025f},
                               {0.005f, -0.025f}});
    });
}

void shoe(Painter& p, Color ink, Color accent) {
    p.Within(kEmblem, -12, {1, 1}, [&] {
        const std::initializer_list<Vec2> upper{{-0.14f, 0.04f}, {-0.135f, -0.07f}, {-0.08f, -0.05f}, {-0.03f, -0.08f},
                                                {0.05f, -0.01f}, {0.13f, 0.01f},    {0.145f, 0.04f}};
        // The line over the polygon's own points thickens the shape and softens its corners. Its
        // lower edge, at 0.04, is where the sole begins.
        p.Ink(accent).Polygon(upper).Line(upper, 0.025f);
        p.Ink(ink).Rectangle({-0.16f, 0.04f}, {0.325f, 0.04f}, 0.018f);
        // Three laces in the sole's ink, each 0.025 further forward and 0.02 lower, to follow the
        // slope of the shoe.
        for (const float t : {0.f, 0.025f, 0.05f})
            p.Line({{-0.015f + t, -0.06f + 0.8f * t}, {-0.035f + t, -0.035f + 0.8f * t}}, 0.009f);
    });
}

void sunset(Painter& p, Color ink, Color accent) {
    p.Ink(accent).Disc(kEmblem - Vec2(0, 0.02f), 0.12f);
    for (const float y : {0.29f, 0.335f, 0.38f}) {
        std::vector<Vec2> wave;
        // Thirty steps of 0.63 radians make 18.9, very nearly three full waves, while x runs from
        // 0.05 to 0.35. The upper two waves cross the sun, whose lowest point is at 0.35.
        for (int i = 0; i <= 30; ++i)
            wave.emplace_back(0.05f + 0.01f * static_cast<float>(i),
                              y + 0.011f * std::sin(static_cast<float>(i) * 0.63f));
        p.Ink(ink).Line(wave, 0.024f);
    }
}

// A row's place in the table is its number in the texture path, so reordering rows changes which
// poster a path gives. A row left out would still compile, but with a null emblem that paint would
// call.
struct Poster {
    const char* name;
    const char* slogan;
    void (*emblem)(Painter&, Color ink, Color accent);
    std::uint32_t from, to, accent;
};

// clang-format off
constexpr Poster kPosters[kPosterCount] = {
    {"ORBLO",     "Wheels that keep going", wheel,  0xf2542d, 0xc81d5a, 0xffc93c},
    {"ZESTRIK",   "Lime. Fizz. Lift-off.",  can,    0x12a85c, 0x0a6a6c, 0xb6e62e},
    {"KESTAVO",   "Shoes for the landing",  shoe,   0x3b2f8f, 0x14183f, 0xff6fb1},
    {"PORT ALUN", "Skate by the sea",       sunset, 0x2aa4e8, 0x1552b0, 0xffb23c},
    {"VELMORA",   "Build it. Ride it.",     deck,   0x0d2a55, 0x03081c, 0x22d6ee},
};
// clang-format on

Image paint(const Poster& poster) {
    const Color accent = Color::Hex(poster.accent);
    Painter p(512, 256);
    p.LinearInk({0, 0}, Color::Hex(poster.from), {1, 0.5f}, Color::Hex(poster.to)).Flood();
    // The discs overlap, so the glow steps up towards the emblem: one layer is 7% white, and three
    // together come to about 20%.
    p.Ink(kWhite.WithAlpha(0.07f)).Disc(kEmblem, 0.23f).Disc(kEmblem, 0.33f).Disc(kEmblem, 0.46f);
    poster.emblem(p, kWhite, accent);
    p.Ink(kWhite).Text(poster.name, {0.68f, 0.205f}, 0.125f, Lettering::HeavyItalic, 0.54f);
    p.Ink(accent).Text(poster.slogan, {0.68f, 0.325f}, 0.046f, Lettering::Bold, 0.54f);
    return p.Finish();
}

}  // namespace

void RegisterPosters() {
    for (int i = 0; i < kPosterCount; ++i) {
        const std::string path = "Texture/ads/" + std::to_string(i);
        // Both lambdas copy what they need, because they can run long after the loop's variables
        // are gone.
        Resources::Add<const Texture>(path, [=] {
            return std::make_shared<Texture>(
                path, [i] { return paint(kPosters[i]); }, TextureOptions{TextureWrap::Clamp});
        });
    }
    // Not const, unlike the posters, so a change to this material shows on every board that shares
    // it. Its poster is looked up when the material is loaded, not here.
    Resources::Add<Material>("Material/adMat", [] {
        return MakeMaterial(
            {.name = "adMat", .texture = Resources::Load<const Texture>("Texture/ads/4"), .unlit = true});
    });
}

}  // namespace velmora
