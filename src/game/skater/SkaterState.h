// What a skater is doing, which changes it allows, and the clip that shows it. It sits on the body model, and also
// switches that model between animation and ragdoll.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Body;
class ClipPlayer;
class Skater;

class SkaterState : public Component {
public:
    // The values are stored in replays.
    // clang-format off
    enum class State {
        DEFAULT, IDLE, PUSH, TURNRIGHT, TURNLEFT, AIR, BRAKE, CROUCH, OLLIE, RANDING, GRIND, FALLOVER,
        RUN, RUNWAIT, RUNTURNRIGHT, RUNTURNLEFT, RUNRANDING, RUNJUMP, RUNEND,
        POSE, COFFIN, COFFINJUMP, COFFINRETURN, TAILMANUAL, NOSEMANUAL, AMUSECART, AMUSEJET, REPLAY,
    };
    // clang-format on

    class States {
    public:
        constexpr States(std::initializer_list<State> states) {
            for (const State member : states) mask_ |= std::uint32_t{1} << static_cast<int>(member);
        }
        constexpr bool Has(State s) const { return (mask_ >> static_cast<int>(s) & 1) != 0; }

    private:
        std::uint32_t mask_ = 0;
    };

    static std::string_view NameOf(State s);

    State state = State::DEFAULT;
    std::string TrickName = "Ollie";  // the clip of the air trick
    std::string GrindName = "Grind";
    float VelRandY = 0;    // the fastest fall since the last landing clip
    float ratioArm = 0;    // how far the arms have swung into a spin
    float ratioSpine = 0;  // how far a grinding skater has crouched for the jump off

    // The ragdoll, hip first. Set with the model.
    std::vector<Handle<Body>> rgdRigis;
    std::vector<Handle<Collider>> rgdCols;

    void Init();

    // ---- States (SkaterState.cpp) ----

    bool Is(States any) const { return any.Has(state); }
    bool IsAirborne() const;

    // Unless it is forced, a change can be refused.
    void ToState(State s, bool isForced = false);
    // Back to IDLE from the states that last only while a stick is held.
    void ToDefault();

    // ---- Clips (SkaterState.cpp) ----

    void toCrossFade(std::string_view name, float t);
    void toPlayImmediate(std::string_view name, float nt);
    void PlaySpecify(std::string_view n, float s);
    // Whether toCrossFade takes that name, which a replay from elsewhere must be asked.
    bool Knows(std::string_view name) const;
    // Whether that clip was the last one started.
    bool IsNextClip(std::string_view name) const { return nextCurrentClip_ == name; }
    const std::string& NextClip() const { return nextCurrentClip_; }
    float GetClipTime() const;
    bool IsGrind() const;
    void SetTrickSpeed(float sp, bool isRepPause);
    void StopForCapture(bool isStop);

    // ---- Bends after animation, and the ragdoll (SkaterStateBody.cpp) ----

    void ReplayArmRot(int a);
    void ToRagdoll(bool isr, Vec3 vel);
    void ToRgdPause(bool isr);
    Vec3 GetHipPosition() const;

private:
    struct BonePose {
        Vec3 position;
        Quat rotation;
    };

    void onFrame() override;
    void onAfterAnimation() override;

    bool allows(State s) const;
    State enter(State s);
    void enterAir();
    void enterBrake();
    void enterOllie();
    State enterLanding();
    State enterGrind();
    void enterOnFoot(State s);
    void sit(float pose);
    void restart(std::string_view name, float fade);
    bool isFading() const;
    bool isTilted() const;
    float stanceMeasure() const;
    void pump(std::string_view nextClip);
    void followSpeedWhileIdle();

    void leanIntoPush();
    void swingArmsIntoSpin();
    void crouchOnRail();
    void chooseArmPose(int type);
    void setArmRot();
    std::vector<BonePose> ragdollPose() const;
    void setRagdollPose(const std::vector<BonePose>& pose);

    Handle<Skater> sk_;
    Handle<ClipPlayer> anm_;
    std::string nextCurrentClip_;
    float timeFade_ = 0;  // s left of the last cross-fade; it runs on a little below 0

    Handle<Object> traRightArm_, traLeftArm_, traSpine_, traNeck_;
    Vec3 rR_, rL_;  // this frame's extra turn of each arm
    int typeArmRot_ = 0;

    std::vector<BonePose> poseBeforeFall_;
};

}  // namespace velmora
