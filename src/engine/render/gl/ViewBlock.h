// What every shader knows of the camera and the light: one uniform block, filled once for each view.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/Stage.h"
#include "engine/render/View.h"

namespace velmora {

// Where to find a point in the shadow maps.
struct ShadowLookup {
    Mat4 toLight{1};               // from an offset to the eye, to metres from the focus along the sun's axes
    std::array<Vec4, 3> cascades;  // from those metres to a map: an offset, and a scale in w
    Vec4 reach;                    // of each cascade, squared; in w, the size of a texel
};

// Shaders light in linear space, and take a colour's square for that: it is near enough to sRGB's curve, and a square
// and a square root are cheap. "Shown" colours are sRGB.
struct ViewBlock {
    ViewBlock(const View& view, const Lighting& lighting, const ShadowLookup& shadowLookup);

    Mat4 toClip;
    Vec4 eye;      // in w, 1 / the haze's distance
    Vec4 forward;  // in w, 1 for an orthographic view
    Vec4 toSun;
    Vec4 sunlight;
    Vec4 lightFromAbove;
    Vec4 lightFromBelow;
    Vec4 shownZenith;
    Vec4 shownHorizon;
    Vec4 shownGround;
    ShadowLookup shadows;

    static constexpr std::string_view kDeclaration = R"(
layout(std140) uniform View {
    mat4 uToClip;
    vec4 uEye, uForward, uToSun, uSunlight, uLightFromAbove, uLightFromBelow, uZenith, uHorizon, uGround;
    mat4 uToLight;
    vec4 uCascades[3], uReach;
};

// The shown colour of the bare sky, at the height y of a unit direction.
vec3 skyColor(float y) {
    float low = 1.0 - saturate(y);
    low *= low;
    vec3 above = mix(uZenith.rgb, uHorizon.rgb, low * (0.5 + 0.5 * low * low));
    return mix(above, uGround.rgb, saturate(-3.0 * y - 0.6));
}
)";
};

inline Vec4 Shown(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace velmora
