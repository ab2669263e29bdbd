// A small screen and a camera that looks along +z at a black void, for tests that read back what OpenGL drew.
#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/Sandbox.h"

namespace velmora {

inline constexpr Color kPureRed{1, 0, 0};
inline constexpr Color kPureGreen{0, 1, 0};
inline constexpr Color kPureBlue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b;
    const Vec3 error = glm::abs(Vec3(arg.r, arg.g, arg.b) - Vec3(color.r, color.g, color.b) * 255.f);
    return std::max({error.x, error.y, error.z}) < 6;
}

class DrawingFixture : public testing::Test {
protected:
    // The screen spans 8 m, so x and y run from -4 to 4.
    DrawingFixture() {
        camera.orthographic = true;
        camera.orthographicSize = 4;
        camera.background = Background::Color;
    }

    // 1 m a side, facing -z, with a picture upright on it.
    static Mesh Square() {
        Mesh mesh{.slots = {{0, 1, 2, 0, 2, 3}}};
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            mesh.vertices.push_back({{uv.x - 0.5f, 0.5f - uv.y, 0}, kBack, uv});
        }
        return mesh;
    }

    static Material Unlit(Color color) { return {.color = color, .unlit = true}; }

    MeshRenderer& AddSquare(Vec3 position, const Material& material, float side = 1) {
        Object& object = scene.AddObject("square", position);
        object.SetLocalScale(Vec3(side));
        return object.Add<MeshRenderer>(square, MakeMaterial(material));
    }

    void Draw(Finish finish = Finish::Live) { screen = Display::Current().ReadScreen(finish); }

    // Where that point of the world is, in the picture last drawn.
    Pixel At(float x, float y, float z = 0) const {
        const Vec3 point = camera.WorldToScreen({x, y, z});
        return screen.At(FloorToInt(point.x), screen.Height() - 1 - FloorToInt(point.y));
    }

    Sandbox sandbox{{.device = {.screenWidth = 128, .screenHeight = 128}}};
    Scene& scene = Scene::Current();
    Camera& camera = scene.AddObject("camera", {0, 0, -5}).Add<Camera>();
    MeshPtr square = std::make_shared<Mesh>(Square());
    Image screen;
};

}  // namespace velmora
