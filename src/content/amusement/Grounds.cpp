/*
 * Makes the park's ground outlines, lawns and kart circuit, with the finishes for them. The
 * circuit starts as a few marks, which are smoothed once into a closed middle line; the asphalt,
 * kerbs, infield and outer lawn are all offset from that line, so moving a mark moves all of them
 * together. Offsets keep one point for each point of the line, and the bands between them pair
 * points by index. Faces point up only when corners run clockwise seen from above, which decides
 * the order of points throughout.
 */
#include "content/amusement/Grounds.h"

#include <algorithm>
#include <cmath>

#include "content/kit/MeshBuilder.h"
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/park/Patterns.h"

namespace velmora {
namespace {

// Above the ground and under the lawns at 0.015 m. The kerbs and the start line go 4 mm higher, at
// 0.012 m, which is still below the lawns.
constexpr float kTrackLevel = 0.008f;

Vec3 flat(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// Marks of the circuit (x, z), a long straight past the start and a twisty back half.
constexpr Vec2 kCircuitMarks[] = {{0, 66},  {30, 66},   {50, 72},   {58, 90},  {50, 108}, {30, 114}, {14, 102},
                                  {0, 110}, {-16, 122}, {-36, 116}, {-48, 98}, {-40, 74}, {-20, 66}};

// The curve passes through b at t = 0 and c at t = 1, while a and d only shape the slopes there.
// The slope at b is half of c - a, the same as the piece before ends with, so the pieces join
// without a kink. Halfway it gives (9b + 9c - a - d) / 16.
Vec2 catmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * b) + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (3.f * b - a - 3.f * c + d) * t3);
}

// The circuit's edge at `side` metres to the right of the middle line (negative: to the left).
std::vector<Vec2> edge(float side) {
    const std::vector<Vec2>& line = KartCircuit();
    std::vector<Vec2> out;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a point is taken across its two neighbours, wrapping at the ends since
        // the line is closed. With the start heading about +x, a side of 4 lands near (0, 62), to
        // the right.
        const Vec2 along = Normalized(line[(i + 1) % n] - line[(i + n - 1) % n]);
        out.push_back(line[i] + Vec2(along.y, -along.x) * side);
    }
    return out;
}

// A band between two edges, face up.
void band(MeshBuilder& mesh, const std::vector<Vec2>& left, const std::vector<Vec2>& right, float height) {
    // Row n wraps to point 0, which closes the loop. Both edges need the same number of points,
    // and `left` has to be the one further left along the direction of travel.
    const int n = std::ssize(left);
    mesh.Grid(1, n, [&](int column, int row) {
        const auto i = static_cast<std::size_t>(row % n);
        return GridPoint{flat(column == 0 ? left[i] : right[i], height)};
    });
}

}  // namespace

std::vector<Vec2> RoundedRectangle(Vec2 center, Vec2 size, float radius) {
    // A larger radius is cut to half the shorter side: a size of 10 by 4 with radius 3 uses 2, and
    // the short ends become half circles.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 inner = size / 2.f - Vec2(radius);
    std::vector<Vec2> outline;
    // Clockwise from above, with x to the right and z up the page: the top right corner first.
    const Vec2 corners[] = {{inner.x, inner.y}, {inner.x, -inner.y}, {-inner.x, -inner.y}, {-inner.x, inner.y}};
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k <= 6; ++k) {
            // Each corner sweeps a quarter turn downwards in angle, the first from 90 degrees to 0
            // and the next from 0 to -90, so the four arcs follow on clockwise. Seven points each
            // make 28.
            const float a = kPi / 2 * (1 - static_cast<float>(c)) - kPi / 2 * static_cast<float>(k) / 6;
            outline.push_back(center + corners[c] + Vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return outline;
}

std::vector<Vec2> Blob(Vec2 center, Vec2 radii, float wobble, unsigned seed) {
    std::vector<Vec2> outline;
    constexpr int kPoints = 36;
    for (int i = 0; i < kPoints; ++i) {
        const float turns = static_cast<float>(i) / kPoints;
        // A noise value of 0.5 leaves the ellipse as it is. The same factor scales both radii, so
        // a point moves straight in or out from the centre.
        const float r = 1 + wobble * (SmoothNoise({turns, 0.5f}, {5, 1}, seed) - 0.5f);
        outline.push_back(center + Vec2(std::sin(2 * kPi * turns) * radii.x, std::cos(2 * kPi * turns) * radii.y) * r);
    }
    return outline;
}

// The outline must be clockwise seen from above, or the lawn would face down.
MeshPtr LawnMesh(std::span<const Vec2> outline) {
    MeshBuilder mesh(Mapping::Metres);
    std::vector<Vec3> corners;
    for (const Vec2& point : outline) corners.push_back(flat(point, kLawnHeight));
    mesh.Polygon(corners);
    return mesh.Build();
}

// Mown in broad stripes, with a fine speckle so that it reads at any distance.
MaterialPtr GrassFinish() {
    const auto paint = [] {
        return ShadeImage(512, 512, [](Vec2 uv) {
            // Four stripes of each green across the image, 64 pixels wide each. The count is a
            // whole number, so the stripes carry on where the texture repeats.
            const bool isStripe = std::fmod(uv.x * 4, 1.f) < 0.5f;
            const float speckle = FractalNoise(uv, {32, 32}, 3, 5);
            const Color base = isStripe ? Color::Hex(0x5fae45) : Color::Hex(0x6dbd4f);
            return Lerp(base.Shaded(0.86f), base.Shaded(1.1f), speckle);
        });
    };
    return MakeMaterial(
        {.name = "grass", .texture = std::make_shared<Texture>("grass", paint), .textureScale = Vec2(1 / 16.f)});
}

MaterialPtr PavingFinish() {
    const auto paint = [] {
        return PaintPattern(Pattern::Bricks, Color::Hex(0xe3b58e), Color::Hex(0xcdbfae), 10, 512);
    };
    return MakeMaterial({.name = "paving", .texture = std::make_shared<Texture>("paving", paint)});
}

MaterialPtr AsphaltFinish() {
    const auto paint = [] {
        return PaintPattern(Pattern::Asphalt, Color::Hex(0x4a4d54), Color::Hex(0x5d6068), 8, 256);
    };
    return MakeMaterial(
        {.name = "circuit", .texture = std::make_shared<Texture>("circuit", paint), .textureScale = Vec2(1 / 8.f)});
}

const std::vector<Vec2>& KartCircuit() {
    // Worked out on the first call and kept, so the reference stays good and every caller gets the
    // same points.
    static const std::vector<Vec2> line = [] {
        constexpr int kPer = 16;
        const int marks = std::ssize(kCircuitMarks);
        // Adding the count first lets the index -1 reach the last mark.
        const auto mark = [&](int i) { return kCircuitMarks[(i + marks) % marks]; };
        std::vector<Vec2> points;
        // Thirteen marks with 16 steps each give 208 points. A step never reaches t = 1, because
        // that point is the next piece's first; so the loop has no doubled point, and users close
        // it themselves by wrapping the index.
        for (int i = 0; i < marks; ++i)
            for (int k = 0; k < kPer; ++k)
                points.push_back(
                    catmullRom(mark(i - 1), mark(i), mark(i + 1), mark(i + 2), static_cast<float>(k) / kPer));
        return points;
    }();
    return line;
}

MeshPtr KartTrack() {
    MeshBuilder mesh(Mapping::Metres);
    mesh.color = kWhite;
    band(mesh, edge(-kKartTrackWidth / 2), edge(kKartTrackWidth / 2), kTrackLevel);

    // Kerbs, red and white, on both edges, in the second slot, which is painted rather than asphalt.
    mesh.slot = 1;
    const std::vector<Vec2>& line = KartCircuit();
    const std::size_t n = line.size();
    for (const float side : {-1.f, 1.f}) {
        // Kerbs start 0.1 m inside the asphalt's edge, so no gap shows between them, and end 0.6 m
        // outside it, where the lawns begin.
        const std::vector<Vec2> inner = edge(side * (kKartTrackWidth / 2 - 0.1f));
        const std::vector<Vec2> outer = edge(side * (kKartTrackWidth / 2 + 0.6f));
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            // The number of points is even, so the colours still alternate where the loop closes.
            mesh.color = i % 2 ? Color::Hex(0xe8412f) : Color::Hex(0xf6f3ea);
            const Vec3 a = flat(inner[i], kTrackLevel + 0.004f), b = flat(inner[j], kTrackLevel + 0.004f);
            const Vec3 c = flat(outer[j], kTrackLevel + 0.004f), d = flat(outer[i], kTrackLevel + 0.004f);
            // On the right the inner edge is to the left of the outer one, and on the left it is
            // the other way round, so the corner order is swapped to face up on both sides.
            if (side > 0) {
                mesh.Polygon({a, b, c, d});
            } else {
                mesh.Polygon({a, d, c, b});
            }
        }
    }
    // The start line: a chequered band across the first point.
    const Vec2 start = line[0];
    // Still in the second slot. The cells are 1 m across the track and 0.8 m along it; the eight
    // cells match the 8 m width, and the band lies square only because the circuit starts off
    // along +x.
    for (int row = 0; row < 2; ++row) {
        for (int cell = 0; cell < 8; ++cell) {
            mesh.color = (row + cell) % 2 ? kWhite : Color::Hex(0x1e2128);
            const float z0 = start.y - kKartTrackWidth / 2 + static_cast<float>(cell);
            const float x0 = start.x + static_cast<float>(row) * 0.8f;
            const float h = kTrackLevel + 0.004f;
            mesh.Polygon({{x0, h, z0 + 1}, {x0 + 0.8f, h, z0 + 1}, {x0 + 0.8f, h, z0}, {x0, h, z0}});
        }
    }
    return mesh.Build();
}

MeshPtr KartInfield() {
    // The circuit runs anticlockwise, so its left edge goes round the infield the wrong way for a face up.
    std::vector<Vec2> inner = edge(-kKartTrackWidth / 2 - 0.6f);
    std::ranges::reverse(inner);
    return LawnMesh(inner);
}

MeshPtr KartOuterLawn() {
    MeshBuilder mesh(Mapping::Metres);
    // From the kerb's outer edge at 4.6 m to 13 m from the middle line, a strip 8.4 m wide.
    band(mesh, edge(kKartTrackWidth / 2 + 0.6f), edge(kKartTrackWidth / 2 + 9), kLawnHeight);
    return mesh.Build();
}

}  // namespace velmora
