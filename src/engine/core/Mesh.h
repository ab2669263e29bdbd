// Triangles in memory, shared by drawing and physics. A mesh never changes once it is shared.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace velmora {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;      // (0, 0) is the top left corner of a texture's picture
    Color color;  // multiplies the material: baked shade, or a detail too small for a slot of its own
};

// A texture coordinate in metres that keeps its true size when the object is scaled. Each of `u` and `v` is the
// distance travelled over the surface, split by the axis it was travelled along, so under the world scale s the
// coordinate is (dot(u, |s|), dot(v, |s|)).
struct MetricUv {
    Vec3 u;
    Vec3 v;
};

struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};  // indices into Mesh::bones
    std::array<float, 4> weights{1, 0, 0, 0};
};

struct MeshBone {
    std::string name;  // of the object that moves it
    Mat4 inverseBind;  // from the mesh's space to the bone's, in the pose that the mesh was modelled in
};

struct Mesh {
    std::vector<Vertex> vertices;
    // One list of triangles for each material slot, three indices each. A triangle a, b, c faces along
    // Cross(b - a, c - a), which is to say that it runs clockwise when seen from the front.
    std::vector<std::vector<std::uint32_t>> slots;

    std::vector<MetricUv> metricUvs;  // one for each vertex, in place of Vertex::uv; or empty
    std::vector<SkinWeights> skin;    // one for each vertex; or empty
    std::vector<MeshBone> bones;

    Bounds ComputeBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
        return bounds;
    }

    std::size_t TriangleCount() const {
        std::size_t indices = 0;
        for (const auto& slot : slots) indices += slot.size();
        return indices / 3;
    }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace velmora
