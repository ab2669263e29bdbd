/*
 * Gathers the quads into one list of triangles and cuts that list into batches, which are then
 * drawn in order with one texture and one clip apiece. The vertex array records the corner layout
 * once, in the constructor, so Draw has only to refill the buffer. Quads are painted in the order
 * given, without a depth test, so a later one covers an earlier one.
 */
#include "engine/render/gl/OverlayPass.h"

#include <cstddef>

namespace velmora {
namespace {

// Positions are pixels: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uScreen;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen.xy * 2.0 - 1.0, 0, 1);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(uTexture, vUv, -0.5);
#endif
})";

struct Batch {
    const TexturePtr* texture;
    Rect clip;
    GLint first = 0;
    GLsizei count = 0;
};

}  // namespace

OverlayPass::OverlayPass(Uploads& uploads) : uploads_(uploads), shader_(kVertexShader, kFragmentShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    FeedAttribute(0, 2, sizeof(OverlayCorner), offsetof(OverlayCorner, position));
    FeedAttribute(1, 2, sizeof(OverlayCorner), offsetof(OverlayCorner, uv));
    FeedAttribute(2, 4, sizeof(OverlayCorner), offsetof(OverlayCorner, color));
}

void OverlayPass::Draw(const std::vector<OverlayQuad>& quads, PixelSize size) {
    const Rect screen{{0, 0}, Vec2(size)};
    std::vector<OverlayCorner> corners;
    std::vector<Batch> batches;
    for (const OverlayQuad& quad : quads) {
        const Rect clip = screen.Intersection(quad.clip);
        if (clip.IsEmpty()) continue;
        // Only neighbours are merged, which keeps the painting order: textures A, A, B, A give
        // three batches. The batch points into `quads`, which outlives it.
        if (batches.empty() || *batches.back().texture != quad.texture || batches.back().clip != clip) {
            batches.push_back({&quad.texture, clip, static_cast<GLint>(corners.size())});
        }
        // Two triangles that share the edge from corner 0 to corner 2.
        for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(quad.corners[corner]);
        batches.back().count += 6;
    }
    if (batches.empty()) return;

    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, corners_, corners);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    BlendOver();
    for (const auto& [texture, clip, first, count] : batches) {
        shader_.Use({{"TEXTURED", *texture != nullptr}});
        // Uniforms belong to a program, and the batch may have switched variants, so this follows
        // Use.
        shader_.Set("uScreen", Vec4(screen.max, 0, 0));
        if (*texture) uploads_.Bind(kMainUnit, *texture);
        ClipTo(clip);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    // Left on, the scissor would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace velmora
