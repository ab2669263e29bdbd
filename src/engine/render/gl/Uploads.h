// OpenGL's copies of meshes and textures. Each is made when it is first drawn, and freed once its original is gone.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace velmora {

struct GpuMesh {
    struct Slot {
        std::size_t firstIndex = 0;
        GLsizei indexCount = 0;
    };

    void Upload(const Mesh& mesh, GLenum usage);

    GlBuffer vertices;
    GlBuffer metricUvs;
    GlBuffer indices;
    bool hasMetricUvs = false;
    std::vector<Slot> slots;
};

class Uploads {
public:
    explicit Uploads(bool anisotropic);

    const GpuMesh& Get(const MeshPtr& mesh);
    void Bind(TextureUnit unit, const TexturePtr& texture);
    void FreeUnused();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        GpuMesh mesh;
    };
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        std::uint64_t revision = 0;
        GlTexture name;
    };

    void uploadToBound(const Texture& texture) const;

    bool anisotropic_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
};

}  // namespace velmora
