/*
 * Collects one camera's models and sprite quads by letting each renderer on its layers submit
 * itself. Coordinates that are NaN, infinite or absurdly large are stopped here, before they reach
 * sorting or drawing. Sprite quads of all runs share one mesh, in which slot i belongs to
 * spriteRuns[i].
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// False for NaN as well.
bool isInWorld(Vec3 point) {
    constexpr float kEdge = 1e7f;  // m; beyond it a float can't tell metres apart
    return glm::all(glm::lessThan(glm::abs(point), Vec3(kEdge)));
}

}  // namespace

DrawList::DrawList(const View& seenFrom) : view(seenFrom), now(FrameTiming::Current().now) {
    const std::vector<Renderer*>& renderers = Stage::Current().renderers;
    models.reserve(renderers.size());
    // Walks the Stage's own vector, so a Submit must not add or remove renderers.
    for (Renderer* renderer : renderers) {
        if (view.camera.layers.Has(renderer->Owner().GetLayer())) renderer->Submit(*this);
    }
}

void DrawList::AddModel(const Model& model) {
    // One differing axis is enough, so a flat floor passes and a single point does not.
    const bool hasSize = model.bounds.min != model.bounds.max;
    if (hasSize && isInWorld(model.bounds.min) && isInWorld(model.bounds.max)) models.push_back(model);
}

void DrawList::BeginSprites(Layer layer, Vec3 position, const SpriteLook& look) {
    // A distance of NaN would have no order among the runs, so a position outside the world counts
    // as 0, the nearest.
    spriteRuns.push_back({{.texture = look.texture,
                           .unlit = true,
                           .blend = look.additive ? Blend::Additive : Blend::Alpha,
                           .depth = look.onTop ? DepthMode::OnTop : DepthMode::Normal,
                           .doubleSided = true},
                          {.distance = isInWorld(position) ? Distance(view.eye, position) : 0, .layer = layer}});
    sprites.slots.emplace_back();
}

// Needs a run from BeginSprites first, as it adds to the last one. One bad corner drops the whole
// quad.
void DrawList::AddSprite(const std::array<Vec3, 4>& corners, Color color, const Rect& uv) {
    if (!std::ranges::all_of(corners, isInWorld)) return;

    const auto first = static_cast<std::uint32_t>(sprites.vertices.size());
    // Indices count from the start of the shared mesh: the second quad gets 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) sprites.slots.back().push_back(first + corner);
    const std::array<Vec2, 4> uvs{uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        sprites.vertices.push_back({.position = corners[i], .uv = uvs[i], .color = color});
        spriteRuns.back().model.bounds.Add(corners[i]);
    }
}

}  // namespace velmora
