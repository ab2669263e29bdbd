/*
 * Animates the scenery and varies buildings once at their start. Rotate and WaterScroll follow the
 * clock each frame, while Mover advances by a fixed distance per physics step.
 */
#include "game/park/Scenery.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace velmora {

void Rotate::onStart() {
    angle_ = Owner().EulerAngles();
}

void Rotate::onFrame() {
    constexpr float kDegreesPerSecond = 100;
    angle_.y = std::fmod(angle_.y + Time::Delta() * kDegreesPerSecond, 360.f);
    Owner().SetEulerAngles(angle_);
}

void Mover::onStep() {
    Owner().Translate(kUp * spd, Space::World);
    // Drops by a distance, not to a fixed height, so whatever it overshot hMax by is kept.
    if (Owner().Position().y > hMax) Owner().Translate(kDown * height, Space::World);
}

void RdmBldPSR::onStart() {
    const float wider = Random::Range(1.f, 2.f);
    const float taller = Random::Range(0.8f, 1.5f);
    const float deeper = Random::Range(1.f, 2.f);
    const float further = Random::Range(1.f, 4.f);
    Owner().SetLocalScale(Owner().LocalScale() * Vec3(wider, taller, deeper));
    // Multiplies the world z itself, so the shift depends on where the building stands: 50 times 3
    // becomes 150, while one at z = 0 stays.
    Owner().SetPosition(Owner().Position() * Vec3(1, 1, further));
}

void WaterScroll::onStart() {
    if (!WaterRenderer) WaterRenderer = Owner().Require<MeshRenderer>();
}

void WaterScroll::onFrame() {
    Material& water = WaterRenderer->OwnMaterial(0);
    water.textureOffset = {Time::Now() * scrollSpeed1, 0};
    water.secondTextureOffset = {Time::Now() * scrollSpeed2, 0};
}

}  // namespace velmora
