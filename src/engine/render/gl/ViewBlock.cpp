#include "engine/render/gl/ViewBlock.h"

#include <algorithm>

namespace velmora {
namespace {

Vec4 linear(Color color) {
    return Shown(color * color);
}

// The eye discounts much of the blue of skylight, so shade that took all of it would look painted.
Vec4 skylight(const Atmosphere& air) {
    constexpr float kHorizonShare = 0.6f;
    constexpr float kDiscounted = 0.3f;
    const Vec4 mean = Lerp(linear(air.zenith), linear(air.horizon), kHorizonShare);
    return Lerp(mean, Vec4(Dot(Vec3(mean), {0.3f, 0.55f, 0.15f})), kDiscounted);
}

}  // namespace

ViewBlock::ViewBlock(const View& view, const Lighting& lighting, const ShadowLookup& shadowLookup)
    : toClip(view.toClip),
      eye(view.eye, 1 / std::max(lighting.atmosphere.hazeDistance, 0.001f)),
      forward(view.forward, view.camera.orthographic ? 1 : 0),
      toSun(-lighting.sunDirection, 0),
      sunlight(linear(lighting.sun.color) * lighting.sun.intensity),
      lightFromAbove(skylight(lighting.atmosphere) * (0.68f * lighting.atmosphere.ambient)),
      lightFromBelow(linear(lighting.atmosphere.ground) * (0.68f * lighting.atmosphere.ambient)),
      shownZenith(Shown(lighting.atmosphere.zenith)),
      shownHorizon(Shown(lighting.atmosphere.horizon)),
      shownGround(Shown(lighting.atmosphere.ground)),
      shadows(shadowLookup) {}

}  // namespace velmora
