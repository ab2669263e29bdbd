/*
 * Keeps plain pointers to the running components. Enabling appends and disabling erases, so the
 * back of a list is the one enabled last, and when it goes the one before it takes over.
 */
#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace velmora {

Stage& Stage::Current() {
    return Launch::Current().Service<Stage>();
}

Lighting Stage::CurrentLighting() const {
    Lighting lighting{.sunDirection = Euler(kAfternoonSun) * kForward};
    if (!suns.empty()) {
        lighting.sunDirection = suns.back()->Owner().Forward();
        // Copies just the Sunlight part of the component.
        lighting.sun = *suns.back();
    }
    if (!skies.empty()) lighting.atmosphere = skies.back()->atmosphere;
    return lighting;
}

std::vector<Camera*> Stage::CamerasInOrder(bool overScreens) const {
    // A copy, so that the stage's own list keeps the order of enabling.
    std::vector<Camera*> chosen = cameras;
    std::erase_if(chosen, [&](const Camera* camera) { return camera->overScreens != overScreens; });
    // Cameras with equal order stay as enabled: A, B, C with orders 1, 0, 1 come out as B, A, C.
    std::ranges::stable_sort(chosen, {}, &Camera::order);
    return chosen;
}

void Renderer::onEnable() {
    Stage::Current().renderers.push_back(this);
}

void Renderer::onDisable() {
    std::erase(Stage::Current().renderers, this);
}

void Camera::onEnable() {
    Stage::Current().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(Stage::Current().cameras, this);
}

void Sun::onEnable() {
    Stage::Current().suns.push_back(this);
}

void Sun::onDisable() {
    std::erase(Stage::Current().suns, this);
}

void Sky::onEnable() {
    Stage::Current().skies.push_back(this);
}

void Sky::onDisable() {
    std::erase(Stage::Current().skies, this);
}

}  // namespace velmora
