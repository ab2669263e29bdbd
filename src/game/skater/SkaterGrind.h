// Grinding: accepts a rail, names the trick, keeps the skater on the line and lets go of it.
//
// The grind step clears `grindType` every physics step and the trigger's stay call sets it again, so a grind lasts for
// as long as the skater is in a trigger that accepted it.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/skater/GrindType.h"

namespace velmora {

class NoseTailCol;
class ParticleEffect;
class Skater;
struct TrickInfo;

class SkaterGrind : public Component {
public:
    std::array<Handle<ParticleEffect>, 3> sparks;  // for low, middle and high speed; set with the model

    Handle<Skater> skater;
    GrindType grindType = GrindType::NONE;
    float railSlowTime = 0;  // s spent almost still on the rail

    void Init();
    bool IsGrinding() const { return grindType != GrindType::NONE; }

    // ---- For a part's trigger ----

    // Whether the skater can take a part whose across direction has that yaw. If so, the part becomes the current one.
    bool IsGrind(float rail_rot, GrindType newtype);
    // Starts a grind there.
    void SetRailContactPoint(Vec3 point, GrindType newtype);
    void OnRail(GrindType type);
    void ExitRail(GrindType type);

    // The physics step of a grinding skater.
    void OnGrind();

    void StopSparks() { showSparks(kNoSparks); }
    void ResetOneTrick() { StopSparks(); }
    // -1 stops them.
    void ReplaySparks(int s);

private:
    static constexpr int kNoSparks = -1;

    void onFrame() override;

    bool isBarred() const;
    bool facesAcross(float heading) const;
    const TrickInfo* chooseTrick(Vec3 point);
    void lineUpWithCoping();
    void changeSpeed(GrindType type);
    void announceTrick();

    void watchForStall();
    void throwOff();
    void steerOffCoping();
    void alignToPart();
    void endUnlessHeld();
    void showSparks(int level);

    Handle<NoseTailCol> noseCol_, tailCol_;
    const TrickInfo* currentTrick_ = nullptr;

    Vec3 sideDir_;  // across the rail, level
    float railRot_ = 0;
    float railRotGap_ = 0;  // the turn from the last piece of a track to this one

    // Seconds, each counting down.
    float timeNoGrind_ = 0;
    float timeBufRailExit_ = 0;
    float timeBufAccelRail_ = 0;
};

}  // namespace velmora
