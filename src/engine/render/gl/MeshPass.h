// Draws the slots of meshes, lit or flat. Neighbours in a list that differ only in their place become one draw call.
#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Uploads.h"

namespace velmora {

// One slot of one model.
struct Piece {
    const Model* model;
    const GpuMesh* mesh;
    std::size_t slot;
    const Material* material;
};

using Pieces = std::vector<Piece>;

// What is drawn on top keeps to the depths below this, where its own parts still hide one another.
inline constexpr float kOnTopDepth = 0.1f;

struct Shading {
    bool shadows = false;
    bool softShadows = false;
    Color haze;
    Color highlight = kClear;  // light shed, by its alpha, on what is on Layer::TransparentFX
};

class MeshPass {
public:
    explicit MeshPass(Uploads& uploads);

    void AddPieces(Pieces& pieces, const Model& model);
    // Those in sight. They hold until the next call.
    void AddSprites(Pieces& pieces, const DrawList& list);

    // Solid things near to far, so that hidden pixels are not shaded; then the rest, far to near.
    static void SortForDrawing(Pieces& pieces);

    // With their materials, as seen in the current ViewBlock.
    void DrawShaded(std::span<const Piece> pieces, const Shading& shading);
    // In one colour, with the depth test and the blending that the caller has set.
    void DrawFlat(std::span<const Piece> pieces, const Mat4& toClip, Color color = kWhite);

private:
    template <class Prepare>
    void drawBatches(std::span<const Piece> pieces, Prepare prepare);
    void feedVertices(const Piece& piece);
    void useMaterial(const Material& material, bool selected, const Shading& shading);
    void bindTextures(const Shader& shader, const Material& material);

    Uploads& uploads_;
    Shader shaded_;
    Shader flat_;
    GlVertexArray layout_;
    GlBuffer instances_;
    GlBuffer posed_;
    GpuMesh sprites_;
};

}  // namespace velmora
