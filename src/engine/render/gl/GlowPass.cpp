/*
 * Adds a halo to a finished picture in three stages: the glowing pieces are drawn small, with
 * whatever hides them in black, then blurred across and down, and the result is blended over the
 * target. One rectangle, in shares of the picture, bounds the work of every stage, so it holds at
 * targets of different sizes. The sources must come first, because the blurs take their size from
 * them.
 */
#include "engine/render/gl/GlowPass.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kSourceLines = 360;  // whatever the screen's size, so that the halo is as wide on all
constexpr float kReach = 0.045f;     // of the picture's height

// The weights add up to 0.5 and each counts for two samples, so an even area keeps its brightness.
// The farthest sample lies 3.5 steps away; with a step of a quarter of the reach that is 0.875 of
// it, within the margin added to the area.
constexpr std::string_view kBlurShader = R"(
uniform sampler2D uTexture;
uniform vec4 uStep;
in vec2 vPoint;
out vec4 oColor;

vec4 pair(float steps) {
    vec2 uv = vPoint * 0.5 + 0.5;
    return texture(uTexture, uv + uStep.xy * steps) + texture(uTexture, uv - uStep.xy * steps);
}
void main() {
    oColor = 0.22 * pair(0.5) + 0.15 * pair(1.5) + 0.09 * pair(2.5) + 0.04 * pair(3.5);
})";

constexpr std::string_view kAddShader = R"(
uniform sampler2D uTexture;
uniform vec4 uStrength;
in vec2 vPoint;
out vec4 oColor;

void main() {
    vec4 halo = texture(uTexture, vPoint * 0.5 + 0.5) * uStrength;
    // By daylight, added light alone would only whiten. So the halo also takes the place of some of what is behind it.
    float cover = max(halo.r, max(halo.g, halo.b));
    oColor = vec4(halo.rgb, 0.6 * cover) / (1.0 + cover);
})";

// Rounds outwards, so that pixels partly covered at the edge are kept: 0.1 to 0.5 of 33 pixels
// becomes 3 to 17.
void clipToShare(const Rect& area, const Target& target) {
    ClipTo({glm::floor(area.min * Vec2(target.Size())), glm::ceil(area.max * Vec2(target.Size()))});
}

}  // namespace

GlowPass::GlowPass(MeshPass& meshes)
    : meshes_(meshes), blur_(kCoverVertexShader, kBlurShader), add_(kCoverVertexShader, kAddShader) {}

void GlowPass::Draw(const View& view, const Pieces& seen, const Shading& shading, float strength,
                    const Target& target) {
    // Scaled by the aspect so that the halo is equally wide both ways: at 1600 by 800 it is 0.0225
    // of the width and 0.045 of the height, 36 pixels each.
    const Vec2 reach = kReach * Vec2(view.size.y / view.size.x, 1);
    Pieces glowing;
    // Starts inside out, so that the first glowing piece sets the bounds.
    Rect area{Vec2(1), Vec2(0)};
    for (const Piece& piece : seen) {
        if (piece.model->layer != Layer::Glow) continue;
        glowing.push_back(piece);
        const Rect cover = view.Cover(piece.model->bounds);
        area = {glm::min(area.min, cover.min - reach), glm::max(area.max, cover.max + reach)};
    }
    if (glowing.empty()) return;

    drawSources(view, seen, glowing, shading, area);
    glDisable(GL_DEPTH_TEST);
    blur(sources_, across_, {reach.x / 4, 0}, area);
    blur(across_, halo_, {0, reach.y / 4}, area);

    target.Use();
    clipToShare(area, target);
    add_.Use();
    add_.Set("uStrength", Vec4(2.5f * strength));
    BindTexture(kMainUnit, halo_.ColorTexture());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawCover();
    glDisable(GL_SCISSOR_TEST);
}

// The glowing things on black, less what hides them.
void GlowPass::drawSources(const View& view, const Pieces& seen, const Pieces& glowing, const Shading& shading,
                           const Rect& area) {
    float farthest = 0;
    for (const Piece& piece : glowing) {
        // The diagonal of the bounds is added to allow for the model's depth; solid things beyond
        // the result are left out below.
        farthest = std::max(farthest, piece.model->distance + Length(piece.model->bounds.Size()));
    }
    Pieces hiding = seen;
    std::erase_if(hiding, [&](const Piece& piece) {
        const Model& model = *piece.model;
        return model.layer == Layer::Glow || piece.material->IsSeeThrough() || model.distance > farthest ||
               view.Cover(model.bounds).Intersection(area).IsEmpty();
    });

    // A 1920 by 1080 view gives 640 by 360, and one lower than 360 keeps its size. At least 2
    // pixels a side remain, since the blur halves them.
    sources_.UseCleared(glm::max(PixelSize(view.size * std::min(kSourceLines / view.size.y, 1.f)), 2));
    clipToShare(area, sources_);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // These go first to fill the depth buffer, so that the hidden parts of glowing things fail the
    // depth test.
    meshes_.DrawFlat(hiding, view.toClip, kClear);
    Shading unhazed = shading;
    // Otherwise the haze's own colour would be spread as light.
    unhazed.haze = kBlack;
    meshes_.DrawShaded(glowing, unhazed);
    glDisable(GL_SCISSOR_TEST);
}

void GlowPass::blur(const Target& from, Target& to, Vec2 step, const Rect& area) {
    to.UseCleared(sources_.Size() / 2);
    clipToShare(area, to);
    blur_.Use();
    blur_.Set("uStep", Vec4(step, 0, 0));
    BindTexture(kMainUnit, from.ColorTexture());
    DrawCover();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace velmora
