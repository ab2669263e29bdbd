// A view of the scene, along its object's +z. Every running camera draws the whole screen, in order.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace velmora {

enum class Background {
    Sky,
    Color,
    None,  // draws over what is there already, without shadows
};

struct PictureOptions {
    bool transparent = false;  // in place of the camera's background
    int supersampling = 2;     // samples along each side of a pixel, 1..4
};

class Camera : public Component {
public:
    // The running camera of the lowest order that draws under the screens. Null when there is none.
    static Camera* Main();

    float fieldOfView = 60;  // degrees, from the bottom of the picture to its top
    bool orthographic = false;
    float orthographicSize = 5;  // m from the middle of the picture to its top
    float nearClip = 0.15f;      // m
    float farClip = 4000;

    LayerMask layers = LayerMask::AllBut({Layer::Front});
    int order = 0;  // the higher is drawn later
    bool overScreens = false;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    // Shadows are sharpest this many metres ahead. For a portrait, make it the distance to the sitter.
    float shadowFocus = 3;
    // A sun of its own, as Euler angles from the camera's view, in place of the scene's: what it shows is lit the same
    // whichever way the camera looks.
    std::optional<Vec3> ownSun;

    // Screen points are pixels from the bottom left. The ray starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    // z is the distance ahead in metres, and is negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;

    // Draws this camera's view now, without the screens, whether or not it is enabled. Throws std::invalid_argument
    // for a side outside 1..4096, and DisplayError when there is no OpenGL.
    Image RenderToImage(int width, int height, PictureOptions options = {}) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace velmora
