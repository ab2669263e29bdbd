/*
 * Draws one camera's picture in passes whose order matters. Draw settles the light first, then
 * gathers the pieces in sight, and draws the solid ones, the sky, the selection's outline, the
 * see-through ones and the glow on top of each other. One uniform buffer, bound in the constructor
 * and refilled for each view, carries the camera and light to the shaders. The shadow maps and the
 * sky pass are made when a view first needs them.
 */
#include "engine/render/gl/ViewDrawer.h"

#include <algorithm>

#include "engine/render/Glow.h"
#include "engine/render/gl/ViewBlock.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

constexpr Color kSelection = Color::Hex(0x2ee6ff);

Color selectionTint(double now) {
    constexpr double kPulse = 1.4;  // s
    // The alpha swings between 0.26 and 0.50 once every 1.4 s; at now = 0.35 it is at its peak.
    return kSelection.WithAlpha(0.38f + 0.12f * static_cast<float>(std::sin(now / kPulse * 2 * kPi)));
}

}  // namespace

ViewDrawer::ViewDrawer(Uploads& uploads, int shadowSide)
    : uploads_(uploads), meshes_(uploads), glow_(meshes_), shadowSide_(shadowSide) {
    glDepthFunc(GL_LEQUAL);
    Fill(GL_UNIFORM_BUFFER, viewBlock_, std::array<std::byte, sizeof(ViewBlock)>{});
    // The block's declaration names no binding point, and GL's default for that is 0.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
}

void ViewDrawer::Draw(const DrawList& list, const Target& target, ViewOptions options) {
    const View& view = list.view;
    const Background background = options.background ? view.camera.background : Background::None;
    Lighting lighting = Stage::Current().CurrentLighting();
    // This sun is given relative to the camera, so its light turns along with the view. Only the
    // local copy of the lighting changes.
    if (view.camera.ownSun) {
        const Vec3 along = Euler(*view.camera.ownSun) * kForward;
        lighting.sunDirection = view.right * along.x + view.up * along.y + view.forward * along.z;
    }
    const Shading shading = prepareLight(list, lighting, options);
    const Pieces seen = piecesInSight(list);

    // Bound only after prepareLight, so that it replaces whatever the shadow update left bound.
    target.Use();
    const Color clear = view.camera.backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    // Without a background the target's colours are kept, to be drawn over. glClear obeys the
    // depth mask, so earlier drawing must have left depth writes on.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background == Background::Color ? GL_COLOR_BUFFER_BIT : 0));

    // This split relies on SortForDrawing putting the see-through pieces last. If there are none,
    // the second range is empty.
    const auto seeThrough = std::ranges::find_if(seen, &Material::IsSeeThrough, &Piece::material);
    meshes_.DrawShaded({seen.begin(), seeThrough}, shading);
    if (background == Background::Sky) {
        if (!sky_) sky_.emplace(uploads_);
        sky_->Draw(view, lighting.atmosphere, list.now);
    }
    outlineSelection(view, seen);
    meshes_.DrawShaded({seeThrough, seen.end()}, shading);

    const Glow* glow = view.camera.Owner().Get<Glow>();
    if (glow && glow->IsEnabled()) glow_.Draw(view, seen, shading, glow->strength, target);
}

Shading ViewDrawer::prepareLight(const DrawList& list, const Lighting& lighting, ViewOptions options) {
    // The camera's own background decides about shadows here, even if the options leave the
    // background out of this picture.
    const Shading shading{
        .shadows = lighting.sun.shadows && list.view.camera.background != Background::None && !list.models.empty(),
        .softShadows = options.softShadows,
        .haze = lighting.atmosphere.horizon,
        .highlight = selectionTint(list.now)};
    ShadowLookup lookup{.toLight = Mat4(ToSunAxes(lighting.sunDirection))};
    if (shading.shadows) {
        if (!shadows_) shadows_.emplace(meshes_, shadowSide_);
        lookup = shadows_->Update(list, lighting.sunDirection);
    }
    Fill(GL_UNIFORM_BUFFER, viewBlock_, std::array{ViewBlock(list.view, lighting, lookup)});
    return shading;
}

Pieces ViewDrawer::piecesInSight(const DrawList& list) {
    Pieces pieces;
    for (const Model& model : list.models) {
        if (list.view.Sees(model.bounds)) meshes_.AddPieces(pieces, model);
    }
    meshes_.AddSprites(pieces, list);
    MeshPass::SortForDrawing(pieces);
    return pieces;
}

// The silhouette, shifted every way and drawn wherever it is not itself. It shows through all but what is on top.
void ViewDrawer::outlineSelection(const View& view, const Pieces& seen) {
    constexpr float kWidth = 0.0042f;  // of the picture's height
    constexpr int kShifts = 8;

    Pieces selected;
    std::ranges::copy_if(seen, std::back_inserter(selected),
                         [](const Piece& piece) { return piece.model->layer == Layer::TransparentFX; });
    if (selected.empty()) return;

    glEnable(GL_STENCIL_TEST);
    // The first, invisible drawing marks the silhouette with 1, and the shifted ones colour only
    // unmarked pixels. They leave marks too, so where they overlap a pixel is coloured just once.
    // This needs the stencil that Draw has cleared.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Squeezes every depth to one value, so the pieces' real distance plays no part in the depth
    // test.
    glDepthRangef(kOnTopDepth, kOnTopDepth);
    BlendOver();
    meshes_.DrawFlat(selected, view.toClip, kClear);
    for (int i = 0; i < kShifts; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / kShifts;
        // Clip space is 2 units high, hence the doubling, and the x part is scaled by the aspect
        // ratio. At 1920 x 1080 the shift is 0.0084 up or 0.0047 sideways, about 4.5 pixels either
        // way. As it is applied after toClip, the outline is equally wide at any distance.
        const Vec2 shift = Vec2(std::cos(turn) * view.size.y / view.size.x, std::sin(turn)) * (2 * kWidth);
        meshes_.DrawFlat(selected, Compose(Vec3(shift, 0), kNoRotation) * view.toClip, kSelection);
    }
    glDepthRangef(0, 1);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace velmora
