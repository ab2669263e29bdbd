/*
 * Turns shapes into vertices and triangles of one growing mesh, each placed by the pen's present
 * state. Flat faces go through Polygon and curved sheets through Grid, and the solids are built
 * from those two. Both move their points into mesh space first, so lengths, normals and metric
 * coordinates are measured at final size. They then hand the results to addVertex and addTriangle,
 * which read slot, colour, skin and placement at that moment, so the pen must be set before a
 * shape is drawn. Build gives the mesh away and leaves the builder empty.
 */
#include "content/kit/MeshBuilder.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include <glm/matrix.hpp>

namespace velmora {
namespace {

// Unlike Normalized, this copes with the tiny cross products of millimetre-sized cells.
Vec3 direction(Vec3 v) {
    const float length = Length(v);
    return length > 1e-18f ? v / length : kZero;
}

// A distance travelled along a direction, split among the axes as MetricUv wants it.
Vec3 splitByAxis(Vec3 unit, float distance) {
    // The squares of a unit vector's parts add up to 1, so the shares add up to the distance and
    // keep its sign: 10 along (0.6, 0.8, 0) gives (3.6, 6.4, 0).
    return unit * unit * distance;
}

Vec3 splitByAxis(Vec3 step) {
    return splitByAxis(direction(step), Length(step));
}

// Sums the cross products of a fan from the first corner. Where the outline bends inward the fan's
// triangles count negatively, so the sum still points to the front of a polygon that is not
// convex.
Vec3 polygonNormal(std::span<const Vec3> corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return direction(sum);
}

// Cuts off one convex corner after another.
std::vector<std::array<std::size_t, 3>> triangulate(std::span<const Vec3> corners, Vec3 normal) {
    // Twice the signed area of a triangle, positive when it winds the same way as the whole
    // outline.
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };

    std::vector<std::array<std::size_t, 3>> triangles;
    std::vector<std::size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the corners refused in a row. Once a whole round yields no cut the loop
    // ends, so an outline that crosses itself gives fewer triangles instead of an endless loop.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::size_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                          c = left[(at + 1) % left.size()];
        const auto inTheWay = [&](std::size_t p) {
            // Compared by position, not by index, because an outline may pass through one point
            // twice, and such a twin must not block the cut.
            const bool isCorner = corners[p] == corners[a] || corners[p] == corners[b] || corners[p] == corners[c];
            return !isCorner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner on a straight line is cut without looking for obstacles. Its triangle has no
        // area, and addTriangle drops it.
        if (turn(a, b, c) == 0 || (turn(a, b, c) > 0 && std::ranges::none_of(left, inTheWay))) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

// Gives points that coincide the sum of their normals.
void weldNormals(std::span<const GridPoint> points, std::span<const std::size_t> candidates,
                 std::vector<Vec3>& normals) {
    const auto key = [&](std::size_t i) {
        const Vec3 p = points[i].position * 1e4f;  // to a tenth of a millimetre
        return std::array{RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const std::size_t i : candidates) sums[key(i)] += normals[i];
    for (const std::size_t i : candidates) {
        // Normals that cancel out, as on two sheets lying back to back, leave no usable sum, so
        // such points keep their own.
        if (const Vec3 sum = sums[key(i)]; direction(sum) != kZero) normals[i] = sum;
    }
}

// A point of the unit circle. Seen from outside, with y up, it moves to the right as `turns` grows from -z.
Vec3 around(float turns) {
    return {std::sin(2 * kPi * turns), 0, -std::cos(2 * kPi * turns)};
}

float fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// Turns a shape's front (-z) to each side of a box.
const std::array kBoxSides{Yaw(0), Yaw(90), Yaw(180), Yaw(270), Euler(90, 0, 0), Euler(270, 0, 0)};

// A quarter turn held in a quaternion comes back with entries a hair off 0 and 1. Rounding them
// lets neighbouring sides of a box compute the very same corners.
Mat3 exactAxes(Quat quarterTurns) {
    const Mat3 axes = glm::mat3_cast(quarterTurns);
    return {glm::round(axes[0]), glm::round(axes[1]), glm::round(axes[2])};
}

}  // namespace

// The offset is multiplied on the right, so it acts on a point before the outer placement does.
// Calls can be nested, since each keeps its own copy of the pen.
void MeshBuilder::Within(const Mat4& offset, const std::function<void()>& draw) {
    auto pen = std::tuple(slot, color, placement, skin);
    placement *= offset;
    draw();
    std::tie(slot, color, placement, skin) = std::move(pen);
}

// A mirroring placement reverses the order in which the corners run. The shading normal is turned
// back for that, while triangulate needs the order as it now is, and addTriangle swaps it at the
// end.
void MeshBuilder::Polygon(std::span<const Vec3> corners) {
    std::vector<Vec3> points;
    for (const Vec3& corner : corners) points.push_back(placed(corner));
    const Vec3 winding = polygonNormal(points);
    const Vec3 normal = mirrors() ? -winding : winding;

    // The texture stands upright on a wall or a slope, and points forward on a floor.
    const Vec3 right = std::abs(normal.y) > 0.9999f ? kRight : Normalized(Cross(normal, kUp));
    const Vec3 down = Cross(normal, right);
    Bounds extent;
    for (const Vec3& point : points) extent.Add(Vec3(Dot(point, right), Dot(point, down), 0));

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vec3& point : points) {
        const Vec2 flat(Dot(point, right), Dot(point, down));
        // The picture is stretched over the rectangle that encloses the outline. The lower limit
        // avoids a division by zero when the outline has no extent one way.
        const Vec2 uv = (flat - Vec2(extent.min)) / glm::max(Vec2(extent.Size()), 1e-6f);
        // Metric distances count from the mesh's origin and not from the polygon's edge, so the
        // texture runs on unbroken between polygons in one plane.
        addVertex(point, normal, uv, {splitByAxis(right, flat.x), splitByAxis(down, flat.y)});
    }
    for (const auto& [a, b, c] : triangulate(points, winding)) addTriangle(first + a, first + b, first + c);
}

void MeshBuilder::Grid(int columns, int rows, const std::function<GridPoint(int, int)>& point) {
    const auto at = [columns](int column, int row) { return static_cast<std::size_t>(row) * (columns + 1) + column; };

    std::vector<GridPoint> points;
    std::vector<MetricUv> metric;
    std::vector<std::size_t> border;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // `point` is asked once per grid point, row by row from the first, and the vertices
            // are added in the same order. RoundedBox relies on this to match its normals to them.
            GridPoint& here = points.emplace_back(point(column, row));
            here.position = placed(here.position);

            const auto stepFrom = [&](std::size_t i) { return splitByAxis(here.position - points[i].position); };
            // Lengths are added up along the sheet from the neighbours already visited, to the
            // left and below. v is subtracted because rows run up while the texture's v runs down.
            metric.push_back({column > 0 ? metric.back().u + stepFrom(at(column - 1, row)) : kZero,
                              row > 0 ? metric[at(column, row - 1)].v - stepFrom(at(column, row - 1)) : kZero});
            if (row == 0 || row == rows || column == 0 || column == columns) border.push_back(at(column, row));
        }
    }

    const auto forEachCell = [&](const auto& visit) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                visit(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
            }
        }
    };

    std::vector<Vec3> normals(points.size());
    forEachCell([&](std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
        const Vec3 normal =
            direction(Cross(points[c].position - points[a].position, points[d].position - points[b].position));
        for (const std::size_t corner : {a, b, c, d}) normals[corner] += normal;
    });
    // Welding has to come after the cells are summed. It closes seams such as the one where a
    // lathe's last column meets its first.
    weldNormals(points, border, normals);

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    const float facing = mirrors() ? -1 : 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        addVertex(points[i].position, direction(normals[i]) * facing, points[i].uv, metric[i]);
    }
    forEachCell([&](std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
        addTriangle(first + a, first + b, first + c);
        addTriangle(first + a, first + c, first + d);
    });
}

void MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    Grid(columns, rows, [&](int column, int row) {
        const float u = fraction(column, columns);
        const float v = fraction(row, rows);
        return GridPoint{point(u, v), {u, 1 - v}};
    });
}

void MeshBuilder::Box(Vec3 center, Vec3 size) {
    for (const Quat& side : kBoxSides) {
        // The corner is turned before the size is applied, so `size` is measured along the box's
        // own axes. Each side is a separate polygon, which keeps the edges sharp.
        const auto corner = [&](float x, float y) { return center + exactAxes(side) * Vec3(x, y, -1) * size * 0.5f; };
        Polygon({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
}

// Each side is a sheet that reaches half way round its edges.
void MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int cornerSegments) {
    // With 3 corner segments `bend` is 2 and there are 5 cells a side: two for each rounded edge
    // and one flat cell between. `lean` then runs -1, -0.41, 0, 0, 0.41, 1, which are equal steps
    // of angle.
    const int bend = std::max(1, (cornerSegments + 1) / 2);
    const int cells = 2 * bend + 1;
    // Held at zero, so that a radius beyond half a side does not turn the core inside out.
    const Vec3 core = glm::max(size * 0.5f - radius, 0.f);
    const auto lean = [&](int i) { return std::tan(kPi / 4 * fraction(i <= bend ? i - bend : i - bend - 1, bend)); };

    for (const Quat& side : kBoxSides) {
        const Mat3 axes = exactAxes(side);
        std::vector<Vec3> normals;
        Grid(cells, cells, [&](int column, int row) {
            const Vec3 corner(column <= bend ? -1 : 1, row <= bend ? -1 : 1, -1);
            const Vec3 normal = normals.emplace_back(axes * Normalized(Vec3(lean(column), lean(row), -1)));
            return GridPoint{center + axes * corner * core + normal * radius,
                             {fraction(column, cells), 1 - fraction(row, cells)}};
        });

        // The true normals keep the flats flat and hide the joins between the sheets.
        const Mat3 turn = glm::transpose(glm::inverse(Mat3(placement)));
        // The sheet just drawn is the tail of the vertex list, one vertex for each normal. The
        // inverse transpose keeps normals outward under a mirror too, so no change of sign is
        // needed here.
        auto vertex = mesh_.vertices.end() - std::ssize(normals);
        for (const Vec3& normal : normals) (vertex++)->normal = direction(turn * normal);
    }
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int segments) {
    Surface(segments, std::max(2, segments / 2), [&](float u, float v) {
        return center + (around(u) * std::sin(kPi * v) + kDown * std::cos(kPi * v)) * radii;
    });
}

// Needs at least two profile points, since the number of rows divides v. A radius of 0 at an end
// closes it to a point.
void MeshBuilder::Lathe(std::span<const Vec2> profile, int segments) {
    const int rows = static_cast<int>(profile.size()) - 1;
    Grid(segments, rows, [&](int column, int row) {
        const float u = fraction(column, segments);
        return GridPoint{around(u) * profile[row].x + kUp * profile[row].y, {u, 1 - fraction(row, rows)}};
    });
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int segments) {
    Tube(std::array{from, to}, radius, segments);
}

// The path needs at least two points, as the first ring takes its direction from the second.
void MeshBuilder::Tube(std::span<const Vec3> path, float radius, int segments) {
    const std::size_t last = path.size() - 1;
    std::vector<std::vector<Vec3>> rings;
    Quat frame = kNoRotation;  // carried along the path, so that the bar does not twist
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 in = direction(path[std::max<std::size_t>(i, 1)] - path[std::max<std::size_t>(i, 1) - 1]);
        const Vec3 out = i < last ? direction(path[i + 1] - path[i]) : in;
        const Vec3 mitre = direction(in + out);
        frame = FromTo(frame * kUp, in) * frame;

        std::vector<Vec3>& ring = rings.emplace_back();
        for (int s = 0; s < segments; ++s) {
            const Vec3 spoke = frame * around(fraction(s, segments)) * radius;
            // Slides the spoke along the incoming segment until it lies in the plane that halves
            // the bend, so the bar keeps its thickness on both sides. In a right-angled bend the
            // outermost spoke slides by one radius. The limit of 0.2 holds the slide to five radii
            // in sharp bends.
            ring.push_back(path[i] + spoke - in * (Dot(spoke, mitre) / std::max(Dot(in, mitre), 0.2f)));
        }
    }

    const int rows = static_cast<int>(last);
    Grid(segments, rows, [&](int column, int row) {
        return GridPoint{rings[row][column % segments], {fraction(column, segments), 1 - fraction(row, rows)}};
    });
    Polygon(rings.front());
    // The first ring already runs clockwise seen from outside its end, but the last must be
    // reversed to face outward. This has to follow Grid, which reads the rings in their first
    // order.
    std::ranges::reverse(rings.back());
    Polygon(rings.back());
}

void MeshBuilder::Append(const Mesh& other) {
    const Mat3 axes(placement);
    const Mat3 turn = glm::transpose(glm::inverse(axes));
    // A distance along one of the other mesh's axes is now stretched, and shared among ours.
    const Mat3 respread(splitByAxis(axes[0]), splitByAxis(axes[1]), splitByAxis(axes[2]));

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        const Vertex& vertex = other.vertices[i];
        const MetricUv metric = other.metricUvs.empty() ? MetricUv{} : other.metricUvs[i];
        addVertex(placed(vertex.position), direction(turn * vertex.normal), vertex.uv,
                  {respread * metric.u, respread * metric.v});
        // Replaces the plain pen colour that addVertex has just set, so the pen tints the other
        // mesh.
        mesh_.vertices.back().color = vertex.color * color;
        if (!other.skin.empty()) {
            mesh_.skin.resize(mesh_.vertices.size());
            mesh_.skin.back() = other.skin[i];
        }
    }

    // The loop counts with the pen's own slot, because addTriangle reads it. Within serves here to
    // put it back. Slots keep the other mesh's numbers, whatever the pen's slot was.
    Within(Mat4(1), [&] {
        for (slot = 0; slot < std::ssize(other.slots); ++slot) {
            const auto& indices = other.slots[slot];
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                addTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
            }
        }
    });
}

// A mesh is kept for the launch, so it gives back what its lists grew beyond their size.
MeshPtr MeshBuilder::Build() {
    // Vertices added after the last skinned one have no weights yet, so the list is brought up to
    // one entry per vertex.
    if (!mesh_.skin.empty()) mesh_.skin.resize(mesh_.vertices.size());
    mesh_.vertices.shrink_to_fit();
    mesh_.metricUvs.shrink_to_fit();
    mesh_.skin.shrink_to_fit();
    for (auto& slot : mesh_.slots) slot.shrink_to_fit();
    return std::make_shared<const Mesh>(std::exchange(mesh_, {}));
}

// The sign of the determinant: negative for one or three flipped axes, positive for two, which
// amount to a rotation.
bool MeshBuilder::mirrors() const {
    return Dot(Cross(Vec3(placement[0]), Vec3(placement[1])), Vec3(placement[2])) < 0;
}

std::uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, Vec2 uv, const MetricUv& metric) {
    mesh_.vertices.push_back({position, normal, uv, color});
    if (mapping_ == Mapping::Metres) mesh_.metricUvs.push_back(metric);
    if (skin) {
        // Resizing first also gives an entry to vertices drawn before the skin was set, which
        // keeps both lists in step.
        mesh_.skin.resize(mesh_.vertices.size());
        mesh_.skin.back() = skin(position);
    }
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kSliver = 1e-5f;  // m across; what rounding leaves of a cell at a pole
    const Vec3 ab = mesh_.vertices[b].position - mesh_.vertices[a].position;
    const Vec3 ac = mesh_.vertices[c].position - mesh_.vertices[a].position;
    // The cross product is base times height, so this drops a triangle whose height over its
    // longer edge here is at most a hundredth of a millimetre. Its vertices stay in the mesh.
    if (Length(Cross(ab, ac)) <= kSliver * std::max(Length(ab), Length(ac))) return;

    if (mirrors()) std::swap(b, c);
    if (slot >= std::ssize(mesh_.slots)) mesh_.slots.resize(slot + 1);
    mesh_.slots[slot].insert(mesh_.slots[slot].end(), {a, b, c});
}

}  // namespace velmora
