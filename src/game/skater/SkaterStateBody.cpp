// What moves the body besides its clips: the bends added after animation, and the ragdoll.
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"

namespace velmora {
namespace {

using enum SkaterState::State;

struct ArmPose {
    Vec3 right;
    Vec3 left;
};

// Degrees at the full swing, by the number that replays store.
constexpr ArmPose kSpinArms[] = {
    {kZero, kZero},
    {{0, -10, -30}, {-10, 0, -30}},  // spinning right
    {{-10, 0, 30}, {10, 0, 30}},     // spinning left
    {{-10, 0, 30}, {10, 10, 30}},    // right, switched
    {{10, 0, -30}, {-10, 0, -30}},   // left, switched
};

}  // namespace

// Choosing pose 0 first clears the turn left over from the last frame, so the bends below must
// come after it. A grind sets the arms without changing the type, so 0 is what gets recorded for
// it.
void SkaterState::onAfterAnimation() {
    if (!sk_ || sk_->IsAi || !traRightArm_ || !traLeftArm_) return;
    chooseArmPose(0);

    const auto clipHas = [this](std::string_view part) { return nextCurrentClip_.find(part) != std::string::npos; };
    if (state == PUSH) leanIntoPush();
    if (state == GRIND) crouchOnRail();
    if (Is({AIR, OLLIE}) && clipHas("Finger")) return;  // the hand is busy with the board
    if (state == OLLIE && (clipHas("Ollie") || clipHas("Flip") || clipHas("Shoveit") || clipHas("Impossible")))
        swingArmsIntoSpin();

    setArmRot();
    if (SkaterReplay* recorder = sk_->Recording()) recorder->SaveArm(typeArmRot_);
}

void SkaterState::leanIntoPush() {
    // Nothing up to speed 8 and the full lean from 18; at 13 the lean is 0.5, which bends the
    // spine by 12.5 degrees and the neck back by 7.5.
    const float lean = Clamp01((sk_->Rigi->Speed() - 8) / 10);
    traSpine_->Rotate(Vec3(25, -8, 0) * lean);
    traNeck_->Rotate(Vec3(-15, 0, 0) * lean);
}

void SkaterState::swingArmsIntoSpin() {
    const bool right = sk_->spinType == Skater::SpinType::RIGHT;
    if (!right && sk_->spinType != Skater::SpinType::LEFT) return;

    // The swing grows while the spin is being forced and falls back once the force drops below 1.
    // The clip's own time caps its growth, so the arms cannot run ahead of the trick.
    if (std::abs(sk_->spinForceSide) < 1) {
        if (ratioArm > 0) ratioArm -= Time::Delta();
    } else if (ratioArm < GetClipTime()) {
        ratioArm += Time::Delta();
    }
    // Gives the row of kSpinArms: right is 1, left is 2, and riding switched adds 2, so a switched
    // right spin is 3.
    chooseArmPose((right ? 1 : 2) + (sk_->IsSwitched() ? 2 : 0));
}

void SkaterState::crouchOnRail() {
    // The crouch never starts itself: ratioSpine has to be raised above 0.09 elsewhere. From there
    // it grows by 9 a second, reaching 1 in about a tenth of a second.
    if (ratioSpine <= 0.09f) return;
    rR_ = rL_ = Vec3(-5 * ratioSpine, 0, 0);
    traSpine_->Rotate({7 * ratioSpine, 0, 0});
    if (ratioSpine < 1) ratioSpine += 9 * Time::Delta();
}

// The type indexes the table directly, so it must be from 0 to 4; ReplayArmRot checks its number
// before calling.
void SkaterState::chooseArmPose(int type) {
    typeArmRot_ = type;
    rR_ = kSpinArms[type].right * ratioArm;
    rL_ = kSpinArms[type].left * ratioArm;
}

void SkaterState::setArmRot() {
    if (rR_ != kZero) traRightArm_->Rotate(rR_);
    if (rL_ != kZero) traLeftArm_->Rotate(rL_);
}

void SkaterState::ReplayArmRot(int a) {
    if (a <= 0) {
        ratioArm = 0;
        return;
    }
    // A replay stores only the type, so the swing is built up again here from frame time.
    if (ratioArm < GetClipTime()) ratioArm += Time::Delta();
    if (a < std::ssize(kSpinArms)) chooseArmPose(a);
    setArmRot();
}

void SkaterState::ToRagdoll(bool isr, Vec3 vel) {
    if (!anm_) return;
    anm_->SetEnabled(!isr);
    // Taken before the limbs are handed to physics, since this is the pose that getting up
    // restores.
    if (isr) poseBeforeFall_ = ragdollPose();

    for (std::size_t i = 0; i < rgdRigis.size(); ++i) {
        Body& limb = *rgdRigis[i];
        limb.SetUseGravity(isr);
        limb.SetKinematic(!isr);
        rgdCols[i]->SetEnabled(isr);
        if (!isr) continue;
        limb.SetVelocity(vel);
        limb.SetAngularVelocity(kZero);
    }

    if (!isr) {
        setRagdollPose(poseBeforeFall_);
        toPlayImmediate("IdleLow", 0);
    }
    state = isr ? FALLOVER : IDLE;
}

// Outside a fall the limbs must stay kinematic, so an unpause then must not release them.
void SkaterState::ToRgdPause(bool isr) {
    if (state != FALLOVER) return;
    for (const Handle<Body>& limb : rgdRigis) limb->SetKinematic(isr);
}

Vec3 SkaterState::GetHipPosition() const {
    return rgdRigis.at(0)->Owner().Position();
}

std::vector<SkaterState::BonePose> SkaterState::ragdollPose() const {
    std::vector<BonePose> pose;
    for (const Handle<Body>& limb : rgdRigis)
        pose.push_back({limb->Owner().LocalPosition(), limb->Owner().LocalRotation()});
    return pose;
}

// Pairs poses with limbs by index, so rgdRigis must keep its order between the fall and the
// recovery. An empty pose changes nothing.
void SkaterState::setRagdollPose(const std::vector<BonePose>& pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        rgdRigis[i]->Owner().SetLocalPosition(pose[i].position);
        rgdRigis[i]->Owner().SetLocalRotation(pose[i].rotation);
    }
}

}  // namespace velmora
