// Adds up the tricks of one sequence, from take-off to landing, and multiplies them by a bonus for speed, distance,
// height and spin. The result feeds the EX award, a battle's total and a mission's record.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Skater;
struct TrickInfo;

class SkaterScore : public Component {
public:
    // ---- The sequence ----

    float CurrentScore = 0;
    float CurrentBonus = 0;  // of the last one that was scored
    bool IsSmooth = false;   // it was landed straight, going downhill
    float SpinRot = 0;       // degrees, weighted

    void Init();
    // `mrat` is what is left of a repeated trick's worth; `lvbot` is a bot's level.
    void SetTrick(const TrickInfo& trickInfo, float mrat, int lvbot);
    // One physics step's turn in degrees; `vert` for a flip.
    void SetSpin(float s, bool vert);
    void SetCoffinAir();
    void EndTrick();
    void PutScore();
    void Reset();

    // ---- Since the last EX award ----

    int Points = 0;
    float SumExScore = 0;

    // ---- Battles ----

    float TotalScoreBattle = 0;
    bool OnBattle = false;

    void StartAttackBattle();
    void EndAttack();
    void ReceivePeerScore(float sc);

    // ---- Timed missions ----

    bool OnRecordMission = false;

    void StartRecord();
    int FinishRecord();

private:
    void onFrame() override;

    bool isScored() const;
    bool isDescending() const;
    void markStart();
    float bonus() const;
    void getRatioByBotClass(std::string_view letter);
    // Adds the landing to the battle total, and tells the battle.
    void scoreInBattle();

    Handle<Skater> skater_;

    bool onCount_ = false;
    Vec3 posCountStart_;
    float entrySpeed_ = 0;
    float highAir_ = 0;
    float lowAir_ = 0;
    int cntGrind_ = 0;

    float scr_ = 1;      // how well a bot's class scores
    float myRatio_ = 0;  // that, as it was at the first trick
    int missionRecord_ = 0;
};

}  // namespace velmora
