// Everything that one camera has to draw, as plain data. Renderers fill it, and the OpenGL side reads it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace velmora {

class Skin;

// A mesh in its place. Models out of sight are listed too, for their shadows.
struct Model {
    const MeshPtr* mesh = nullptr;
    std::span<const MaterialPtr> materials;
    Mat4 matrix{1};
    Skin* skin = nullptr;  // if any, it gives the positions and normals
    Bounds bounds;
    float distance = 0;  // m from the camera to the bounds
    Layer layer = Layer::Default;
    bool mirrored = false;
    bool castsShadow = false;
    // Tells this model, in this place, from any other. 0 while it is on the move.
    std::uint64_t placement = 0;
};

// Unlit, see-through quads in the world that share a look.
struct SpriteRun {
    Material material;
    Model model;  // its bounds, distance and layer
};

struct SpriteLook {
    TexturePtr texture;
    bool additive = false;
    bool onTop = false;
};

class DrawList {
public:
    // Asks every running renderer on the camera's layers.
    explicit DrawList(const View& seenFrom);

    // Leaves out a model whose size or place makes no sense.
    void AddModel(const Model& model);

    // Starts a run of quads. Runs are drawn far to near by `position`; those at one position, in the order given.
    void BeginSprites(Layer layer, Vec3 position, const SpriteLook& look);
    // The corners go round the quad, from the one at `uv.min` to the one at (uv.max.x, uv.min.y) and on.
    void AddSprite(const std::array<Vec3, 4>& corners, Color color, const Rect& uv = {{0, 0}, {1, 1}});

    const View& view;
    const double now;  // game seconds
    std::vector<Model> models;
    std::vector<SpriteRun> spriteRuns;
    Mesh sprites;  // one slot for each run
};

}  // namespace velmora
