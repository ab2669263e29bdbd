// What every shader knows of the camera and the light: one uniform block, filled once for each view.
#pragma once

#include <string>

#include "engine/render/Stage.h"
#include "engine/render/View.h"
#include "engine/render/gl/ShadowLayout.h"

namespace velmora {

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

    // Its GLSL, with the constants and functions that go with it.
    static std::string Declaration();
};

inline Vec4 Shown(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace velmora
