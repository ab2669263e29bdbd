/*
 * Carries the skater on the park's rides by reacting to trigger volumes, and moves some of the
 * rides themselves. Entering a volume stores the skater's handles, and each stay then moves or
 * pushes the skater, often by how far the ride has moved since a position kept from the stay
 * before. The cart and the coaster also take over the camera; its mode records which of them is
 * being ridden, and their handlers test it before they act. An ollie is what ends either ride.
 */
#include "game/park/Rides.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/replay/CameraController.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterState.h"
#include "game/ui/GameSound.h"
#include "game/ui/UISkate.h"

namespace velmora {
namespace {

using enum SkaterState::State;
using Mode = CameraController::ModeCamera;

// Without AIR, unlike the set below: the carousel goes on turning a skater who is in the air
// without having jumped, while the ship treats that skater as thrown.
constexpr SkaterState::States kJumping{OLLIE, RUNJUMP, COFFINJUMP};
constexpr SkaterState::States kAirborne{AIR, OLLIE, RUNJUMP, COFFINJUMP};

bool isSkaterBody(const Collider& other) {
    return other.Owner().HasTag("Skater");
}

// The skater's offset from a centre, on the centre's level: the rides measure turns in the horizontal plane.
Vec3 offsetFrom(Vec3 centre, Vec3 at) {
    return {at.x - centre.x, 0 - centre.y, at.z - centre.z};
}

// Multiplying by the mass cancels it out again, so the same acceleration results whatever the body
// weighs.
void pushAsAcceleration(Body& body, Vec3 acceleration) {
    body.AddForce(acceleration * body.Mass());
}

void moveBy(Object& object, Vec3 offset) {
    object.SetPosition(object.Position() + offset);
}

// A skater without a camera controller counts as SKATE, so callers can compare the mode without a
// null check.
Mode cameraMode(const Skater& skater) {
    return skater.cameraController ? skater.cameraController->mode : Mode::SKATE;
}

void endRunning(Skater& skater) {
    if (skater.skrun && skater.skrun->OnRun) skater.skrun->RunEnd();
}

}  // namespace

// ---- Cart ----

void Cart::onStart() {
    basePos = Owner().Position();
}

// Seats the skater by hanging the cart under the skater, not the other way round: the skater goes
// on moving itself and the cart follows. The camera hangs under the locator in turn.
void Cart::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other)) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    if (!sk) sk = entering;
    // The rider can touch the trigger again while leaving, and without this check would be seated
    // anew in mid-jump.
    if (sk->skst->state == OLLIE) return;  // jumping off it

    Object& skater = *sk->Tra;
    skater.SetLocalScale(kOne);
    Owner().SetParent(&skater);
    Owner().SetPosition(skater.Position() + skater.Forward() * 0.2f);
    toVec = skater.Position() + skater.Forward();
    skater.LookAt({toVec.x, 0, toVec.z});
    Owner().SetRotation(skater.Rotation());
    // The cart's model lies a quarter turn off the skater's heading.
    Owner().Rotate({0, -90, 0});

    CameraController& camera = *sk->cameraController;
    camera.mode = Mode::CART;
    camera.SetPosRot(locator->Position(), locator->Rotation());
    camera.Owner().SetParent(locator.Get());

    endRunning(*sk);
    sk->skst->ToState(AMUSECART, true);
    sk->skeui->ShowOtherBtns(false);
    sk->sound->switchRide(false, 1);
}

void Cart::onFrame() {
    if (!sk || cameraMode(*sk) != Mode::CART) return;
    CameraController& camera = *sk->cameraController;
    // The cart hangs under the skater and the camera under the cart's locator. Both are handed to
    // the skater's own parent, the camera first, so that it does not go back to basePos with the
    // cart. Setting the mode to SKATE keeps this from running again next frame.
    if (sk->skst->state == OLLIE) {
        Object* park = sk->Tra->Parent();
        camera.Owner().SetParent(park);
        Owner().SetParent(park);
        Owner().SetPosition(basePos);
        camera.mode = Mode::SKATE;
        sk->skeui->ShowOtherBtns(true);
        sk->sound->switchCart(false, 1);
        return;
    }
    // Normalizing leaves only the slope, so this means steeper than 30 degrees downwards at any
    // speed. A velocity of (0, -6, 8) gives -0.6 and counts as a dive; (0, -3, 4) gives -0.6 too.
    const bool isDiving = Normalized(sk->Rigi->Velocity()).y < -0.5f;
    camera.UpdRotCart((isDiving ? underLocator : locator)->Rotation());
    keepCameraInTheOpen(camera.Owner());
}

// The camera rides at the locator, behind the cart. Where a hedge or a wall stands between the two, as when the cart
// turns along one, it comes in towards a place over the rider's head, stopping on this side of what is in the way,
// rather than showing the inside of it.
void Cart::keepCameraInTheOpen(Object& camera) const {
    constexpr float kHeadHeight = 1.9f;  // m above the cart, as high as the locator and clear of the rider
    constexpr float kClearance = 0.3f;   // m kept from whatever is in the way
    const Vec3 head = Owner().Position() + kUp * kHeadHeight;
    const Vec3 out = locator->Position() - head;
    const float reach = Length(out);
    Vec3 at = locator->Position();
    // Closer than this there is no room to come in, and a length of zero would give no direction
    // to divide out.
    if (reach > kClearance) {
        const Vec3 along = out / reach;
        // The ray runs on past the locator by the clearance, so a wall just behind the camera
        // counts too. With a reach of 4, a wall at 4.1 puts the camera 3.8 from the head, and one
        // at 2 puts it at 1.7.
        for (const RayHit& hit : Physics::RaycastAll(head, along, reach + kClearance)) {
            // Triggers do not block the view, and the rider and the cart both belong to the
            // skater's object. The first hit left over is used, so the hits have to come nearest
            // first.
            if (hit.collider->IsTrigger() || hit.object->IsWithin(*sk->Tra)) continue;
            at = head + along * std::max(0.f, hit.distance - kClearance);
            break;
        }
    }
    camera.SetPosition(at);
}

// ---- Jet coaster ----

void JetCoaster::onStart() {
    Anm = Owner().Get<ClipPlayer>();
    // The train waits here until StartCoaster is called at boarding.
    if (Anm) Anm->Stop();
}

void JetCoaster::StartCoaster() {
    if (!Anm) return;
    // A train that has not reached its end is not rewound. The margin below 1 also accepts a clip
    // that halts just short of it.
    if (Anm->NormalizedTime(kClip) > 0.99f) Anm->SetNormalizedTime(kClip, 0);
    Anm->Play(nameAnm);
}

void JetCollider::onCreate() {
    Tra = Owner();
}

// Boards only from outside both seated rides, so touching the seat again during the ride does not
// start it over.
void JetCollider::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other) || cam->mode == Mode::JETCOASTER || cam->mode == Mode::CART) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    Log::Info("boarding the coaster");
    goColliders->SetActive(false);
    if (!sk) sk = entering;

    // A kinematic body ignores forces and collisions response, so the skater simply follows the
    // seat as its child. outJet undoes both settings.
    sk->Rigi->SetUseGravity(false);
    sk->Rigi->SetKinematic(true);
    sk->sound->stop();
    endRunning(*sk);
    sk->skst->ToState(AMUSEJET, true);

    sk->Tra->SetPosition(Tra->Position());
    sk->Tra->SetRotation(Tra->Rotation());
    sk->skeui->ShowOtherBtns(false);

    cam->SetPosRot(locator->Position(), locator->Rotation());
    // Without this, the first stay would measure the way from an old position and shake the camera
    // violently.
    prePos = locator->Position();
    sk->Tra->SetParent(Tra.Get());
    cam->Owner().SetParent(locator.Get());
    cam->mode = Mode::JETCOASTER;
    jc->StartCoaster();
}

void JetCollider::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || cam->mode == Mode::CART || !sk) return;
    const float dt = Time::Delta();
    const Vec3 at = locator->Position();
    // A thousandth of the speed: 0.4 m in 0.02 s is 20 m/s and gives 0.02. It scales the shake,
    // and a hundred times it goes to the sound.
    deltaMove = Length(at - prePos) / (dt * 1000);
    bure = Vec3(Random::Value(), Random::Value(), Random::Value()) * deltaMove;

    // The station holds still, and the long drop shakes the hardest.
    const Vec3 seat = Tra->Position();
    if (seat.x > 65 && seat.x < 76.5f && seat.z > -32 && seat.z < -8) {
        bure = kZero;
    } else if (seat.x > 76.5f && seat.x < 82 && seat.z > -8 && seat.z < -1.5f) {
        // Besides the fivefold shake, the camera is lowered by a tenth of the distance left to z =
        // -1.5: by 0.5 at z = -6.5, fading to nothing at the end.
        bure = bure * 5.f + kUp * ((seat.z + 1.5f) * 0.1f);
        deltaMove *= 2;
    }

    cam->SetPosRot(at + bure, locator->Rotation());
    // The place without the shake is kept, so that the shake is not measured as speed next time.
    prePos = at;
    if (deltaMove <= 0) return;
    // The station sets the shake to exactly zero, which switches the sound off here even while the
    // train is still moving.
    Dot(bure, bure) < 1e-10f ? sk->sound->switchTorocco(false, 1) : sk->sound->switchTorocco(true, deltaMove * 100);
}

void JetCollider::onTriggerExit(Collider& other) {
    if (!isSkaterBody(other) || cam->mode == Mode::CART || !sk) return;
    // Gravity is off only during the ride, so it tells a rider's jump from an ollie that merely
    // passes through. outJet turns it on again, and a second exit then does nothing.
    if (sk->skst->state == OLLIE && !sk->Rigi->UsesGravity()) outJet();
}

void JetCollider::outJet() {
    Object* ride = Tra.Get();
    // Climbs four parents up from the seat, ending with null when there are fewer.
    for (int up = 0; up < 4 && ride; ++up) ride = ride->Parent();
    cam->Owner().SetParent(ride);
    sk->Tra->SetParent(ride);

    cam->mode = Mode::SKATE;
    sk->Rigi->SetUseGravity(true);
    sk->Rigi->SetKinematic(false);
    sk->Tra->SetLocalScale(kOne);
    sk->skeui->ShowOtherBtns(true);
    goColliders->SetActive(true);
    sk->sound->switchTorocco(false, 1);
}

// ---- Carousel ----

void RideCarousel::onCreate() {
    TraC = Owner();
}

// Only the first entry records anything; on a later one prePos still holds the offset from the
// last carried stay.
void RideCarousel::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other) || sk) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    sk = entering;
    TraSk = sk->Tra;
    prePos = offsetFrom(TraC->Position(), TraSk->Position());
}

void RideCarousel::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || !sk) return;
    const float dt = Time::Delta();
    Body& body = *sk->Rigi;
    if (sk->skst->Is(kJumping)) {
        if (body.Velocity().y > 5) body.AddForce(kUp * (20000 * dt));
        return;
    }
    // Crouching while rising faster than 2 adds half the speed per second: a factor of 1.01 for a
    // step of 0.02 s.
    if (sk->skst->state == CROUCH && body.Velocity().y > 2) body.SetVelocity(body.Velocity() * (1 + dt * 0.5f));

    // Above this height the skater is no longer carried round; only yy goes on changing.
    if (TraSk->Position().y > 5) {
        sk->yy -= 25 * dt;
        return;
    }
    const Vec3 centre = TraC->Position();
    TraSk->RotateAround(centre, kUp, 15 * dt);
    nowPos = offsetFrom(centre, TraSk->Position());
    axs = Cross(nowPos, prePos);
    const float lengths = Length(nowPos) * Length(prePos);
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. Offsets
    // of no length have no angle and count as 0.
    agl = lengths < 1e-15f
              ? 0
              : std::acos(std::clamp(Dot(nowPos, prePos) / lengths, -1.f, 1.f)) * static_cast<float>(180 / M_PI);
    // acos gives only the size of the angle; the cross product's vertical part supplies the
    // direction.
    if (axs.y < 0) agl = -agl;
    // Passes the turn on to yy: an agl of -0.3 in a step of 0.02 s adds 0.27. Jumps of 3 degrees
    // or more, as after coming back on elsewhere, are left out.
    if (agl > -3 && agl < 3) sk->yy += agl * -45 * dt;
    prePos = offsetFrom(centre, TraSk->Position());
}

// ---- Globe ----

void RideEarth::onCreate() {
    TraC = Owner();
}

void RideEarth::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other)) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    // Each entry takes back the permission to leave, so a new crouch is needed before the next
    // ollie can push off.
    outmode = false;
    if (!sk) {
        sk = entering;
        RigiSk = sk->Rigi;
        TraSk = sk->Tra;
    }
    vecDown = TraC->Position() - TraSk->Position();
    RigiSk->AddForce(vecDown * 1000.f);
}

void RideEarth::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || !sk || TraSk->Position().y < 7.1f) return;
    // Stays set after the crouch ends, because the ollie that uses it is a different state.
    if (!outmode && sk->skst->state == CROUCH) outmode = true;

    vecDown = TraC->Position() - TraSk->Position();
    if (Length(vecDown) < 5.5f) {  // got inside
        moveBy(*TraSk, kRight * 10.f);
        return;
    }
    const Vec3 inwards = Normalized(vecDown);
    if (outmode && sk->skst->state == OLLIE) {
        pushAsAcceleration(*RigiSk, inwards * -20.f);
    } else if (cameraMode(*sk) == Mode::CART) {
        pushAsAcceleration(*RigiSk, vecUpForce * 0.5f + inwards * 0.5f);
    } else {
        // The upward part works against gravity, so that the pull to the centre can hold the
        // skater on the sides as well. At the very top the two leave 1 downwards.
        pushAsAcceleration(*RigiSk, vecUpForce + inwards * 12.f);
    }
}

// ---- Rocking ship ----

void RideShip::onCreate() {
    TraC = Owner();
}

void RideShip::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other) || sk) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    sk = entering;
    RigiSk = sk->Rigi;
    TraSk = sk->Tra;
}

void RideShip::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || !sk) return;
    if (sk->skst->Is(kAirborne)) {  // the deck's last swing throws the jump
        // Only an upward swing adds height; a sinking deck does not pull the jump down. A last
        // move of 0.05 upwards gives a force of 150.
        RigiSk->AddForce({delPos.x * 3000, delPos.y > 0 ? delPos.y * 3000 : 0, delPos.z * 3000});
        // Zero marks that there is no earlier sample. The first stay after landing then only
        // records the deck's points, instead of moving the skater by all that the deck did
        // meanwhile.
        prePosR = kZero;
        return;
    }
    if (Dot(prePosR, prePosR) >= 1e-10f) {
        delPosR = TraR->Position() - prePosR;
        delPosL = TraL->Position() - prePosL;
        disR = Distance(TraSk->Position(), TraR->Position());
        disL = Distance(TraSk->Position(), TraL->Position());
        const float sum = disR + disL;
        // With the right point 1 away and the left one 3, the right one's move counts for three
        // quarters.
        delPos = sum > 0 ? (delPosR * disL + delPosL * disR) / sum : delPosR;  // the nearer point weighs more
        moveBy(*TraSk, delPos * 1.2f);
        vecShipDown = TraC->Up() * 10.f;
        // Replaces the world's downward pull by one along the deck's own down, so the skater
        // sticks to a tilted deck. On a level deck only 0.19 downwards remains.
        pushAsAcceleration(*RigiSk, vecUpForce - vecShipDown);
    }
    prePosR = TraR->Position();
    prePosL = TraL->Position();
}

void Ship::onStep() {
    rf += 0.01f;
    // The cosine is a turn per step, not an angle. Added up, it swings about 67 degrees to either
    // side of the start, and one full swing takes about 628 steps.
    Owner().Rotate({std::cos(rf) / 1.5f, 0, 0});
}

// ---- Carrying platform ----

void Riding::onStart() {
    prePos = Owner().Position();
}

void Riding::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other) || TraSk) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    TraSk = entering->Tra;
    // Leaves out the way the platform travelled before the skater got on.
    prePos = Owner().Position();
}

void Riding::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || !TraSk) return;
    delPos = Owner().Position() - prePos;
    moveBy(*TraSk, delPos);
    prePos = Owner().Position();
}

// ---- Tornado ----

void Tornado::onCreate() {
    TraC = Owner();
}

void Tornado::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other) || TraSk) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    TraSk = entering->Tra;
    RigiSk = entering->Rigi;
}

void Tornado::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || !TraSk) return;
    const float dt = Time::Delta();
    RigiSk->AddForce(kUp * (40000 * dt));
    const Vec3 centre = TraC->Position();
    TraSk->RotateAround(centre, kUp, 180 * dt);
    const Vec3 at = TraSk->Position();
    vecToC = {centre.x - at.x, 0, centre.z - at.z};
    // Covers a share of the remaining distance, so the approach slows towards the axis: from 10
    // away, a step of 0.02 s leads to 9.8.
    moveBy(*TraSk, vecToC * dt);
}

// ---- Drivers and looks ----

void Gondora::onTriggerEnter(Collider& other) {
    if (isSkaterBody(other) && GonRen) GonRen->materials = {AlpMat};
}

void Gondora::onTriggerExit(Collider& other) {
    if (isSkaterBody(other) && GonRen) GonRen->materials = {DefMat};
}

void KanRot::onStep() {
    const Vec3 turn = jiku == 0 ? Vec3(speed, 0, 0) : jiku == 1 ? Vec3(0, speed, 0) : Vec3(0, 0, speed);
    Owner().Rotate(turn);
}

void Plane::onCreate() {
    posDef = Owner().LocalPosition();
}

void Plane::onStep() {
    rf += 0.04f;
    // Computed from posDef each time, so the bobbing cannot drift; any other change to the local
    // position is overwritten.
    Owner().SetLocalPosition({posDef.x, posDef.y + 2 * std::sin(rf), posDef.z});
}

}  // namespace velmora
