// Draws solid shapes into a mesh, the way a pen draws on paper: set the pen, then add shapes.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Mesh.h"

namespace velmora {

// How a mesh takes its texture.
enum class Mapping {
    Picture,  // once across each shape, or as the points' own coordinates say: prints, faces, posters
    Metres,   // at true scale, however the object is scaled: concrete, plywood, steel
};

struct GridPoint {
    Vec3 position;
    Vec2 uv;  // for Mapping::Picture
};

class MeshBuilder {
public:
    MeshBuilder() = default;
    explicit MeshBuilder(Mapping mapping) : mapping_(mapping) {}

    // ---- The pen: what the next shapes get ----

    int slot = 0;
    Color color;
    Mat4 placement;  // from the shape's space to the mesh's; it may mirror
    // When set, the mesh is skinned, and this is asked for each vertex with its position in the mesh.
    std::function<SkinWeights(Vec3)> skin;

    // Runs `draw` with `offset` applied inside the present placement, then puts the whole pen back as it was.
    void Within(const Mat4& offset, const std::function<void()>& draw);

    // ---- Surfaces ----

    // Flat, with its corners running clockwise as seen from the front. It need not be convex.
    void Polygon(std::span<const Vec3> corners);
    void Polygon(std::initializer_list<Vec3> corners) { Polygon(std::span(corners.begin(), corners.size())); }

    // A smooth sheet of `columns` x `rows` cells through point(column, row), both inclusive. Seen from the front,
    // columns run to the right and rows run up. Edges that meet, and rows or columns that shrink to a point, are
    // shaded smoothly across.
    void Grid(int columns, int rows, const std::function<GridPoint(int column, int row)>& point);
    // The same, through point(u, v) for u and v in 0..1, with the picture laid over the whole sheet.
    void Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

    // ---- Solids ----

    void Box(Vec3 center, Vec3 size);
    void RoundedBox(Vec3 center, Vec3 size, float radius, int cornerSegments = 3);
    void Ellipsoid(Vec3 center, Vec3 radii, int segments = 16);
    // Turns a profile of (radius, height) points, from the bottom up, about the y axis. It is left open at its ends.
    void Lathe(std::span<const Vec2> profile, int segments = 16);
    // With flat ends.
    void Cylinder(Vec3 from, Vec3 to, float radius, int segments = 12);
    // A round bar along a path, with flat ends.
    void Tube(std::span<const Vec3> path, float radius, int segments = 10);

    // Adds a finished mesh of the same mapping, keeping its slots, colours and weights.
    void Append(const Mesh& other);

    // The mesh so far, for touches that no shape gives.
    Mesh& Draft() { return mesh_; }
    MeshPtr Build();

private:
    Vec3 placed(Vec3 point) const { return TransformPoint(placement, point); }
    bool mirrors() const;
    std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv, const MetricUv& metric);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Mapping mapping_ = Mapping::Picture;
    Mesh mesh_;
};

}  // namespace velmora
