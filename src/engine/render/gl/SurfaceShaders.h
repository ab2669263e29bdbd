// The shaders that meshes are drawn with. Every mesh is an instance, and skins arrive posed, so one vertex shader does.
#pragma once

#include <string_view>

namespace velmora {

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
out vec3 vFromEye, vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 position = vec4(aModel * vec4(aPosition, 1), 1);
    vec3 scale2 = vec3(dot(aModel[0], aModel[0]), dot(aModel[1], aModel[1]), dot(aModel[2], aModel[2]));
    vUv = aUv + vec2(dot(aMetricU, sqrt(scale2)), dot(aMetricV, sqrt(scale2)));
#ifdef FLAT
    gl_Position = uFlatToClip * position;
#else
    gl_Position = uToClip * position;
    vFromEye = position.xyz - uEye.xyz;
    vec3 normal = mat3(aModel) * (aNormal / max(scale2, 1e-12));
    vNormal = normal * inversesqrt(dot(normal, normal) + 1e-20);
    vColor = aColor;
#endif
})";

inline constexpr std::string_view kFlatFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec4 uColor, uTiling;
in vec2 vUv;
out vec4 oColor;

void main() {
#ifdef CUTOUT
    if (texture(uTexture, vUv * uTiling.xy + uTiling.zw).a < 0.5) discard;
#endif
    oColor = uColor;
})";

// A software rasteriser runs both sides of every branch and pays most for texture reads. So options are variants or
// arithmetic, and a plain surface reads one colour and one shadow.
inline constexpr std::string_view kSurfaceFragmentShader = R"(
uniform sampler2D uTexture, uSecondTexture;
uniform sampler2DArrayShadow uShadowMaps;
uniform vec4 uColor, uEmission, uTiling, uSecondTiling;
uniform vec4 uFinish;     // gloss, metal, 1 for a print, 1 when opaque
uniform vec4 uHaze;       // its shown colour, and how much of it the surface takes
uniform vec4 uHighlight;  // its shown colour and strength
in vec3 vFromEye, vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

float sunShare(vec3 normal) {
#ifdef SHADOWS
    vec3 point = (uToLight * vec4(vFromEye, 1)).xyz;
    float away = dot(point.xy, point.xy);
    vec4 cascade = away < uReach.x ? uCascades[0] : away < uReach.y ? uCascades[1] : uCascades[2];
    float layer = step(uReach.x, away) + step(uReach.y, away);

    // Looking from a little off the surface keeps it from shading itself. Maps are 8 times as deep as they are wide.
    float texel = uReach.w;
    vec3 inMap = (point * cascade.w + mat3(uToLight) * normal * (1.6 * texel)) * vec3(1, 1, 0.125) + cascade.xyz;
    vec4 at = vec4(inMap.xy, layer, inMap.z);
#ifdef SOFT_SHADOWS
    vec4 a = vec4(0.85, 0.35, 0, 0) * texel, b = vec4(-0.35, 0.85, 0, 0) * texel;
    float lit = 0.25 * (texture(uShadowMaps, at + a) + texture(uShadowMaps, at - a) +
                        texture(uShadowMaps, at + b) + texture(uShadowMaps, at - b));
#else
    float lit = texture(uShadowMaps, at);
#endif
    return max(lit, saturate(2.5 * away / uReach.z - 1.5));
#else
    return 1.0;
#endif
}

// Leaves shade and middle tones as they are, and rolls off towards white.
vec3 shown(vec3 light) {
    vec3 squared = light * light;
    return sqrt(light * inversesqrt(sqrt(1.0 + squared * squared)));
}

void main() {
    float distance = length(vFromEye);
    vec3 toEye = mix(vFromEye / -distance, -uForward.xyz, uForward.w);
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12) * (gl_FrontFacing ? 1.0 : -1.0);
    float facing = saturate(dot(normal, toEye));

    vec4 color = uColor;
    float glint = 0.0;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv * uTiling.xy + uTiling.zw, -0.6);
#ifdef TWO_TEXTURES
    vec4 second = texture(uSecondTexture, vUv * uSecondTiling.xy + uSecondTiling.zw);
    glint = smoothstep(0.55, 0.95, texel.g * second.g);
    texel = 0.5 * (texel + second);
#endif
    color = mix(color * texel, vec4(mix(color.rgb, texel.rgb, texel.a), color.a), uFinish.z);
#endif
    color *= vColor;
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif

#ifdef UNLIT
    vec3 result = color.rgb + uEmission.rgb + 0.3 * glint;
#else
    vec3 albedo = color.rgb * color.rgb;
    vec3 sun = uSunlight.rgb * (saturate(dot(normal, uToSun.xyz)) * sunShare(normal));
    // A little more on what faces the viewer, so that things keep their shape in the shade.
    vec3 ambient = mix(uLightFromBelow.rgb, uLightFromAbove.rgb, 0.5 + 0.5 * normal.y) * (0.88 + 0.3 * facing);
    vec3 light = albedo * (sun + ambient);
#ifdef GLOSSY
    float gloss = uFinish.x, metal = uFinish.y;
    float rim = 1.0 - facing;
    vec3 tint = mix(vec3(0.04 * saturate(3.0 * gloss)), albedo, metal);
    vec3 reflectance = mix(tint, vec3(1), rim * rim * rim * rim * gloss * gloss * 0.7);
    float y = 2.0 * facing * normal.y - toEye.y;
    vec3 mirrored = mix(0.8 * uGround.rgb, skyColor(abs(y)), saturate(0.6 + y * (1.0 + 8.0 * gloss)));
    vec3 surroundings = mix(ambient + 0.35 * sun, mirrored * mirrored, 0.75 * gloss);

    float roughness = mix(0.8, 0.22, gloss);
    float spread = roughness * roughness * roughness * roughness;
    float aligned = saturate(dot(normal, normalize(toEye + uToSun.xyz)));
    float lobe = aligned * aligned * (spread - 1.0) + 1.0;
    light = light * (1.0 - 0.8 * metal) + reflectance * surroundings + tint * sun * (0.3 * spread / (lobe * lobe));
#endif
    vec3 result = shown(light + uEmission.rgb * uEmission.rgb + glint * (0.3 * sun + 0.2));
#endif

    result = mix(result, uHighlight.rgb, uHighlight.a);
    float clear = 1.0 - saturate(distance * uEye.w);
    oColor = vec4(mix(result, uHaze.rgb, (1.0 - clear * clear) * uHaze.a), max(color.a, uFinish.w));
})";

}  // namespace velmora
