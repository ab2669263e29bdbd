// How a surface looks. Materials are shared by pointer; MeshRenderer::OwnMaterial gives one that is safe to change.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace velmora {

enum class Blend {
    Opaque,
    Cutout,    // holes where the alpha is below a half
    Alpha,     // see-through; drawn far to near, and casts no shadow
    Additive,  // light added to what is behind; casts no shadow
};

enum class DepthMode {
    Normal,
    Decal,  // wins against the surface that it lies on
    OnTop,  // drawn last, through everything else: gizmos
};

struct Material {
    std::string name;
    Color color;  // multiplies the texture and the vertex colours

    TexturePtr texture;
    Vec2 textureScale{1, 1};  // repeats for each unit of the mesh's coordinates, which for MetricUv is a metre
    Vec2 textureOffset;
    // A print on cloth: the texture keeps its own colours, laid over `color` by its alpha.
    bool textureIsPrint = false;

    // Mixed evenly with the first, and glints where both are bright. Scrolling the two apart makes water.
    TexturePtr secondTexture;
    Vec2 secondTextureScale{1, 1};
    Vec2 secondTextureOffset;

    float gloss = 0;  // 0 is matt and cheapest to draw; 0.3 satin, 0.6 paint, 1 a mirror
    float metal = 0;  // 1 reflects the sky in its own colour
    Color emission = kBlack;
    bool unlit = false;  // shows exactly its own colours, whatever the light
    float haze = 1;      // how much of the distance's haze it takes

    Blend blend = Blend::Opaque;
    DepthMode depth = DepthMode::Normal;
    bool doubleSided = false;

    bool IsSeeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

using MaterialPtr = std::shared_ptr<const Material>;

// MakeMaterial({.name = "rail", .color = Color::Hex(0xd03a2a), .gloss = 0.6f})
inline std::shared_ptr<Material> MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace velmora
