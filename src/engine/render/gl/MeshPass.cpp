/*
 * Turns models and sprites into a list of pieces, sorts it, and draws it with as few state changes
 * as the order allows. Both ways of drawing share one loop, which uploads the matrices of the
 * whole list, finds runs of equal batches and lets a callback set up the shader before each run.
 * Pieces hold bare pointers, so the models, meshes and materials behind them must outlive the
 * drawing.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include <glm/mat4x3.hpp>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/SurfaceShaders.h"
#include "engine/render/gl/ViewBlock.h"

namespace velmora {
namespace {

using Instance = glm::mat4x3;

// Whatever one draw call can't vary between its instances belongs in this key. The skin is there
// because its posed vertices replace the mesh's, mirroring because it turns the winding round, and
// the layer because it decides on the highlight.
auto batchOf(const Piece& piece) {
    return std::tuple(piece.model->skin, piece.material, piece.mesh, piece.slot, piece.model->mirrored,
                      piece.model->layer);
}

// Distances count in octaves, which leaves room for batches. A vast thing such as the ground is always near, yet lies
// behind everything, so it counts as far.
int octaveOf(const Model& model) {
    // A distance of 10 gives octave 3, while ground 400 across at distance 1 counts as 100 and
    // gives 6. The floor of 2 also keeps the logarithm away from zero.
    return std::ilogb(std::max({model.distance, Length(model.bounds.Size()) / 4, 2.f}));
}

// Decides whether the shader variant without DETAILED will do. A new material property that needs
// the detailed variant must be tested here too, or it would have no effect on otherwise plain
// materials.
bool isPlain(const Material& material) {
    return material.gloss <= 0 && material.metal <= 0 && material.emission == kBlack && !material.unlit &&
           !material.textureIsPrint && !material.secondTexture && !material.doubleSided;
}

void setDepthAndBlending(const Material& material) {
    // Solid things on top still test depth, so that their own parts hide one another; see-through
    // ones on top skip the test.
    Switch(GL_DEPTH_TEST, material.depth != DepthMode::OnTop || !material.IsSeeThrough());
    // See-through things write no depth, or they would hide others drawn after them.
    glDepthMask(!material.IsSeeThrough());
    Switch(GL_POLYGON_OFFSET_FILL, material.depth == DepthMode::Decal);
    // Negative values pull a decal towards the viewer, so that it wins over the surface it lies
    // on.
    glPolygonOffset(-1, -4);
    glDepthRangef(0, material.depth == DepthMode::OnTop ? kOnTopDepth : 1);

    Switch(GL_BLEND, material.IsSeeThrough());
    // Alpha gathers coverage under either blend. Additive colour leaves what is behind undimmed:
    // white at alpha 0.5 over 0.3 gives 0.8, where ordinary blending gives 0.65.
    glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

MeshPass::MeshPass(Uploads& uploads)
    : uploads_(uploads),
      shaded_(kSurfaceVertexShader, kSurfaceFragmentShader),
      flat_(kSurfaceVertexShader, kFlatFragmentShader) {
    glBindVertexArray(layout_);
    // A divisor of 1 moves the matrix on once per instance instead of once per vertex. It is kept
    // in the vertex array, so setting it once is enough.
    for (GLuint column = 0; column < 4; ++column) glVertexAttribDivisor(kModel + column, 1);
}

void MeshPass::AddPieces(Pieces& pieces, const Model& model) {
    const GpuMesh& mesh = uploads_.Get(*model.mesh);
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        // Slots beyond the last material reuse it: with two materials, four slots take 0, 1, 1, 1.
        // The list must hold at least one. A null material leaves its slot undrawn.
        const Material* material = model.materials[std::min(slot, model.materials.size() - 1)].get();
        if (material && mesh.slots[slot].indexCount > 0) pieces.push_back({&model, &mesh, slot, material});
    }
}

void MeshPass::AddSprites(Pieces& pieces, const DrawList& list) {
    if (list.sprites.vertices.empty()) return;
    sprites_.Upload(list.sprites, GL_STREAM_DRAW);
    for (std::size_t slot = 0; slot < list.spriteRuns.size(); ++slot) {
        // These refer into the list, and the pieces point at them, so the list must live until the
        // pieces are drawn. Run and slot share an index.
        const auto& [material, model] = list.spriteRuns[slot];
        if (!model.bounds.IsEmpty() && list.view.Sees(model.bounds))
            pieces.push_back({&model, &sprites_, slot, &material});
    }
}

void MeshPass::SortForDrawing(Pieces& pieces) {
    // Batches are ranked by their first appearance and not by address, so that a scene always gives the same picture.
    std::map<decltype(batchOf(pieces[0])), std::size_t> ranks;
    using Key = std::tuple<bool, DepthMode, float, std::size_t>;
    // Solid pieces sort by depth mode, octave and then batch: batches A, B, A at distances 5, 40
    // and 7 fall in octaves 2, 5 and 2, so both A's become neighbours and share a draw call.
    // See-through pieces sort by exact distance, since blending depends on the order, and take
    // rank 0, so ties keep the order of the list.
    std::vector<std::pair<Key, Piece>> keyed;
    keyed.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        const DepthMode depth = piece.material->depth;
        if (piece.material->IsSeeThrough()) {
            // See-through decals count as normal here, so that they take their place by distance
            // among the other see-through things.
            keyed.push_back(
                {{true, depth == DepthMode::Decal ? DepthMode::Normal : depth, -piece.model->distance, 0}, piece});
        } else {
            // A new batch gets the number of batches known so far, and a known one keeps its rank.
            const std::size_t rank = ranks.try_emplace(batchOf(piece), ranks.size()).first->second;
            keyed.push_back({{false, depth, octaveOf(*piece.model), rank}, piece});
        }
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, Piece>::first);
    std::ranges::transform(keyed, pieces.begin(), &std::pair<Key, Piece>::second);
}

void MeshPass::DrawShaded(std::span<const Piece> pieces, const Shading& shading) {
    // Starts with a null material, which no piece has, so the first batch always sets its material
    // up.
    std::pair<const Material*, bool> inUse;
    drawBatches(pieces, [&](const Piece& piece) {
        const std::pair wanted(piece.material, piece.model->layer == Layer::TransparentFX);
        if (std::exchange(inUse, wanted) != wanted) useMaterial(*wanted.first, wanted.second, shading);
    });
    // Goes back to the state of a default material, so that the last piece's offset, depth range
    // or depth mask doesn't carry over into later drawing.
    setDepthAndBlending({});
}

void MeshPass::DrawFlat(std::span<const Piece> pieces, const Mat4& toClip, Color color) {
    // Empty at first, which equals neither true nor false, so the first batch always chooses a
    // shader variant.
    std::optional<bool> cutoutInUse;
    drawBatches(pieces, [&](const Piece& piece) {
        const bool cutout = piece.material->blend == Blend::Cutout && piece.material->texture;
        if (std::exchange(cutoutInUse, cutout) != cutout) {
            flat_.Use({{"FLAT", true}, {"CUTOUT", cutout}});
            flat_.Set("uFlatToClip", toClip);
            flat_.Set("uFlatColor", Shown(color));
        }
        // Needed for every cutout batch, because two in a row may use one variant with different
        // textures.
        if (cutout) bindTextures(flat_, *piece.material);
    });
}

template <class Prepare>
void MeshPass::drawBatches(std::span<const Piece> pieces, Prepare prepare) {
    if (pieces.empty()) return;
    std::vector<Instance> instances;
    instances.reserve(pieces.size());
    for (const Piece& piece : pieces) instances.emplace_back(piece.model->matrix);
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, instances_, instances);

    // Each turn starts with both ends equal, and a piece always matches itself, so a run holds at
    // least one: for A, A, B the runs are 0 to 2 and 2 to 3.
    for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
        const Piece& piece = pieces[first];
        while (end < pieces.size() && batchOf(pieces[end]) == batchOf(piece)) ++end;

        prepare(piece);
        Switch(GL_CULL_FACE, !piece.material->doubleSided);
        // Mirroring reverses the winding, so the front face is swapped to keep culling the back.
        glFrontFace(piece.model->mirrored ? GL_CCW : GL_CW);
        // Only the piece just before is compared, so the first batch of a call always feeds its
        // vertices and relies on nothing left in the layout by an earlier call.
        const Piece* before = first > 0 ? &pieces[first - 1] : nullptr;
        if (!before || before->mesh != piece.mesh || before->model->skin != piece.model->skin) feedVertices(piece);
        // Feeding the vertices leaves another buffer bound, and the attribute pointers below take
        // whichever is bound.
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        for (GLuint column = 0; column < 4; ++column) {
            // OpenGL ES 3.0 can't start a draw at a later instance, so the run's first matrix is
            // chosen by offset: a run from piece 2 starts at 2 * 48 = 96 bytes, and its second
            // column at 108.
            FeedAttribute(kModel + column, 3, sizeof(Instance), first * sizeof(Instance) + column * sizeof(Vec3));
        }

        const GpuMesh::Slot& slot = piece.mesh->slots[piece.slot];
        glDrawElementsInstanced(GL_TRIANGLES, slot.indexCount, GL_UNSIGNED_INT,
                                BufferOffset(slot.firstIndex * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(end - first));
    }
}

// An attribute that is not fed reads as zero, so the shader can add both kinds of texture coordinate.
void MeshPass::feedVertices(const Piece& piece) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, piece.mesh->indices);
    glBindBuffer(GL_ARRAY_BUFFER, piece.mesh->vertices);
    FeedAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    FeedAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));

    if (piece.mesh->hasMetricUvs) {
        // The layout remembers what the previous mesh enabled, so the kind of coordinate not in
        // use must be switched off.
        glDisableVertexAttribArray(kUv);
        glBindBuffer(GL_ARRAY_BUFFER, piece.mesh->metricUvs);
        FeedAttribute(kMetricU, 3, sizeof(MetricUv), offsetof(MetricUv, u));
        FeedAttribute(kMetricV, 3, sizeof(MetricUv), offsetof(MetricUv, v));
    } else {
        FeedAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
        glDisableVertexAttribArray(kMetricU);
        glDisableVertexAttribArray(kMetricV);
    }

    // Replaces just the positions and normals fed above; colours and texture coordinates still
    // come from the mesh, so the posed vertices must match its vertices in number and order.
    if (Skin* skin = piece.model->skin) {
        Fill(GL_ARRAY_BUFFER, posed_, skin->Vertices());
        FeedAttribute(kPosition, 3, sizeof(PosedVertex), offsetof(PosedVertex, position));
        FeedAttribute(kNormal, 3, sizeof(PosedVertex), offsetof(PosedVertex, normal));
    }
}

void MeshPass::useMaterial(const Material& material, bool selected, const Shading& shading) {
    const bool lit = !material.unlit;
    // The variant is chosen before any uniform is set, since uniforms belong to the program in
    // use.
    shaded_.Use({{"TEXTURED", material.texture != nullptr},
                 {"TWO_TEXTURES", material.texture && material.secondTexture},
                 {"CUTOUT", material.blend == Blend::Cutout},
                 {"UNLIT", !lit},
                 {"DETAILED", selected || !isPlain(material)},
                 {"SHADOWS", lit && shading.shadows && material.depth != DepthMode::OnTop},
                 {"SOFT_SHADOWS", lit && shading.shadows && shading.softShadows}});
    shaded_.Set("uColor", Shown(material.color));
    shaded_.Set("uHighlight", Shown(selected ? shading.highlight : kClear));
    shaded_.Set("uEmission", Shown(material.emission));
    const bool isPrint = material.texture && material.textureIsPrint;
    shaded_.Set("uFinish", Vec4(Clamp01(material.gloss), material.metal, isPrint, !material.IsSeeThrough()));
    // Additive things fade to black, which adds nothing; the haze's colour would be added to a
    // background that may already have it.
    const Color haze = material.blend == Blend::Additive ? kBlack : shading.haze;
    shaded_.Set("uHaze", Shown(haze.WithAlpha(material.depth == DepthMode::OnTop ? 0 : material.haze)));
    bindTextures(shaded_, material);
    setDepthAndBlending(material);
}

// Call it after the shader's variant is in use. Units without a texture keep what was bound to
// them before.
void MeshPass::bindTextures(const Shader& shader, const Material& material) {
    if (material.texture) {
        uploads_.Bind(kMainUnit, material.texture);
        shader.Set("uTiling", Vec4(material.textureScale, material.textureOffset));
    }
    if (material.secondTexture) {
        uploads_.Bind(kSecondUnit, material.secondTexture);
        shader.Set("uSecondTiling", Vec4(material.secondTextureScale, material.secondTextureOffset));
    }
}

}  // namespace velmora
