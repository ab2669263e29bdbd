/*
 * Builds solids, a flat polygon and a curved surface with MeshBuilder and checks them against
 * figures worked out by hand. volumeOf adds up signed tetrahedra from the origin, so one number
 * shows holes, wrong winding and wrong size at once, while each triangle's winding is also
 * compared with its shading normal. The last test leaves volume aside and measures texture
 * coordinates on a surface stretched after it was built.
 */
#include <gtest/gtest.h>

#include "content/kit/MeshBuilder.h"

namespace velmora {
namespace {

// Positive, and right, only for a closed shape whose triangles all face outwards.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (const auto& slot : mesh.slots) {
        for (std::size_t i = 0; i < slot.size(); i += 3) {
            const Vertex& a = mesh.vertices[slot[i]];
            // The cross product points out of the face and is twice its area long. Dotted with a
            // corner and divided by 6 it gives the signed volume between triangle and origin.
            // Parts outside the solid cancel, so the origin may lie anywhere.
            const Vec3 face = Cross(mesh.vertices[slot[i + 1]].position - a.position,
                                    mesh.vertices[slot[i + 2]].position - a.position);
            // 0.4 lets a smoothed normal lean about 66 degrees away from its flat face.
            EXPECT_GT(Dot(Normalized(face * 1e4f), a.normal), 0.4f) << "shading disagrees with winding";
            volume += Dot(a.position, face) / 6;
        }
    }
    return volume;
}

// Expected volumes follow from the shapes: the lathe is two cones of radius 1 with 4 of height
// between them, pi * 4 / 3, and the tube is pi / 4 of cross-section along 4 + 5 of path, 2.25 pi.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box(kOne, {1, 2, 3});
         },
         6},
        {"rounded box",
         [](MeshBuilder& b) {
             b.RoundedBox(kOne, {1, 2, 3}, 0.1f);
         },
         5.95f},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid(kOne, {1, 2, 1}, 48);
         },
         8 * kPi / 3},
        {"lathe",
         [](MeshBuilder& b) {
             b.Lathe(std::array{Vec2(0, 0), Vec2(1, 2), Vec2(0, 4)}, 48);
         },
         4 * kPi / 3},
        {"bent tube",
         [](MeshBuilder& b) {
             b.Tube(std::array{kZero, Vec3(0, 0, 4), Vec3(3, 0, 8)}, 0.5f, 48);
         },
         2.25f * kPi},
    };
    for (const auto& [name, draw, volume] : solids) {
        // A scale of -1 on x turns triangles inside out unless the builder reverses their winding,
        // and the volume would come out negative.
        for (const float flip : {1.f, -1.f}) {
            SCOPED_TRACE(name);
            MeshBuilder builder;
            builder.placement = Compose({5, 6, 7}, Euler(10, 20, 30), {flip, 1, 1});
            draw(builder);
            EXPECT_NEAR(volumeOf(*builder.Build()), volume, volume * 0.01f);
        }
    }
}

TEST(MeshBuilder, AConcavePolygonCoversOnlyItself) {
    MeshBuilder builder;
    // An L of area 3 at distance 3 spans a pyramid of 3 * 3 / 3 = 3. Filling in the notch between
    // (0, 1) and (1, 2) would add 0.5 to both area and volume.
    builder.Polygon({{0, 0, -3}, {0, 1, -3}, {1, 1, -3}, {1, 2, -3}, {2, 2, -3}, {2, 1, -3}, {2, 0, -3}});
    EXPECT_FLOAT_EQ(volumeOf(*builder.Build()), 3) << "a third of its area times its distance";
}

TEST(MeshBuilder, MetricCoordinatesMeasureTheScaledSurface) {
    MeshBuilder builder(Mapping::Metres);
    builder.Surface(1, 32,
                    [](float u, float v) { return Vec3(4 * u, 1 - std::cos(v * kPi / 2), std::sin(v * kPi / 2)); });
    const MetricUv corner = builder.Build()->metricUvs.back();

    // Metric coordinates hold a vector per axis, and the dot product with the scale yields the
    // length: 4 * 25 = 100 along u, and a quarter circle of pi / 2 times 2 along v, which runs
    // negative.
    const Vec3 scale(25, 2, 2);
    EXPECT_NEAR(Dot(corner.u, scale), 100, 1e-3f);
    EXPECT_NEAR(Dot(corner.v, scale), -kPi, 1e-2f);
}

}  // namespace
}  // namespace velmora
