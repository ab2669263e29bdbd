// Drives a bot. In each physics step it sets the same inputs that a player would, so a bot obeys the same rules.
//
// It picks a rail or a ramp, lines up on it, jumps, and picks the next when it lands. On the way it steers round walls
// and hops up steps. Tricks come from the bot's queue.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/modes/BotInfo.h"

namespace velmora {

class Skater;

class SkaterAI : public Component {
public:
    enum class TargetType {
        NONE,   // in the air with nothing to land on
        NOJIB,  // nothing in reach: head for the middle
        AIR,    // a ramp
        GRIND,  // a rail
        WALL,   // something to steer round
        DANSA,  // a step to jump up
    };

    BotInfo botInfo;

    // Since it began to drive. For judging how well bots get on in a park.
    int StuckResets() const { return stuckResets_; }

    // ---- Driving (SkaterAI.cpp) ----

    void Init();
    void SetAvatar(const std::string& wear);
    void ToFixedUpdate();
    // With `isVeloStop` the bot also stands still; otherwise it rolls on.
    void ToPause(bool isVeloStop);
    // Also puts the bot somewhere new.
    void EndPause();

    // ---- Choosing a target (SkaterAITargets.cpp) ----

    // Collects the park's ramps and rails.
    void setJibs();
    void GetTarget();
    // Looks for a rail to come down on.
    void GetTargetAir();

private:
    // SkaterAI.cpp
    void onRanding();
    void toInitPos();
    void stepInTheAir();
    void stepOnTheGround();
    void watchForBeingStuck();
    void watchForHangingStill();
    void putDownElsewhere();
    void rideTheRail();
    void jumpTheStep();
    void steerRoundTheWall();
    void lookForObstacles();
    void judgeObstacle(Vec3 dirRay);
    bool jumpsAtTheLip();
    void drawSpin(float r);
    void approachRail();
    void approachRamp();
    void steerTowards(Vec3 point);
    void crouch();

    // SkaterAITargets.cpp
    void aimAtRail(Object& rail, bool onAir);
    void aimAtRamp(Object& ramp);
    bool canComeDownOn(const Object& rail) const;

    Handle<Skater> skater_;
    std::vector<Handle<Object>> jibs_;  // ramps, and the grind triggers of rails
    Vec3 traPos_;
    Vec3 traFor_;  // the skater's forward axis, flattened

    TargetType targetType_ = TargetType::NONE;
    TargetType preType_ = TargetType::NONE;  // to go back to after a step
    Handle<Object> targetJib_;
    Vec3 targetJibPosition_;
    Vec3 jibFor_;
    Vec3 targetLipPos_;      // where to jump; each of these three is zero when there is none
    Vec3 randPosHoriz_;      // where to meet the rail
    Vec3 grindEndPos_;       // where to leave it
    float targetRh_ = 1.5f;  // the rail's height
    float radius_ = 5;       // of the arc by which a ramp is approached
    float jfo_ = 0;          // how far ahead of a ramp's origin its lip is
    Handle<Object> obstacle_;

    bool flgResetApproach_ = false;  // the same rail was chosen again, so line up afresh
    bool onBrake_ = false;
    bool onPause_ = false;
    bool onVelStop_ = false;
    bool hasStoodUp_ = false;  // from a crouch, when it was last found standing still
    float cntStopping_ = 0;    // s
    float cntHanging_ = 0;     // s, still in the air
    int cntCrouch_ = 0;        // steps
    int stuckResets_ = 0;
};

// Each bot that is driven here.
void ForEachBot(const std::function<void(SkaterAI&)>& visit);

}  // namespace velmora
