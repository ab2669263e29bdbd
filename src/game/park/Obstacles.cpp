/*
 * Trigger volumes and per-frame updates that make the play objects react to a skater. The pit's
 * volume switches its pool's balls between frozen and moving. The bears and mounds find the skater
 * from the collider that entered and keep a handle to it for later calls. The mound's own step
 * sets its height, and its volume compares that height between calls to decide how hard to push.
 */
#include "game/park/Obstacles.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/replay/CameraController.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"

namespace velmora {
namespace {

using enum SkaterState::State;

bool isSkaterBody(const Collider& other) {
    return other.Owner().HasTag("Skater");
}

// The skater's root, whose children the guard and the centre of balance are.
Object* skaterRootOf(const Collider& other) {
    return other.Owner().Parent();
}

}  // namespace

// ---- Ball pit ----

void BallPool::onStart() {
    myPos = Owner().Position();
}

void BallPool::SkaterEnterCol() {
    // The flag makes a repeated entry cost nothing, instead of a pass over the whole pit.
    if (onof) return;
    for (const Handle<Body>& ball : rigiBalls) {
        if (!ball) continue;
        ball->SetUseGravity(true);
        ball->SetKinematic(false);
    }
    onof = true;
}

void BallPool::SkaterOutCol() {
    if (!onof) return;
    for (const Handle<Body>& ball : rigiBalls) {
        if (!ball) continue;
        ball->SetUseGravity(false);
        ball->SetKinematic(true);
    }
    onof = false;
}

void BallPool::BallOut(Object& traBall) {
    traBall.SetPosition(myPos);
}

void PoolCollider::onTriggerEnter(Collider& other) {
    if (isSkaterBody(other) && pool) pool->SkaterEnterCol();
}

void PoolCollider::onTriggerExit(Collider& other) {
    if (isSkaterBody(other) && pool) pool->SkaterOutCol();
}

void PoolColBall::onTriggerEnter(Collider& other) {
    // Uses its own fixed point, not the pool's myPos, so moving the pit means changing posCenter
    // too.
    if (other.Owner().HasTag("Ball")) other.Owner().SetPosition(posCenter);
}

// ---- Pop-up bear ----

void DBearCollider::onStart() {
    Object* parent = Owner().Parent();
    // Falls back to the parent when there is no grandparent.
    Tra = parent && parent->Parent() ? parent->Parent() : parent;
}

void DBearCollider::onTriggerEnter(Collider& other) {
    const std::string& name = other.Owner().name;
    // A bear that is still up, above 0.1, ignores touches, so a pop-up cannot restart halfway.
    if ((name != "penetrateGuard" && name != "CenterOfBalance") || !Tra || Tra->Position().y > 0.1f) return;
    Object* root = skaterRootOf(other);
    if (!skRigi && root) skRigi = root->Get<Body>();
    if (!skRigi || skRigi->Speed() <= 10) return;
    // The first bit of rise makes deltaY positive, which is what lets onFrame carry on. Setting
    // it, not adding to it, also clears the count of the last pop-up.
    const float rise = Time::Delta() * 20;
    Tra->Translate(kUp * rise, Space::World);
    deltaY = rise;
}

void DBearCollider::onFrame() {
    if (!Tra) return;
    const float dt = Time::Delta();
    // Rises at 20 a second, about half a second for the full 10. After that deltaY stays at 10 or
    // more, so the other branch sinks the bear at 5 a second, about two seconds down to 0.1.
    if (deltaY > 0 && deltaY < 10) {
        Tra->Translate(kUp * (dt * 20), Space::World);
        deltaY += dt * 20;
    } else if (Tra->Position().y > 0.1f) {
        Tra->Translate(kUp * (-dt * 5), Space::World);
    }
}

// ---- Throwing bear ----

void RBearCollider::onTriggerEnter(Collider& other) {
    if (other.Owner().name != "penetrateGuard") return;
    if (!sk) {
        Object* root = skaterRootOf(other);
        if (root) sk = root->Get<Skater>();
    }
    // Throws only in the skating camera mode and only below a height of 0.9.
    if (!sk || !sk->cameraController || sk->cameraController->mode != CameraController::ModeCamera::SKATE ||
        sk->Tra->Position().y >= 0.9f)
        return;
    if (sk->Tra->LocalScale().x < -0.9f) sk->SwitchStance();
    sk->Tra->SetPosition(sk->Tra->Position() + kUp);
    sk->Rigi->AddForce(kUp * 15000.f);
    sk->skst->ToRagdoll(true, sk->Rigi->Velocity());
    CallLater("rgdBack", 2, &RBearCollider::rgdBack);
}

void RBearCollider::rgdBack() {
    // The handle is tested again because the skater may be gone after two seconds.
    if (!sk) return;
    sk->Tra->SetPosition(sk->Tra->Position() + kUp * 2.f);
    sk->skst->ToRagdoll(false, kZero);
}

// ---- Swelling mound ----

void Mount::onStep() {
    h += speed;
    // 6.28 is just under a full turn in radians; at 0.05 a step, one swell takes about 126 steps.
    if (h > 6.28f) h = 0;
    Owner().SetLocalScale({1, std::sin(h) + 1.5f, 1});
    ScaleHeight = Owner().LocalScale().y;
}

void MountCollider::onTriggerEnter(Collider& other) {
    if (!isSkaterBody(other) || sk || !mt) return;
    Skater* entering = LocalSkaterOf(other);
    if (!entering) return;
    sk = entering;
    TraSk = sk->Tra;
    RigiSk = sk->Rigi;
    // Starting from the present height keeps the first difference small.
    preH = mt->ScaleHeight;
}

void MountCollider::onTriggerStay(Collider& other) {
    if (!isSkaterBody(other) || !sk || !mt) return;
    if (sk->skst->Is({AIR, OLLIE, RUNJUMP, COFFINJUMP})) return;
    delH = mt->ScaleHeight - preH;
    // Only swelling pushes: a rise of 0.05 gives a force of 1750. Shrinking gives none, nor does a
    // jump of 0.1 or more, which can build up while the states above return early and leave preH
    // old.
    if (delH > 0.01f && delH < 0.1f) RigiSk->AddForce(kUp * (delH * 35000));
    preH = mt->ScaleHeight;
}

}  // namespace velmora
