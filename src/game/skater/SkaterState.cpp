// The state machine, and the clip that each state plays.
#include "game/skater/SkaterState.h"

#include <algorithm>
#include <array>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/online/GameRooms.h"
#include "game/replay/CameraController.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/ui/GameSound.h"

namespace velmora {
namespace {

using enum SkaterState::State;
using States = SkaterState::States;

// With DisHigh above 0.1, a state that is not listed, such as IDLE, PUSH or RUN, is refused unless
// it is forced.
constexpr States kAllowedOffTheGround{AIR,     OLLIE, RANDING,    GRIND,        FALLOVER,   RUNRANDING,
                                      RUNJUMP, POSE,  COFFINJUMP, COFFINRETURN, TAILMANUAL, NOSEMANUAL};
// This list and the one above apply together: RUN may cut a fade short, but not while DisHigh is
// too large.
constexpr States kAllowedDuringAFade{CROUCH,  OLLIE,  RANDING, GRIND,  FALLOVER,     RUN,        RUNRANDING,
                                     RUNJUMP, RUNEND, POSE,    COFFIN, COFFINRETURN, TAILMANUAL, NOSEMANUAL};

// A fade of 0.2 s therefore holds back the unlisted states for about 0.3 s.
constexpr float kFadeOver = -0.1f;  // s; a fade counts for a little longer than it lasts

// The faster or rougher the ride, the lower the skater stands.
constexpr std::array<std::string_view, 3> kIdleClips{"IdleHigh", "IdleMiddle", "IdleLow"};
// These two are limits and also the amounts that stanceMeasure adds, so adding kFast once is
// enough for the lowest stance.
constexpr float kBrisk = 5;  // m/s
constexpr float kFast = 12;

std::size_t idleLevel(float measure) {
    return measure < kBrisk ? 0 : measure < kFast ? 1 : 2;
}

// These leave the board end for end or the skater off balance, and need a clip of their own to come out of.
bool endsUntidily(const std::string& trick) {
    // Looks for the part anywhere in the name and minds capitals. A name containing 360 is never
    // untidy, whatever else it contains.
    const auto has = [&trick](std::string_view part) { return trick.find(part) != trick.npos; };
    return !has("360") &&
           std::ranges::any_of(
               std::array{"To", "PopShoveit", "Varial", "Hard", "Hospital", "Inward", "Nightmare", "Forward"}, has);
}

}  // namespace

// The state's number is the index, so the names must stand in the order of the enum, and a new
// state needs its name at the same place.
std::string_view SkaterState::NameOf(State s) {
    // clang-format off
    constexpr std::string_view kNames[] = {
        "DEFAULT", "IDLE", "PUSH", "TURNRIGHT", "TURNLEFT", "AIR", "BRAKE", "CROUCH", "OLLIE", "RANDING", "GRIND",
        "FALLOVER", "RUN", "RUNWAIT", "RUNTURNRIGHT", "RUNTURNLEFT", "RUNRANDING", "RUNJUMP", "RUNEND", "POSE",
        "COFFIN", "COFFINJUMP", "COFFINRETURN", "TAILMANUAL", "NOSEMANUAL", "AMUSECART", "AMUSEJET", "REPLAY",
    };
    // clang-format on
    return kNames[static_cast<int>(s)];
}

void SkaterState::Init() {
    // May find no skater, as for a figure on a screen; ToState, toCrossFade and onFrame each check
    // for that.
    sk_ = Owner().GetInParents<Skater>();
    anm_ = Owner().Get<ClipPlayer>();
    traRightArm_ = Owner().FindDescendant("Bone.010");
    traLeftArm_ = Owner().FindDescendant("Bone.011");
    traSpine_ = Owner().FindDescendant("Spine");
    traNeck_ = Owner().FindDescendant("Neck");
}

bool SkaterState::IsAirborne() const {
    return Is({AIR, OLLIE, RUNJUMP, COFFINJUMP});
}

// Asking for the present state does nothing, so callers may repeat a request every step without
// restarting the clip. Forcing skips the rules in allows, but neither this check nor the need for
// a skater with a body.
void SkaterState::ToState(State s, bool isForced) {
    if (s == state || !sk_ || !sk_->Rigi) return;
    if (!isForced && !allows(s)) return;

    // Nearly silent: it is there to cut the grind's own sound off.
    if (state == GRIND && s != OLLIE)
        sk_->SoundPut(sk_->grind->grindType == GrindType::PIPE ? "noslide" : "railto", 0.01f);
    // The old state stays in place until enter returns, because the landing, the grind and the
    // manuals choose their clip by where the skater comes from. The result can differ from the
    // request: COFFINJUMP to GRIND ends in COFFIN.
    state = enter(s);
}

void SkaterState::ToDefault() {
    // The change is not forced, so height or a running fade can still refuse it.
    if (Is({PUSH, TURNRIGHT, TURNLEFT, BRAKE, GRIND, RUNWAIT, RUNEND})) ToState(IDLE);
}

// A chain of vetoes: the first rule that objects refuses the state, and one that passes them all
// is allowed. A new rule can therefore only narrow what is possible.
bool SkaterState::allows(State s) const {
    const auto wants = [s](States any) { return any.Has(s); };

    if (state == FALLOVER) return false;  // only getting up ends it
    if (wants({PUSH, BRAKE}) && Is({CROUCH, OLLIE, RANDING, RUNEND})) return false;
    // A landing needs a flight before it, so a second request in RANDING or one while rolling is
    // dropped.
    if (s == RANDING && !IsAirborne()) return false;
    if (wants({TURNRIGHT, TURNLEFT}) && !Is({IDLE, PUSH, TURNRIGHT, TURNLEFT, BRAKE})) return false;
    // All other ways out of a grind, FALLOVER included, have to be forced.
    if (state == GRIND && !wants({IDLE, AIR, OLLIE})) return false;
    if (Is({COFFIN, COFFINJUMP}) && !wants({RANDING, GRIND, COFFIN, COFFINJUMP, COFFINRETURN})) return false;
    if (Is({TAILMANUAL, NOSEMANUAL}) && s == CROUCH) return false;
    // Before OnRun is set, running can only begin from an ordinary ride; once it is set, this rule
    // no longer applies.
    if (s == RUN && !sk_->skrun->OnRun && !Is({IDLE, PUSH, TURNRIGHT, TURNLEFT})) return false;
    if (sk_->DisHigh > 0.1f && !wants(kAllowedOffTheGround)) return false;
    return !isFading() || wants(kAllowedDuringAFade);
}

// Starts the state's clip, and answers the state that results: a skater lying on the board stays lying.
SkaterState::State SkaterState::enter(State s) {
    const auto turn = [this](std::string_view upright, std::string_view low) {
        stanceMeasure() < kFast ? toCrossFade(upright, 0.2f) : toCrossFade(low, 0.3f);
    };

    switch (s) {
        // At 6 m/s on level ground this is IdleMiddle; at 8 m/s on a tilt the measure is 13, which
        // gives IdleLow.
        case IDLE: toCrossFade(kIdleClips[idleLevel(stanceMeasure())], 0.2f); break;
        case PUSH: restart("Push", 0.2f); break;
        case TURNRIGHT: turn("TurnRight", "TurnLowRight"); break;
        case TURNLEFT: turn("TurnLeft", "TurnLowLeft"); break;
        case AIR: enterAir(); break;
        case BRAKE: enterBrake(); break;
        case CROUCH: sk_->IsNollie ? toCrossFade("CrouchNollie", 0.3f) : toCrossFade("Crouch", 0.25f); break;
        case OLLIE: enterOllie(); break;
        // This and the grind return their own state, since a skater who lies on the board ends in
        // COFFIN instead.
        case RANDING: return enterLanding();
        case GRIND: return enterGrind();
        case RUN:
        case RUNWAIT:
        case RUNTURNRIGHT:
        case RUNTURNLEFT:
        case RUNJUMP:
        case RUNEND: enterOnFoot(s); break;
        case RUNRANDING: restart("RunRand", 0.05f); break;
        case POSE: toCrossFade("Pose", 0); break;
        case COFFIN: restart("Coffin", 0.1f); break;
        case COFFINJUMP: toCrossFade("CoffinJump", 0.1f); break;
        case COFFINRETURN: restart("CoffinReturn", 0.1f); break;
        // Here state is still the one being left. Out of the air the manual starts at once, as the
        // board is already coming down on it.
        case TAILMANUAL: restart("Manual", state == AIR ? 0 : 0.1f); break;
        case NOSEMANUAL: restart("NoseManual", state == AIR ? 0 : 0.1f); break;
        case AMUSECART: sit(0.2f); break;
        case AMUSEJET: sit(0.8f); break;
        // These change only the state; the clip that was playing goes on.
        case DEFAULT:
        case FALLOVER:
        case REPLAY: break;
    }
    return s;
}

void SkaterState::enterAir() {
    if (!sk_->IsPauseTrick) return toCrossFade("Air", 0.2f);
    // The fade of 0.8 s also holds back IDLE and the other unlisted states for about 0.9 s, while
    // RANDING, GRIND and OLLIE can still cut in.
    toCrossFade(endsUntidily(TrickName) ? "PoseTired" : "Air", 0.8f);
}

void SkaterState::enterBrake() {
    const float speed = sk_->Rigi->Speed();
    const bool slides = speed >= 10;
    toCrossFade(slides ? "BrakeSlide" : "BrakeTail", 0.2f);
    // At 1 m/s or less the brake makes no sound.
    if (speed > 1) sk_->SoundPut("brake", slides ? 0.7f : 0.3f);
}

void SkaterState::enterOllie() {
    ratioArm = ratioSpine = 0;
    // Plays whatever TrickName holds, so the name must be set before OLLIE is asked for.
    toCrossFade(TrickName, sk_->OnManual == Skater::kNoManual ? 0 : 0.1f);
    // Ends a hold left from the trick before. Otherwise enterAir would take its long fade, and the
    // clip could keep its slowed speed without the line below.
    sk_->IsPauseTrick = false;
    anm_->SetSpeed(TrickName, 1);
}

SkaterState::State SkaterState::enterLanding() {
    if (Is({COFFIN, COFFINJUMP})) {
        toCrossFade("RandCoffin", 0);
        return COFFIN;
    }
    constexpr float kHardLanding = -8;  // m/s
    // The stored speed is used up here, so a landing for which none was noted counts as 0 and
    // plays RandShort. A value of -9 plays Rand, and exactly -8 still plays RandShort.
    toCrossFade(std::exchange(VelRandY, 0) < kHardLanding ? "Rand" : "RandShort", 0);
    return RANDING;
}

SkaterState::State SkaterState::enterGrind() {
    const bool lying = Is({COFFIN, COFFINJUMP});
    const CameraController* camera = sk_->cameraController;
    const bool isPreview = camera && camera->mode == CameraController::ModeCamera::TABTRICK;
    // A held trick's long fade would outlast a short rail, and bar the AIR that leads to the landing and its score.
    timeFade_ = kFadeOver;
    // Has to follow the reset above, as the preview's fade sets timeFade_ to 0.2 anew. A lying
    // skater keeps his clip and gets only the sound.
    if (!lying) toCrossFade(GrindName, isPreview ? 0.2f : 0);

    switch (sk_->grind->grindType) {
        case GrindType::EDGE: sk_->SoundPut("edge", 1); break;
        case GrindType::PIPE:
            sk_->Rigi->Speed() > 1 ? sk_->SoundPut("slide", 0.8f) : sk_->SoundPut("noslide", 1);
            break;
        default: sk_->SoundPut("rail", 1);
    }
    return lying ? COFFIN : GRIND;
}

void SkaterState::enterOnFoot(State s) {
    switch (s) {
        case RUN:
            // RunStart is the run-up from the board, which onFrame follows with Running; someone
            // already on foot goes straight to Running2.
            sk_->skrun->OnRun ? toCrossFade("Running2", 0.1f) : toCrossFade("RunStart", 0);
            // Returns early to keep the sound of steps, which the other states on foot stop at the
            // end.
            return sk_->SoundPut("run", 0.05f);
        case RUNWAIT: toCrossFade("RunWait", 0.2f); break;
        case RUNTURNRIGHT: toCrossFade("RunTurnRight", 0.1f); break;
        case RUNTURNLEFT: toCrossFade("RunTurnLeft", 0.1f); break;
        case RUNJUMP:
            toCrossFade("RunJump", 0);
            anm_->SetSpeed("RunJump", 1);
            sk_->IsPauseTrick = false;
            break;
        default: toCrossFade("RunEnd", 0);
    }
    sk_->sound->stop();
}

// Both rides' poses are stills from one clip.
void SkaterState::sit(float pose) {
    toCrossFade("AmuseMove", 0);
    anm_->SetSpeed("AmuseMove", 0);
    // The pose must come after toCrossFade, which with a fade of 0 rewinds the clip to its start.
    anm_->SetNormalizedTime("AmuseMove", pose);
}

void SkaterState::restart(std::string_view name, float fade) {
    // Rewound first, so that a clip entered again begins at its first frame instead of where it
    // was left.
    anm_->SetNormalizedTime(name, 0);
    toCrossFade(name, fade);
}

bool SkaterState::isFading() const {
    return timeFade_ > kFadeOver;
}

bool SkaterState::isTilted() const {
    return std::abs(SignedAngle(sk_->Tra->LocalEulerAngles().x)) > 10;
}

// A speed in m/s with extras for rough riding. At 3 m/s a tilt makes it 8, the middle stance;
// height, RUNEND or a wall adds 12 and gives the low one at any speed.
float SkaterState::stanceMeasure() const {
    float measure = sk_->Rigi->Speed();
    if (isTilted()) measure += kBrisk;
    if (sk_->DisHigh > 0.4f || state == RUNEND) measure += kFast;
    if (IsOnWall(*sk_->Tra)) measure += kFast;
    return measure;
}

bool SkaterState::Knows(std::string_view name) const {
    // toCrossFade handles these two names itself, so they are valid even without a clip.
    return name == "CoffinJump" || name == "RandCoffin" || anm_->Has(name);
}

void SkaterState::toCrossFade(std::string_view name, float t) {
    if (!sk_) return;
    // Before the renaming below: the recorded names are what the replay asks for.
    if (SkaterReplay* recorder = sk_->Recording()) recorder->SaveFadeAnimation(name, t);

    // These two names only tell a replay what happened.
    if (name == "CoffinJump") name = "Coffin";
    // Leaves after the recording but before the sync, so this name is not sent to other players
    // and the present clip runs on.
    if (name == "RandCoffin") return;

    // In a replay a clip may still be held from an earlier pause; without this it would stand
    // still when it comes up again.
    if (sk_->IsReplaying() && anm_->Speed(name) < 0.1f) anm_->SetSpeed(name, 1);
    // Skaters of other peers only receive clips; sending theirs on would echo them back.
    if (!sk_->IsOtherPeer && IsInRoom()) sk_->SyncAnmation(std::string(name), t);
    // A start without a fade skips timeFade_ and pump, so it neither holds back the next state nor
    // adds speed.
    if (t == 0) return toPlayImmediate(name, 0);

    timeFade_ = t;
    anm_->CrossFade(name, t);
    // Has to run before nextCurrentClip_ changes, since it compares the old stance with the new
    // one.
    pump(name);
    nextCurrentClip_ = name;
}

// Standing up from a low stance adds speed, as it does at the foot of a real ramp.
void SkaterState::pump(std::string_view nextClip) {
    const auto from = std::ranges::find(kIdleClips, nextCurrentClip_);
    // The clips are ordered from high to low, so a smaller position is a higher stance. IdleLow to
    // IdleMiddle at 8 m/s gives 10.4. A new clip that is no idle one is found at the end and never
    // counts as standing up.
    const bool standsUp = from != kIdleClips.end() && std::ranges::find(kIdleClips, nextClip) < from;
    if (standsUp && !sk_->IsOtherPeer && sk_->Rigi->Speed() < 15) sk_->Rigi->SetVelocity(sk_->Rigi->Velocity() * 1.3f);
}

void SkaterState::toPlayImmediate(std::string_view name, float nt) {
    // A missing clip leaves both the animation and nextCurrentClip_ as they were.
    if (!anm_->Has(name)) return;
    if (!anm_->SetNormalizedTime(name, nt)) Log::Info("error Anm.GetState({}).normalizedTime = {}", name, nt);
    anm_->Play(name);
    nextCurrentClip_ = name;
}

// Does not touch nextCurrentClip_, so GetClipTime goes on answering for the clip before, and
// nothing is recorded or synced.
void SkaterState::PlaySpecify(std::string_view n, float s) {
    anm_->SetNormalizedTime(n, s);
    anm_->Play(n);
}

float SkaterState::GetClipTime() const {
    return anm_->NormalizedTime(nextCurrentClip_);
}

bool SkaterState::IsGrind() const {
    // Goes by the clips, not the state: a skater who grinds lying down is in COFFIN and starts
    // none of these.
    constexpr std::array kGrindClips{"Grind",
                                     "GrindTail",
                                     "GrindNose",
                                     "GrindTail_NoseUp",
                                     "GrindTail_NoseDown",
                                     "GrindNose_TailUp",
                                     "GrindNose_TailDown"};
    return std::ranges::any_of(kGrindClips, [this](const char* clip) { return anm_->IsPlaying(clip); });
}

void SkaterState::SetTrickSpeed(float sp, bool isRepPause) {
    // Acts on whichever clip came last, while the way below acts on the trick by name and on a
    // jump on foot.
    if (isRepPause) return anm_->SetSpeed(nextCurrentClip_, sp);
    anm_->SetSpeed(TrickName, sp);
    if (anm_->IsPlaying("RunJump")) anm_->SetSpeed("RunJump", sp);
}

void SkaterState::StopForCapture(bool isStop) {
    // The pose is rewound both ways: stopping freezes its first frame, and letting go plays it
    // from there.
    anm_->SetNormalizedTime("Pose", 0);
    anm_->SetSpeed("Pose", isStop ? 0 : 1);
}

void SkaterState::onFrame() {
    // Runs before the check for a skater and stops by itself once timeFade_ has reached kFadeOver.
    if (isFading()) timeFade_ -= Time::Delta();
    if (!sk_) return;  // a figure on a screen only plays its clips
    // Waiting for the fade keeps the stance from being changed again halfway through the last
    // change.
    if (state == IDLE && !isFading()) followSpeedWhileIdle();
    if (state == RUN && anm_->IsPlaying("RunStart") && anm_->NormalizedTime("RunStart") > 0.9f)
        toCrossFade("Running", 0);
}

void SkaterState::followSpeedWhileIdle() {
    const CameraController* camera = sk_->cameraController;
    if (camera && camera->mode == CameraController::ModeCamera::JETCOASTER) return;

    if (IsOnWall(*sk_->Tra)) {
        // Without this check the fade would begin anew each time and never settle.
        if (!IsNextClip("IdleLow")) toCrossFade("IdleLow", 0.1f);
        return;
    }

    const float speed = sk_->Rigi->Speed();
    // From 12 m/s on the stance stays as it is, and so does a clip that is not one of the idle
    // ones.
    if (speed >= kFast || std::ranges::count(kIdleClips, nextCurrentClip_) == 0) return;
    const bool isUneven = isTilted() || sk_->DisHigh > 0.4f;
    // The return above keeps the speed under kFast, so idleLevel gives at most 1 and the step for
    // uneven ground stays within the three clips. At 3 m/s on a tilt this is 0 + 1, IdleMiddle.
    const std::string_view clip = kIdleClips[idleLevel(speed) + (isUneven ? 1 : 0)];
    if (!IsNextClip(clip)) toCrossFade(clip, 0.2f);
}

}  // namespace velmora
