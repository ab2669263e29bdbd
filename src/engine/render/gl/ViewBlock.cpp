/*
 * Packs a view's camera and light into the uniform block that shaders read, and writes the GLSL
 * that declares it. The constructor does the sums that are the same for every pixel: it makes
 * light colours linear, scales them by their strength and puts extra values in spare w components.
 * The struct is uploaded byte for byte, so its members must keep the order and types of the std140
 * block in the GLSL text.
 */
#include "engine/render/gl/ViewBlock.h"

#include <algorithm>

#include <fmt/core.h>

namespace velmora {
namespace {

// GLSL has no saturate of its own, so a shader must define it ahead of this text. In skyColor, y =
// 0 gives the pure horizon colour and y = 1 the pure zenith; the ground starts to mix in below y =
// -0.2 and has taken over by about -0.53.
constexpr std::string_view kDeclaration = R"(
layout(std140) uniform View {
    mat4 uToClip;
    vec4 uEye, uForward, uToSun, uSunlight, uLightFromAbove, uLightFromBelow, uZenith, uHorizon, uGround;
    mat4 uToLight;
    vec4 uCascades[3];
};
#define kShadowTexel uCascades[0].w

// The shown colour of the bare sky, at the height y of a unit direction.
vec3 skyColor(float y) {
    float low = 1.0 - saturate(y);
    low *= low;
    vec3 above = mix(uZenith.rgb, uHorizon.rgb, low * (0.5 + 0.5 * low * low));
    return mix(above, uGround.rgb, saturate(-3.0 * y - 0.6));
}

// Sky from above and the ground's bounce from below. The rest gives things shape in the shade: a soft light from
// opposite the sun, and a little more on what faces the viewer.
vec3 ambientLight(vec3 normal) {
    float fill = 0.14 * saturate(dot(normal, vec3(-uToSun.x, 0.4, -uToSun.z)) * 1.5) * (1.0 - normal.y);
    float facing = saturate(-dot(normal, uForward.xyz));
    return mix(uLightFromBelow.rgb, uLightFromAbove.rgb, 0.5 + 0.5 * normal.y) * (0.95 + 0.22 * facing + fill);
}
)";

Vec4 linear(Color color) {
    return Shown(color * color);
}

// The eye discounts much of the blue of skylight, so shade that took all of it would look painted.
Vec4 skylight(const Atmosphere& air) {
    constexpr float kHorizonShare = 0.6f;
    constexpr float kDiscounted = 0.3f;
    const Vec4 mean = Lerp(linear(air.zenith), linear(air.horizon), kHorizonShare);
    // Moves the colour 30% of the way to a grey of the same brightness. (0.2, 0.4, 0.8) has a grey
    // of 0.4 and becomes (0.26, 0.4, 0.68).
    return Lerp(mean, Vec4(Dot(Vec3(mean), {0.3f, 0.55f, 0.15f})), kDiscounted);
}

}  // namespace

// The floor on the haze's distance keeps the division finite at zero, with 1000 as the largest
// result. The sky's own three colours stay sRGB, because skyColor returns a shown colour.
ViewBlock::ViewBlock(const View& view, const Lighting& lighting, const ShadowLookup& shadowLookup)
    : toClip(view.toClip),
      eye(view.eye, 1 / std::max(lighting.atmosphere.hazeDistance, 0.001f)),
      forward(view.forward, view.camera.orthographic ? 1 : 0),
      toSun(-lighting.sunDirection, 0),
      sunlight(linear(lighting.sun.color) * lighting.sun.intensity),
      lightFromAbove(skylight(lighting.atmosphere) * (0.74f * lighting.atmosphere.ambient)),
      lightFromBelow(linear(lighting.atmosphere.ground) * (0.95f * lighting.atmosphere.ambient)),
      shownZenith(Shown(lighting.atmosphere.zenith)),
      shownHorizon(Shown(lighting.atmosphere.horizon)),
      shownGround(Shown(lighting.atmosphere.ground)),
      shadows(shadowLookup) {}

std::string ViewBlock::Declaration() {
    const auto glsl = [](Vec3 v) { return fmt::format("vec3({}, {}, {})", v.x, v.y, v.z); };
    // The block's text goes in as an argument, not as part of the format, so its braces are copied
    // as they are. The float() is there because fmt prints a whole float without a decimal point,
    // which GLSL would take for an int.
    return fmt::format(
        "const vec3 kShadowReach = {}, kShadowHalfWidth = {};\n"
        "const float kShadowDepth = float({});\n{}",
        glsl(kShadowReach), glsl(kShadowHalfWidth), kShadowDepth, kDeclaration);
}

}  // namespace velmora
