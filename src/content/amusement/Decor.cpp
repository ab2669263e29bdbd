/*
 * Builds the amusement park's paths, plazas, props, hedges and bunting, with colours set on the
 * mesh builder as each part is added. Ground shapes are worked out as (x, z) points and lifted to
 * a height by one helper, with their corners in clockwise order seen from above so that they face
 * up. Paths, plazas, hedges and bunting are shaped by the points they are given, while the props
 * have fixed dimensions, and some take a colour number. No state is shared between the functions:
 * each fills a builder of its own and returns what it builds.
 */
#include "content/amusement/Decor.h"

#include <array>
#include <cmath>

#include "content/amusement/Paint.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/park/Patterns.h"

namespace velmora {
namespace {

using paint::kWhiteish;
constexpr Color kIron = Color::Hex(0x2f3a46);
constexpr Color kWood = Color::Hex(0xb9784a);
constexpr Color kSoil = Color::Hex(0x6b4a33);
constexpr Color kLeaf = Color::Hex(0x3f8f3a);
// The four colours that the stalls, flags and pennants come in.
constexpr std::array kFestive{paint::kRed, paint::kBlue, paint::kGold, paint::kTeal};
// Shared by the flower beds and the balloons, which step through it by index and wrap at its end.
constexpr std::array kBlooms{Color::Hex(0xff5d8f), Color::Hex(0xffd23f), kWhiteish, Color::Hex(0xa56cf0),
                             paint::kOrange};

// The y of a ground point is the world's z; the height goes in between.
Vec3 flat(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// Left as seen from above with x to the right and z up the page: a line running along +z (0, 1)
// gives (-1, 0), towards -x.
Vec2 leftOf(Vec2 along) {
    return {-along.y, along.x};
}

// A flat band from a to b, `from` to `to` metres to the left of the line, face up.
void strip(MeshBuilder& mesh, Vec2 a, Vec2 b, Vec2 leftA, Vec2 leftB, float from, float to) {
    // leftA and leftB may be longer than 1, because PathMesh stretches them at bends; `from` and
    // `to` are then still true distances from the line, measured square to it. `from` has to be
    // the smaller of the two, or the band would face down.
    const Vec3 al = flat(a + leftA * to, kPathLevel), ar = flat(a + leftA * from, kPathLevel);
    const Vec3 bl = flat(b + leftB * to, kPathLevel), br = flat(b + leftB * from, kPathLevel);
    mesh.Polygon({bl, br, ar, al});
}

// A triangle seen from both sides.
void pennant(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
    mesh.Polygon({a, b, c});
    mesh.Polygon({c, b, a});
}

}  // namespace

// ---- Paths ----

MeshPtr PathMesh(std::span<const std::vector<Vec2>> lines, float width) {
    MeshBuilder mesh(Mapping::Metres);
    constexpr float kKerb = 0.35f;
    const float half = width / 2;
    for (const std::vector<Vec2>& line : lines) {
        // Each line needs at least two points, for the first direction is taken from line[1] and
        // the round ends use n - 1.
        const std::size_t n = line.size();
        // Each point's sideways direction halves the turn, so that the pieces meet.
        std::vector<Vec2> left(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The first point has no piece before it and the last none after it, so each uses its
            // one neighbouring piece for both directions and the path ends square.
            const Vec2 in = i > 0 ? Normalized(line[i] - line[i - 1]) : Normalized(line[1] - line[0]);
            const Vec2 out = i + 1 < n ? Normalized(line[i + 1] - line[i]) : in;
            const Vec2 bisector = Normalized(leftOf(in) + leftOf(out));
            // A mitre: the sideways step grows by one over the cosine of half the turn, which
            // keeps the width constant through a bend. A right angle gives a cosine of 0.707 and a
            // step of 1.41. The floor of 0.5 caps the step at 2, reached at a turn of 120 degrees,
            // so that a hairpin does not throw out a long spike.
            left[i] = bisector / std::max(glm::dot(bisector, leftOf(out)), 0.5f);
        }
        for (std::size_t i = 1; i < n; ++i) {
            mesh.color = kWhite;
            // The paving stops where the kerbs start, so nothing overlaps at this one height. For
            // a path 4 m wide, the paving runs from -1.65 to 1.65 and each kerb fills the
            // remaining 0.35 m.
            strip(mesh, line[i - 1], line[i], left[i - 1], left[i], -half + kKerb, half - kKerb);
            mesh.color = Color::Hex(0xd9d2c4);
            strip(mesh, line[i - 1], line[i], left[i - 1], left[i], half - kKerb, half);
            strip(mesh, line[i - 1], line[i], left[i - 1], left[i], -half, -half + kKerb);
        }
        // A round end at each end, so that a path runs into a plaza or a deck without a square corner.
        for (const std::size_t end : {std::size_t{0}, n - 1}) {
            std::vector<Vec3> disc;
            for (int k = 0; k < 12; ++k) {
                // The angle runs backwards to put the corners in clockwise order, which makes the
                // disc face up.
                const float a = -2 * kPi * static_cast<float>(k) / 12;
                // 2 mm under the path, so that the half of the disc beneath the paving does not
                // flicker through it. At 0.018 m it still clears the lawns, which lie at 0.015 m.
                disc.push_back(flat(line[end] + Vec2(std::cos(a), std::sin(a)) * half, kPathLevel - 0.002f));
            }
            mesh.color = Color::Hex(0xd9d2c4);
            mesh.Polygon(disc);
        }
    }
    return mesh.Build();
}

// The radii run inwards and each neighbouring pair bounds one band, so five radii need four
// colours. A radius of 10 gives 10, 9.4, 4.5, 4 and 0. The order only holds for a radius above
// about 1.1 m; under that, the second value drops below the third and a band turns over.
MeshPtr PlazaMesh(Vec2 centre, float radius) {
    MeshBuilder mesh(Mapping::Metres);
    constexpr int kSegments = 40;
    // Rings of a lighter and a darker stone, and a rose in the middle.
    const std::array rings{radius, radius - 0.6f, radius * 0.45f, radius * 0.4f, 0.f};
    const std::array colours{Color::Hex(0xd9d2c4), kWhite, Color::Hex(0xf3d7b0), kWhite};
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        mesh.color = colours[r];
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kSegments;
            const float b = 2 * kPi * static_cast<float>(i + 1) / kSegments;
            const Vec2 da(std::cos(a), std::sin(a)), db(std::cos(b), std::sin(b));
            const float outer = rings[r], inner = rings[r + 1];
            // Each band lies 1 mm above the one outside it, from 0.020 m at the edge to 0.023 m in
            // the middle.
            const float h = kPathLevel + 0.001f * static_cast<float>(r);
            if (inner > 0) {
                mesh.Polygon({flat(centre + da * outer, h), flat(centre + da * inner, h), flat(centre + db * inner, h),
                              flat(centre + db * outer, h)});
            } else {
                // At the centre the two inner corners would fall on the same point, so the
                // innermost band is made of triangles.
                mesh.Polygon({flat(centre + da * outer, h), flat(centre, h), flat(centre + db * outer, h)});
            }
        }
    }
    return mesh.Build();
}

// Two scales of noise are combined: broad patches choose between two greens, and a fine speckle
// then darkens or lightens the result. The painting is handed to the texture as a function and is
// not run here.
MaterialPtr MeadowFinish() {
    const auto paint = [] {
        return ShadeImage(512, 512, [](Vec2 uv) {
            const float patch = FractalNoise(uv, {6, 6}, 3, 21);
            const float speckle = FractalNoise(uv, {48, 48}, 2, 22);
            const Color base = Lerp(Color::Hex(0x5a9f3f), Color::Hex(0x77b24a), patch);
            return Lerp(base.Shaded(0.88f), base.Shaded(1.08f), speckle);
        });
    };
    return MakeMaterial(
        {.name = "meadow", .texture = std::make_shared<Texture>("meadow", paint), .textureScale = Vec2(1 / 24.f)});
}

// ---- Props ----

MeshPtr ParkBench() {
    // The back is at -z, so a sitter looks towards +z. The side frames end at 0.42 m, just under
    // the seat slats, whose undersides are at 0.425 m; the uprights start at 0.41 m and carry the
    // back.
    MeshBuilder mesh;
    mesh.color = kWood;
    for (int slat = 0; slat < 3; ++slat)
        mesh.Box({0, 0.45f, -0.18f + 0.15f * static_cast<float>(slat)}, {1.8f, 0.05f, 0.12f});
    for (int slat = 0; slat < 2; ++slat)
        mesh.Box({0, 0.65f + 0.16f * static_cast<float>(slat), -0.3f}, {1.8f, 0.11f, 0.04f});
    mesh.color = kIron;
    for (const float x : {-0.75f, 0.75f}) {
        mesh.Box({x, 0.21f, -0.02f}, {0.06f, 0.42f, 0.5f});
        mesh.Box({x, 0.62f, -0.32f}, {0.06f, 0.42f, 0.05f});
    }
    return mesh.Build();
}

MeshPtr FlowerBed() {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0xc9b89a);
    // Lathe profiles are pairs of radius and height, turned round the vertical axis; this one
    // climbs the outside and then leans in over the edge.
    const Vec2 rim[] = {{0.8f, 0}, {0.8f, 0.28f}, {0.68f, 0.3f}};
    mesh.Lathe(rim, 14);
    mesh.color = kSoil;
    const Vec2 soil[] = {{0.68f, 0.26f}, {0, 0.3f}};
    mesh.Lathe(soil, 14);
    // A low mound of leaves, and blooms dotted over it: few faces, for there are many beds.
    mesh.color = kLeaf;
    const Vec2 leaves[] = {{0.66f, 0.3f}, {0.5f, 0.46f}, {0, 0.52f}};
    mesh.Lathe(leaves, 8);
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 10;
        // Odd blooms stand on an outer ring and even ones on an inner ring, and the height below
        // falls with the radius: 0.445 m inside, 0.385 m outside. With ten blooms and five
        // colours, each colour comes twice, on opposite sides and once in each ring.
        const float r = i % 2 ? 0.46f : 0.22f;
        mesh.color = kBlooms[static_cast<std::size_t>(i) % kBlooms.size()];
        mesh.Box({std::sin(a) * r, 0.5f - r * 0.25f, std::cos(a) * r}, Vec3(0.13f));
    }
    return mesh.Build();
}

MeshPtr FenceSection() {
    MeshBuilder mesh;
    mesh.color = kWhiteish;
    mesh.Box({0.05f, 0.5f, 0}, {0.1f, 1.0f, 0.1f});  // the post; the next section brings the other
    for (const float y : {0.3f, 0.7f}) mesh.Box({kFenceSpan / 2, y, 0}, {kFenceSpan, 0.07f, 0.04f});
    // Nine pickets, 0.4 m apart, from x = 0.4 to 3.6. Both ends are left free, since a post stands
    // at x = 0 of each section.
    for (int i = 1; i < 10; ++i) {
        const float x = kFenceSpan * static_cast<float>(i) / 10;
        mesh.Box({x, 0.42f, 0.03f}, {0.09f, 0.84f, 0.025f});
    }
    return mesh.Build();
}

MeshPtr FoodStall(int colour) {
    // Any number wraps round the four colours: 5 gives the same blue as 1.
    const Color paint = kFestive[static_cast<std::size_t>(colour) % kFestive.size()];
    MeshBuilder mesh;
    constexpr float w = kStallWidth, d = kStallDepth;
    mesh.color = kWhiteish;
    mesh.Box({0, 0.5f, 0}, {w, 1.0f, d});  // the counter and the room behind it
    mesh.color = paint;
    mesh.Box({0, 0.55f, d / 2 + 0.01f}, {w, 0.35f, 0.02f});  // a band across the front
    mesh.color = Color::Hex(0xd9c9a8);
    // Set forward of the room's middle, so that it juts 0.1 m out over the front for serving.
    mesh.Box({0, 1.03f, 0.3f}, {w + 0.1f, 0.06f, d - 0.4f});  // the counter's top
    mesh.color = kWhiteish;
    mesh.Box({0, 1.6f, -d / 2 + 0.05f}, {w, 1.2f, 0.1f});  // the back wall
    for (const float x : {-w / 2 + 0.06f, w / 2 - 0.06f})
        for (const float z : {-d / 2 + 0.06f, d / 2 - 0.06f}) mesh.Cylinder({x, 1, z}, {x, 2.3f, z}, 0.05f, 6);
    // The awning: stripes falling forwards, and a scalloped edge.
    constexpr int kStripes = 8;
    for (int i = 0; i < kStripes; ++i) {
        const float x0 = -w / 2 - 0.1f + (w + 0.2f) * static_cast<float>(i) / kStripes;
        const float x1 = -w / 2 - 0.1f + (w + 0.2f) * static_cast<float>(i + 1) / kStripes;
        mesh.color = i % 2 ? kWhiteish : paint;
        mesh.Polygon({{x0, 2.6f, -d / 2}, {x1, 2.6f, -d / 2}, {x1, 2.2f, d / 2 + 0.4f}, {x0, 2.2f, d / 2 + 0.4f}});
        // The same stripe in reverse order, so that the awning is also seen from below by someone
        // at the counter.
        mesh.Polygon({{x0, 2.2f, d / 2 + 0.4f}, {x1, 2.2f, d / 2 + 0.4f}, {x1, 2.6f, -d / 2}, {x0, 2.6f, -d / 2}});
        pennant(mesh, {x0, 2.2f, d / 2 + 0.4f}, {(x0 + x1) / 2, 1.98f, d / 2 + 0.42f}, {x1, 2.2f, d / 2 + 0.4f});
    }
    // A sign on the roof: a round ice cream, a drink or a star, by colour.
    mesh.color = paint;
    mesh.Box({0, 2.95f, -d / 2 + 0.1f}, {1.4f, 0.6f, 0.08f});
    mesh.color = kWhiteish;
    // Flattened to a disc whose front half stands out of the board. The disc is the same for every
    // colour number; only the board behind it changes.
    mesh.Ellipsoid({0, 2.95f, -d / 2 + 0.16f}, {0.22f, 0.22f, 0.04f}, 8);
    return mesh.Build();
}

MeshPtr FlagPole(int colour) {
    const Color paint = kFestive[static_cast<std::size_t>(colour) % kFestive.size()];
    MeshBuilder mesh;
    mesh.color = kWhiteish;
    mesh.Cylinder({0, 0, 0}, {0, 7, 0}, 0.06f, 6);
    mesh.Ellipsoid({0, 7.05f, 0}, Vec3(0.1f), 6);
    mesh.color = paint;
    // A swallow-tailed pennant, with a slight wave.
    pennant(mesh, {0, 6.9f, 0}, {1.2f, 6.55f, 0.12f}, {0, 6.2f, 0});
    // The two tails share the edge from x = 1.2 to the notch at x = 1.6 and reach out to 2.2. The
    // changing z of the corners is what makes the wave.
    pennant(mesh, {1.2f, 6.55f, 0.12f}, {2.2f, 6.85f, -0.05f}, {1.6f, 6.5f, 0.1f});
    pennant(mesh, {1.2f, 6.55f, 0.12f}, {1.6f, 6.5f, 0.1f}, {2.2f, 6.2f, -0.05f});
    return mesh.Build();
}

MeshPtr Balloons() {
    MeshBuilder mesh;
    constexpr std::array<Vec3, 5> kAt{Vec3{0, 3.2f, 0}, Vec3{0.45f, 3.0f, 0.1f}, Vec3{-0.4f, 3.05f, -0.15f},
                                      Vec3{0.15f, 3.6f, -0.2f}, Vec3{-0.2f, 3.55f, 0.3f}};
    for (std::size_t i = 0; i < kAt.size(); ++i) {
        mesh.color = Color::Hex(0xe9e9e9);
        // The strings meet 1 m above the origin. Each ends 0.32 m below its balloon's centre,
        // which is the balloon's half height, so it touches the underside.
        mesh.Cylinder({0, 1.0f, 0}, kAt[i] - kUp * 0.32f, 0.008f, 3);
        mesh.color = kBlooms[i % kBlooms.size()];
        mesh.Ellipsoid(kAt[i], {0.26f, 0.32f, 0.26f}, 8);
    }
    return mesh.Build();
}

MeshPtr Hedge(std::span<const Vec2> outline) {
    MeshBuilder mesh;
    constexpr float kHeight = 1.7f, kThick = 1.4f;
    const std::size_t n = outline.size();
    // One block for each piece of the line. The line is left open, so a closed hedge has to repeat
    // its first point, and fewer than two points give an empty mesh.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec2 a = outline[i], b = outline[i + 1];
        const Vec2 middle = (a + b) / 2.f;
        // Each block is 0.42 m longer at either end, so that neighbours run into each other and a
        // bend shows no notch.
        const float length = glm::length(b - a) + kThick * 0.6f;
        const float yaw = Degrees(std::atan2(b.x - a.x, b.y - a.y));
        // Clipped unevenly, a little darker low down.
        const float swell =
            0.85f + 0.3f * SmoothNoise({static_cast<float>(i) / static_cast<float>(n), 0.5f}, {23, 1}, 31);
        // The unevenness is per block: a noise value of 0.5 gives the plain 1.7 m, and the block
        // and its lighter cap move up or down together. The cap's centre is half its own height
        // above the block, so it sits exactly on top.
        mesh.Within(Compose(flat(middle, 0), Yaw(yaw)), [&] {
            mesh.color = Color::Hex(0x3c7f35);
            mesh.Box({0, kHeight * swell / 2, 0}, {kThick, kHeight * swell, length});
            mesh.color = Color::Hex(0x4f9a43);
            mesh.Box({0, kHeight * swell + 0.15f, 0}, {kThick * 0.85f, 0.3f, length * 0.98f});
        });
    }
    return mesh.Build();
}

MeshPtr Bunting(std::span<const std::pair<Vec3, Vec3>> strings) {
    MeshBuilder mesh;
    for (const auto& string : strings) {
        const Vec3 from = string.first, to = string.second;  // named, for the lambda below
        const float length = Distance(from, to);
        // About one flag to every 0.7 m, and at least two: a string of 10 m gets 14.
        const int flags = std::max(2, static_cast<int>(length / 0.7f));
        // Flags hang 1 cm to one side of the cord. The direction comes from a cross product with
        // up, so a string must not hang straight down.
        const Vec3 side = Normalized(Cross(kUp, to - from)) * 0.01f;
        // The sag is zero at both ends, so the cord meets its two points, and greatest in the
        // middle: 0.6 m on a string of 10 m. The cord and the flags both use this curve, which
        // keeps them together.
        const auto at = [&](float t) { return Lerp(from, to, t) + kDown * (std::sin(kPi * t) * length * 0.06f); };
        mesh.color = Color::Hex(0xe9e9e9);
        std::vector<Vec3> cord;
        for (int i = 0; i <= 12; ++i) cord.push_back(at(static_cast<float>(i) / 12));
        mesh.Tube(cord, 0.012f, 3);
        for (int i = 0; i < flags; ++i) {
            // A flag takes the middle 80 per cent of its share of the string, which leaves gaps
            // between neighbours.
            const float t0 = (static_cast<float>(i) + 0.1f) / static_cast<float>(flags);
            const float t1 = (static_cast<float>(i) + 0.9f) / static_cast<float>(flags);
            const Vec3 a = at(t0), b = at(t1);
            mesh.color = kFestive[static_cast<std::size_t>(i) % kFestive.size()];
            pennant(mesh, a + side, (a + b) / 2.f + kDown * 0.45f + side, b + side);
        }
    }
    return mesh.Build();
}

}  // namespace velmora
