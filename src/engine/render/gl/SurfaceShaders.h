// The shaders that meshes are drawn with. Every mesh is an instance, and skins arrive posed, so one vertex shader does.
//
// A software rasteriser runs both sides of every branch, and pays at each pixel for every uniform and texture that is
// read. So most of the picture, which is plain matt surface, has a variant that leaves all it can to the vertices.
// DETAILED adds the rest: gloss, prints, emission, back faces and the selection's tint.
#pragma once

#include <string_view>

namespace velmora {

// Places each vertex once and hands its texture coordinates, light and haze inputs to one of two
// fragment shaders, with macros that cut out what a variant doesn't need. The numbers here must
// match the `layout` locations below, and kModel is the first of four slots, since a matrix takes
// one for each column. Both stages must be built with the same macros, as DETAILED moves the
// ambient light and the surface colour from the vertices to the pixels. Normals are divided by the
// squared scale before the model matrix turns them, which keeps them upright on unevenly scaled
// models. The metric attributes add to the texture coordinates in proportion to the model's scale.
enum Attribute : unsigned { kPosition, kNormal, kUv, kColor, kMetricU, kMetricV, kModel };

// FLAT is for shadows and masks: a projection of its own, and nothing to light.
inline constexpr std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aMetricU;
layout(location = 5) in vec3 aMetricV;
layout(location = 6) in mat4x3 aModel;

uniform mat4 uFlatToClip;
uniform vec4 uColor, uTiling, uSecondTiling;
out vec3 vFromEye;              // in haze distances
out vec3 vSunPoint, vSunNormal;  // along the sun's axes; the point is from the shadows' focus
out vec3 vNormal, vAmbient;
out vec2 vUv, vSecondUv;
out vec4 vColor;

void main() {
    vec4 position = vec4(aModel * vec4(aPosition, 1), 1);
    vec3 scale2 = vec3(dot(aModel[0], aModel[0]), dot(aModel[1], aModel[1]), dot(aModel[2], aModel[2]));
    vec2 uv = aUv + vec2(dot(aMetricU, sqrt(scale2)), dot(aMetricV, sqrt(scale2)));
    vUv = uv * uTiling.xy + uTiling.zw;
    vSecondUv = uv * uSecondTiling.xy + uSecondTiling.zw;
#ifdef FLAT
    gl_Position = uFlatToClip * position;
#else
    gl_Position = uToClip * position;
    vFromEye = (position.xyz - uEye.xyz) * uEye.w;
    vSunPoint = (uToLight * position).xyz;
    vec3 normal = mat3(aModel) * (aNormal / max(scale2, 1e-12));
    vNormal = normal * inversesqrt(dot(normal, normal) + 1e-20);
    vColor = aColor;
#ifndef DETAILED
    vSunNormal = mat3(uToLight) * vNormal;
    vAmbient = ambientLight(vNormal);
    vColor *= uColor;
#endif
#endif
})";

// Writes one colour for everything the mesh covers. It reads nothing but `vUv`, which the vertex
// shader sets before its FLAT branch, so the lighting outputs may stay unset. With CUTOUT, a texel
// whose alpha is below a half is discarded and leaves no depth either, so the holes in a leaf or a
// fence are holes in its shadow too. Without CUTOUT no texture is read, and none needs to be
// bound.
inline constexpr std::string_view kFlatFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec4 uFlatColor;
in vec2 vUv;
out vec4 oColor;

void main() {
#ifdef CUTOUT
    if (texture(uTexture, vUv).a < 0.5) discard;
#endif
    oColor = uFlatColor;
})";

// Colours are squared before lighting and rooted afterwards, so light adds up in roughly linear
// terms. The shadow map is chosen by squared distance from the focus: at 10 m, 100 is above 6 * 6
// but below 28 * 28, which gives layer 1. Shadows fade out between about 101 m, where 2.5 * 0.6 -
// 1.5 is 0, and 130 m, where it is 1, so the last map has no visible edge. Haze grows as 1 - clear
// * clear: halfway to the haze distance it is already 0.75. CUTOUT tests alpha before `uFinish.w`
// can raise it to 1.
inline constexpr std::string_view kSurfaceFragmentShader = R"(
uniform sampler2D uTexture, uSecondTexture;
uniform sampler2DArrayShadow uShadowMaps;
uniform vec4 uColor, uEmission;
uniform vec4 uFinish;     // gloss, metal, 1 for a print, 1 when opaque
uniform vec4 uHaze;       // its shown colour, and how much of it the surface takes
uniform vec4 uHighlight;  // its shown colour and strength
in vec3 vFromEye, vSunPoint, vSunNormal, vNormal, vAmbient;
in vec2 vUv, vSecondUv;
in vec4 vColor;
out vec4 oColor;

float unshadowed(vec3 sunNormal) {
#ifdef SHADOWS
    float away = dot(vSunPoint.xy, vSunPoint.xy);
    bvec3 pastFirst = bvec3(away > kShadowReach.x * kShadowReach.x);
    bvec3 pastSecond = bvec3(away > kShadowReach.y * kShadowReach.y);
    const vec3 scales = 0.5 / kShadowHalfWidth;
    float scale = mix(mix(scales.x, scales.y, pastFirst.x), scales.z, pastSecond.x);
    vec3 offset = mix(mix(uCascades[0].xyz, uCascades[1].xyz, pastFirst), uCascades[2].xyz, pastSecond);

    // Looking from a little off the surface keeps it from shading itself.
    vec3 inMap = (vSunPoint * scale + sunNormal * (1.6 * kShadowTexel)) / vec3(1, 1, kShadowDepth) + offset;
    vec4 at = vec4(inMap.xy, float(pastFirst.x) + float(pastSecond.x), inMap.z);
#ifdef SOFT_SHADOWS
    vec4 a = vec4(0.95, 0.4, 0, 0) * kShadowTexel, b = vec4(-a.y, a.x, 0, 0);
    float lit = 0.25 * (texture(uShadowMaps, at + a) + texture(uShadowMaps, at - a) +
                        texture(uShadowMaps, at + b) + texture(uShadowMaps, at - b));
#else
    float lit = texture(uShadowMaps, at);
#endif
    return max(lit, saturate(away * (2.5 / (kShadowReach.z * kShadowReach.z)) - 1.5));
#else
    return 1.0;
#endif
}

vec3 sunlight(vec3 sunNormal) {
    return uSunlight.rgb * (saturate(-sunNormal.z) * unshadowed(sunNormal));
}

// Leaves shade and middle tones as they are, and rolls off towards white.
vec3 shown(vec3 light) {
    light = max(light, 0.0);  // multisampling reads vertices' values a little beyond their triangle
    vec3 squared = light * light;
    return sqrt(light * inversesqrt(sqrt(1.0 + squared * squared)));
}

vec3 withGloss(vec3 albedo, vec3 normal, vec3 toEye, vec3 sun, vec3 ambient) {
    float gloss = uFinish.x, metal = uFinish.y;
    float facing = saturate(dot(normal, toEye));
    float rim = 1.0 - facing;
    vec3 tint = mix(vec3(0.04 * saturate(3.0 * gloss)), albedo, metal);
    vec3 reflectance = mix(tint, vec3(1), rim * rim * rim * rim * gloss * gloss * 0.7);

    float y = 2.0 * facing * normal.y - toEye.y;
    vec3 mirrored = mix(uGround.rgb * (0.75 - 0.3 * y), skyColor(abs(y)), saturate(0.6 + y * (1.0 + 8.0 * gloss)));
    vec3 surroundings = mix(ambient + 0.35 * sun, mirrored * mirrored, 0.75 * gloss);

    float roughness = mix(0.8, 0.22, gloss);
    float spread = roughness * roughness * roughness * roughness;
    float aligned = saturate(dot(normal, normalize(toEye + uToSun.xyz)));
    float lobe = aligned * aligned * (spread - 1.0) + 1.0;
    vec3 highlight = tint * sun * (0.3 * spread / (lobe * lobe));
    return albedo * (sun + ambient) * (1.0 - 0.8 * metal) + reflectance * surroundings + highlight;
}

vec4 detailed(vec4 texel) {
    float glint = 0.0;
#ifdef TWO_TEXTURES
    vec4 second = texture(uSecondTexture, vSecondUv);
    glint = smoothstep(0.55, 0.95, texel.g * second.g);
    texel = 0.5 * (texel + second);
#endif
    vec4 color = vColor * mix(uColor * texel, vec4(mix(uColor.rgb, texel.rgb, texel.a), uColor.a), uFinish.z);

#ifdef UNLIT
    vec3 result = saturate(color.rgb + uEmission.rgb + 0.3 * glint);
#else
    vec3 toEye = -mix(normalize(vFromEye), uForward.xyz, uForward.w);
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 sun = sunlight(mat3(uToLight) * normal);
    vec3 light = withGloss(color.rgb * color.rgb, normal, toEye, sun, ambientLight(normal));
    vec3 result = shown(light + uEmission.rgb * uEmission.rgb + glint * (0.3 * sun + 0.2));
#endif
    return vec4(result + (1.0 - result) * uHighlight.rgb * uHighlight.a, color.a);
}

void main() {
    vec4 color = vec4(1);
#ifdef TEXTURED
    color = texture(uTexture, vUv, -0.6);  // on the sharp side, for the ground is seen at a slant
#endif
#ifdef DETAILED
    color = detailed(color);
#else
    color *= vColor;
    color.rgb = shown(color.rgb * color.rgb * (sunlight(vSunNormal) + vAmbient));
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
    float clear = 1.0 - saturate(length(vFromEye));
    oColor = vec4(mix(color.rgb, uHaze.rgb, (1.0 - clear * clear) * uHaze.a), max(color.a, uFinish.w));
})";

}  // namespace velmora
