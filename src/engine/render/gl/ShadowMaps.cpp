/*
 * Keeps the sun's depth maps current with as little drawing as it can. Update sorts the casters
 * into still and moving ones, recentres the maps that the focus is about to leave, and redraws a
 * still map when its contents have changed. It then repairs the live copies from the still ones
 * and draws the moving casters over them. The order matters: the patches left by one frame's
 * moving casters are what the next frame restores. The lookup it returns is valid for the centres
 * chosen in that same call.
 */
#include "engine/render/gl/ShadowMaps.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace velmora {
namespace {

// A see-through material, or one with another depth mode, casts nothing. The same test feeds the
// fingerprint, so a material that starts or stops blocking light makes the still map be redrawn.
bool stopsLight(const Material* material) {
    return material && !material->IsSeeThrough() && material->depth == DepthMode::Normal;
}

// Changes whenever the model's shadow may have. It is well mixed, so that a sum of them stands for a set.
std::uint64_t fingerprint(const Model& model) {
    // Chained, so the order of the materials counts within a model, while the sum in drawStill
    // doesn't depend on the order of the models.
    std::uint64_t mixed = RandomSource(model.placement).Bits();
    for (const MaterialPtr& material : model.materials) mixed = RandomSource(mixed + stopsLight(material.get())).Bits();
    return mixed;
}

void addPatch(std::vector<Rect>& patches, const Rect& added) {
    constexpr std::size_t kMostPatches = 12;  // each is a call to OpenGL
    // Grows the first patch that the new one overlaps. With twelve patches and no overlap, `patch`
    // is the end, and stepping back picks the last one to grow. Grown patches may overlap each
    // other, which merely copies some texels twice.
    auto patch = std::ranges::find_if(patches, [&](const Rect& old) { return !old.Intersection(added).IsEmpty(); });
    if (patch == patches.end()) {
        if (patches.size() < kMostPatches) return patches.push_back(added);
        --patch;
    }
    *patch = {glm::min(patch->min, added.min), glm::max(patch->max, added.max)};
}

}  // namespace

ShadowMaps::ShadowMaps(MeshPass& meshes, int side) : meshes_(meshes), side_(side), whole_{{0, 0}, Vec2(side)} {
    for (int i = 0; i < std::ssize(cascades_); ++i) {
        cascades_[i].reach = kShadowReach[i];
        cascades_[i].halfWidth = kShadowHalfWidth[i];
    }
    // Gives every cascade a layer of one texture array, so a shader can pick its map by index. The
    // comparison mode makes a read return how much of the light passes, not a depth.
    const auto allocate = [this](GLuint maps, GlFramebuffer Cascade::*framebuffer) {
        BindTexture(kShadowUnit, maps, GL_TEXTURE_2D_ARRAY);
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side_, side_, std::ssize(cascades_));
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE, GL_TEXTURE_2D_ARRAY);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        for (int layer = 0; layer < std::ssize(cascades_); ++layer) {
            glBindFramebuffer(GL_FRAMEBUFFER, cascades_[layer].*framebuffer);
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps, 0, layer);
        }
    };
    allocate(stillMaps_, &Cascade::still);
    allocate(liveMaps_, &Cascade::live);
}

ShadowLookup ShadowMaps::Update(const DrawList& list, Vec3 sunDirection) {
    const Mat3 toLight = ToSunAxes(sunDirection);
    // The member starts as all zeros, which no rotation equals, so the first call also takes this
    // branch. A new direction makes every still map stale.
    if (std::exchange(toLight_, toLight) != toLight) {
        for (Cascade& cascade : cascades_) cascade.stillContents.reset();
    }

    // With absolute values, the matrix turns a box's size into the size of the box around it along
    // the sun's axes. A 2 by 2 square turned by 45 degrees becomes 0.707 * 2 + 0.707 * 2 = 2.83
    // wide.
    const Mat3 spread(glm::abs(toLight[0]), glm::abs(toLight[1]), glm::abs(toLight[2]));
    std::vector<Caster> still;
    std::vector<Caster> moving;
    for (const Model& model : list.models) {
        if (!model.castsShadow) continue;
        (model.placement ? still : moving)
            .push_back({&model, Vec2(toLight * model.bounds.Center()), Vec2(spread * model.bounds.Size()) / 2.f});
    }

    const View& view = list.view;
    const Vec3 focus = toLight * (view.eye + view.forward * view.camera.shadowFocus);
    glViewport(0, 0, side_, side_);
    for (Cascade& cascade : cascades_) {
        follow(cascade, focus);
        drawStill(cascade, still);
    }
    // A copy waits for the drawing before it, so all the copies come first.
    for (Cascade& cascade : cascades_) restorePatches(cascade);

    ShadowLookup lookup{.toLight = Mat4(toLight)};
    // Takes the focus away after the rotation, so the shader gets small numbers around it.
    lookup.toLight[3] = Vec4(-focus, 1);
    for (std::size_t i = 0; i < cascades_.size(); ++i) {
        Cascade& cascade = cascades_[i];
        drawMoving(cascade, moving, Vec2(focus), i > 0 ? cascades_[i - 1].reach : 0);

        const float scale = 0.5f / cascade.halfWidth;
        // Map coordinates run from 0 to 1 with the centre at 0.5. In the first map, with a half
        // width of 10, a focus 3 m to the side of the centre lies at 0.5 + 3 * 0.05 = 0.65.
        lookup.cascades[i] = Vec4((focus - cascade.center) * scale / Vec3(1, 1, kShadowDepth) + 0.5f, 0);
    }
    lookup.cascades[0].w = 1.f / static_cast<float>(side_);
    BindTexture(kShadowUnit, liveMaps_, GL_TEXTURE_2D_ARRAY);
    return lookup;
}

float ShadowMaps::texelOf(const Cascade& cascade) const {
    return 2 * cascade.halfWidth / static_cast<float>(side_);
}

// A map moves by whole texels, so its shadows come out the same after the move as before it.
void ShadowMaps::follow(Cascade& cascade, Vec3 focus) {
    const float texel = texelOf(cascade);
    // How far the focus may stray before what is read would leave the map, less a margin of four
    // texels for filtering and offsets. The first map at 2048 texels has 10 - 6 - 0.04 = 3.96 m.
    const float slack = cascade.halfWidth - cascade.reach - 4 * texel;
    const Vec3 strayed = glm::abs(focus - cascade.center);
    if (cascade.stillContents && std::max(strayed.x, strayed.y) < slack && strayed.z < cascade.halfWidth) return;
    cascade.center = glm::round(focus / texel) * texel;
    cascade.stillContents.reset();
}

void ShadowMaps::drawStill(Cascade& cascade, const std::vector<Caster>& casters) {
    std::vector<const Model*> models;
    std::uint64_t contents = 0;
    for (const auto& [model, center, half] : casters) {
        // The distance from the map's centre to the caster's nearer edge on each axis. At 12 m off
        // with a half size of 3 the gap is 9, so a map of half width 10 still takes it.
        const Vec2 gap = glm::abs(center - Vec2(cascade.center)) - half;
        if (std::max(gap.x, gap.y) > cascade.halfWidth) continue;
        models.push_back(model);
        contents += fingerprint(*model);
    }
    // An empty optional differs from every number, even 0, so after a reset a map without casters
    // is cleared too.
    if (std::exchange(cascade.stillContents, contents) == contents) return;

    glBindFramebuffer(GL_FRAMEBUFFER, cascade.still);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw(cascade, models);
    // The live copy is now out of date everywhere, and this one patch replaces the smaller ones.
    cascade.patches = {whole_};
}

void ShadowMaps::restorePatches(Cascade& cascade) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, cascade.still);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cascade.live);
    // Emptying the list here lets drawMoving collect this frame's patches for the next restore.
    for (const Rect& patch : std::exchange(cascade.patches, {})) {
        const PixelSize min(patch.min);
        const PixelSize max(patch.max);
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

void ShadowMaps::drawMoving(Cascade& cascade, const std::vector<Caster>& casters, Vec2 focus, float innerReach) {
    constexpr float kSmallest = 5;  // texels from the middle to a corner; anything less would only flicker
    const float texel = texelOf(cascade);

    std::vector<const Model*> models;
    for (const auto& [model, center, half] : casters) {
        const float away = Distance(center, focus);
        const float radius = Length(half);
        // A map is read in a ring, from the reach of the map inside it to its own. In the second,
        // a caster 3 m away with radius 1 gets to 3 + 1 + 0.16 = 4.16 m at 2048 texels, short of
        // 6, and is left to the first.
        const bool isRead = away - radius < cascade.reach && away + radius + 4 * texel > innerReach;
        const bool isSeen = radius > kSmallest * texel || &cascade != &cascades_.back();
        if (!isRead || !isSeen) continue;

        const Vec2 middle = (center - Vec2(cascade.center)) / texel + static_cast<float>(side_) / 2.f;
        // Rounded outwards and widened by a texel, so that the restore wipes all that the caster
        // drew.
        const Rect patch =
            whole_.Intersection({glm::floor(middle - half / texel) - 1.f, glm::ceil(middle + half / texel) + 1.f});
        if (patch.IsEmpty()) continue;
        addPatch(cascade.patches, patch);
        models.push_back(model);
    }
    if (models.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, cascade.live);
    draw(cascade, models);
}

void ShadowMaps::draw(const Cascade& cascade, const std::vector<const Model*>& models) {
    Pieces pieces;
    for (const Model* model : models) meshes_.AddPieces(pieces, *model);
    std::erase_if(pieces, [](const Piece& piece) { return !stopsLight(piece.material); });
    MeshPass::SortForDrawing(pieces);

    // Brings the map's width to -1 to 1, and its depth likewise: the first map reaches 10 * 12 =
    // 120 m either way along the light.
    const Vec3 scale = Vec3(1, 1, 1 / kShadowDepth) / cascade.halfWidth;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the sun, more on slanted faces, so that lit
    // surfaces don't shade themselves.
    glPolygonOffset(1, 2);
    meshes_.DrawFlat(pieces, Compose(-cascade.center * scale, kNoRotation, scale) * Mat4(toLight_));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace velmora
