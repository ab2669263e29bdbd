// Driving the amusement park's cart.
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"

namespace velmora {

void Skater::fUpdCart() {
    const float speed = Rigi->Speed();
    const auto slowBy = [this](float divisor) { Rigi->SetVelocity(Rigi->Velocity() / divisor); };

    soundSwitchCart(true, speed);
    // Off the ground nothing below runs: no drag, steering or side-slip cancelling, though the
    // sound has already been updated.
    if (!castRay(*CenterOfBalance, kDown, 2)) return;

    if (hit_->object->name == "grass") slowBy(speed > 15 ? 1.04f : speed > 10 ? 1.03f : speed > 5 ? 1.02f : 1.01f);
    Tra->SetRotation(Lerp(Tra->Rotation(), StandingOn(hit_->normal, Tra->EulerAngles().y), 0.1f));

    const float angle = StickAngle(VecPush);
    if (Length(VecPush) <= 0.1f) {
        slowBy(1.001f);
    } else if (std::abs(angle) < 30) {
        // Driving force ends at 20, but nothing here caps the speed.
        if (speed < 20) Rigi->AddForce(Tra->Forward() * 500.f);
    } else if (std::abs(angle) > 150 && speed > 0) {
        slowBy(1.05f);
    } else {
        // An angle of 90 turns the cart 1.8 degrees a call; a stick held back at a standstill
        // lands here too.
        Tra->Rotate({0, angle * 0.02f, 0});
    }
    cancelSideSlip();
}

}  // namespace velmora
