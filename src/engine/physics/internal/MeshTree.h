// A mesh's triangles in a tree of boxes. It is in the mesh's own space, so every collider of that mesh shares it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/physics/internal/Geometry.h"

namespace velmora::physics {

class MeshTree {
public:
    explicit MeshTree(std::vector<Triangle> triangles);

    // From -1 to 1.
    static const MeshTree& UnitCube();

    Bounds GetBounds() const { return nodes_.empty() ? Bounds() : nodes_[0].bounds; }

    // Visits the triangles in every box that `enters` accepts, until `visit` returns true. Tells whether it did.
    template <class Enters, class Visit>
    bool Search(Enters&& enters, Visit&& visit) const {
        for (std::size_t i = 0; i < nodes_.size();) {
            const Node& node = nodes_[i];
            if (!enters(node.bounds)) {
                i = node.after;
                continue;
            }
            for (std::uint32_t t = node.begin; t < node.end; ++t) {
                if (visit(triangles_[t])) return true;
            }
            ++i;
        }
        return false;
    }

private:
    struct Node {
        Bounds bounds;
        std::uint32_t after = 0;  // the first node that is not below this one
        std::uint32_t begin = 0;  // a leaf's triangles
        std::uint32_t end = 0;
    };

    void build(std::uint32_t begin, std::uint32_t end);

    std::vector<Triangle> triangles_;
    std::vector<Node> nodes_;  // depth first
};

// Builds each mesh's tree once, and keeps it for as long as the mesh lives.
class MeshTrees {
public:
    const MeshTree& Of(const MeshPtr& mesh);

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        MeshTree tree;
    };

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace velmora::physics
