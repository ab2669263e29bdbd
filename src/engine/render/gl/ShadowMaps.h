// The sun's shadows: three maps of growing reach about the camera's focus, of which a pixel reads one.
//
// Each map is kept twice. One copy holds what stands still, and is drawn again only when that changes or the focus
// nears its edge. The other is the one that is read: in each frame the patches that moving things covered are restored
// from the first, and those things are drawn anew.
#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ShadowLayout.h"

namespace velmora {

class ShadowMaps {
public:
    ShadowMaps(MeshPass& meshes, int side);

    // Brings the maps up to date and binds them. It changes the framebuffer in use.
    ShadowLookup Update(const DrawList& list, Vec3 sunDirection);

private:
    // A model as the sun sees it: metres along the sun's axes.
    struct Caster {
        const Model* model;
        Vec2 center;
        Vec2 half;
    };

    struct Cascade {
        float reach = 0;  // m
        float halfWidth = 0;
        Vec3 center;  // along the sun's axes
        std::optional<std::uint64_t> stillContents;
        std::vector<Rect> patches;  // texels in which the two copies differ
        GlFramebuffer still;
        GlFramebuffer live;
    };

    float texelOf(const Cascade& cascade) const;  // m
    void follow(Cascade& cascade, Vec3 focus);
    void drawStill(Cascade& cascade, const std::vector<Caster>& casters);
    void restorePatches(Cascade& cascade);
    void drawMoving(Cascade& cascade, const std::vector<Caster>& casters, Vec2 focus, float innerReach);
    void draw(const Cascade& cascade, const std::vector<const Model*>& models);

    MeshPass& meshes_;
    int side_;  // texels
    Rect whole_;
    GlTexture stillMaps_;
    GlTexture liveMaps_;
    Mat3 toLight_{0};
    std::array<Cascade, 3> cascades_;
};

}  // namespace velmora
