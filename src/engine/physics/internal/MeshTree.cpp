/*
 * Gathers a mesh's usable triangles and sorts them into a tree that MeshTree::Search can walk
 * without a stack. build reorders the triangles in place, so that each leaf is a range of them,
 * and stores the nodes depth first. MeshTrees::Of builds a tree on first use and hands out the
 * same one while the mesh lives.
 */
#include "engine/physics/internal/MeshTree.h"

#include <span>

namespace velmora::physics {
namespace {

constexpr std::uint32_t kLeafSize = 2;  // a quad

// Three times the centroid, which sorts just as well.
Vec3 cornerSum(const Triangle& triangle) {
    return triangle.a + triangle.b + triangle.c;
}

std::vector<Triangle> trianglesOf(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    triangles.reserve(mesh.TriangleCount());
    for (const auto& slot : mesh.slots) {
        const auto corner = [&](std::size_t i) { return mesh.vertices[slot[i]].position; };
        for (std::size_t i = 0; i + 2 < slot.size(); i += 3) {
            const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
            // One bad corner spoils the sum, so this drops triangles with non-finite corners as
            // well as those without a normal.
            if (IsFinite(cornerSum(triangle)) && triangle.Normal() != kZero) triangles.push_back(triangle);
        }
    }
    return triangles;
}

std::vector<Triangle> cubeTriangles() {
    std::vector<Triangle> triangles;
    for (const Vec3& out : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
        // For (0, 1, 0), u is (1, 0, 0) and v is (0, 0, -1). As u x v is `out`, both triangles
        // wind outwards.
        const Vec3 u(out.y, out.z, out.x);
        const Vec3 v = Cross(out, u);
        triangles.push_back({out - u - v, out + u - v, out + u + v});
        triangles.push_back({out - u - v, out + u + v, out - u + v});
    }
    return triangles;
}

}  // namespace

MeshTree::MeshTree(std::vector<Triangle> triangles) : triangles_(std::move(triangles)) {
    if (!triangles_.empty()) build(0, static_cast<std::uint32_t>(triangles_.size()));
}

const MeshTree& MeshTree::UnitCube() {
    static const MeshTree cube(cubeTriangles());
    return cube;
}

void MeshTree::build(std::uint32_t begin, std::uint32_t end) {
    const std::span<Triangle> triangles(triangles_.data() + begin, end - begin);
    Bounds bounds;
    Bounds centers;
    for (const Triangle& triangle : triangles) {
        for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) bounds.Add(corner);
        centers.Add(cornerSum(triangle));
    }

    // An index, since the recursion may move the nodes.
    const std::size_t index = nodes_.size();
    if (triangles.size() <= kLeafSize) {
        nodes_.push_back({.bounds = bounds, .begin = begin, .end = end});
    } else {
        // Its triangle range stays empty, so Search visits none here.
        nodes_.push_back({.bounds = bounds});
        const Vec3 spread = centers.Size();
        const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.y >= spread.z ? 1 : 2;
        // Halving by count ends even if all centres coincide: 5 become 2 and 3.
        const std::uint32_t half = (end - begin) / 2;
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [axis](const Triangle& triangle) { return cornerSum(triangle)[axis]; });
        build(begin, begin + half);
        build(begin + half, end);
    }
    // Four triangles give a root and two leaves, with `after` 3, 2 and 3.
    nodes_[index].after = static_cast<std::uint32_t>(nodes_.size());
}

const MeshTree& MeshTrees::Of(const MeshPtr& mesh) {
    const auto found = entries_.find(mesh.get());
    if (found != entries_.end() && !found->second.mesh.expired()) return found->second.tree;

    // A new mesh may have a dead one's address, and emplace would keep the old entry.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.mesh.expired(); });
    return entries_.emplace(mesh.get(), Entry{mesh, MeshTree(trianglesOf(*mesh))}).first->second.tree;
}

}  // namespace velmora::physics
