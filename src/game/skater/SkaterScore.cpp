/*
 * Scores one sequence of tricks at a time. The first SetTrick opens the count and notes place,
 * speed and height; later tricks and spins add to it while onFrame keeps the highest and lowest
 * points. EndTrick notes whether the skater is on the way down, and PutScore multiplies the sum by
 * the bonus and passes it on to the totals. PutScore does not close the count, so Reset has to
 * follow before the next sequence. Bots are scored only during a battle.
 */
#include "game/skater/SkaterScore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/modes/BattleManager.h"
#include "game/modes/TimeManager.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UISkate.h"

namespace velmora {

void SkaterScore::Init() {
    skater_ = Owner().Require<Skater>();
}

bool SkaterScore::isScored() const {
    return !skater_->IsAi || OnBattle;
}

bool SkaterScore::isDescending() const {
    // Steeper than about 3 degrees below the horizontal, since 0.05 is the sine of that angle.
    return Normalized(skater_->Rigi->Velocity()).y < -0.05f;
}

void SkaterScore::markStart() {
    posCountStart_ = Owner().Position();
    entrySpeed_ = skater_->Rigi->Speed();
    highAir_ = lowAir_ = posCountStart_.y;
}

void SkaterScore::onFrame() {
    if (!onCount_) return;
    highAir_ = std::max(highAir_, Owner().Position().y);
    lowAir_ = std::min(lowAir_, Owner().Position().y);
}

void SkaterScore::SetTrick(const TrickInfo& trickInfo, float mrat, int lvbot) {
    if (!isScored()) return;
    // Only the first trick finds onCount_ false, so the later ones keep the starting point.
    if (!std::exchange(onCount_, true)) markStart();
    // Taken once: the lowest scr_ that getRatioByBotClass can set is 0.2 * 0.6 = 0.12, which is
    // above this limit.
    if (myRatio_ < 0.01f) myRatio_ = skater_->IsAi ? scr_ : 1;

    const DBTrick& tricks = *DB::instance().dbTrick;
    float amount = skater_->IsAi ? static_cast<float>(tricks.GetScoreByLv(trickInfo.ID, lvbot)) * myRatio_
                                 : static_cast<float>(tricks.GetScore(trickInfo.ID)) * mrat;
    if (trickInfo.Type == TrickInfo::TrickType::GRIND) {
        // Grinds in one sequence wear off: three worth 90 each add 90, 45 and 30.
        amount /= static_cast<float>(++cntGrind_);
        Points += 4;
    }
    CurrentScore += amount;
}

// Flips are worth more than turns, and both are worth double once there have been a few.
void SkaterScore::SetSpin(float s, bool vert) {
    // The weight depends on the total before this step, and turns and flips share that total.
    // Flips alone take 360 real degrees to reach 540; the next 360 count triple and bring it to
    // about 1620.
    const float weight = vert ? (SpinRot > 540 ? 3 : 1.5f) : (SpinRot > 720 ? 2.f : 1.f);
    SpinRot += std::abs(s) * weight;
}

void SkaterScore::SetCoffinAir() {
    CurrentScore *= 0.1f;
}

void SkaterScore::EndTrick() {
    if (isScored() && onCount_) IsSmooth = isDescending();
}

void SkaterScore::PutScore() {
    if (skater_->grind->IsGrinding() || skater_->skst->state == SkaterState::State::FALLOVER || !isScored()) return;

    // Smooth needs three things: going down at EndTrick, still going down now, and a heading
    // within 30 degrees of the motion.
    IsSmooth = IsSmooth && isDescending() && AngleBetweenLines(Owner().Forward(), skater_->Rigi->Velocity()) <= 30;
    if (IsSmooth) CurrentScore *= 1.25f;
    CurrentBonus = bonus();
    CurrentScore *= CurrentBonus;
    // Comes after the bonus, so it is the final score of a bot that is lifted, not the sum of its
    // tricks.
    if (skater_->IsAi && CurrentScore < 21) CurrentScore = 21 + 10 * Random::Value();

    ++Points;
    SumExScore += CurrentScore;
    // Comes after SumExScore, so the catch-up factor of a team battle stays out of that sum but
    // does reach the mission's record below.
    if (OnBattle) scoreInBattle();
    if (OnRecordMission) {
        missionRecord_ += RoundToInt(CurrentScore);
        skater_->skeui->PutMissionRecord(missionRecord_);
    }
}

float SkaterScore::bonus() const {
    const bool inBattle = DB::instance().gameMode == DB::GameMode::BATTLE;
    const Vec3 position = Owner().Position();

    const float spd = entrySpeed_ / 20 + 1;
    const float spinSum = SpinRot / 5000 + 1;
    const float dist = Distance(position, posCountStart_) / (inBattle ? 250.f : 200.f) + 1;
    const float highGap = (highAir_ - lowAir_) * (inBattle ? 0.25f : 0.2f) + 1;
    const float sum = dist + spd + highGap + spinSum;
    // Each of the four parts starts at 1, so taking 3 off leaves 1 when nothing was gained.
    // Outside a battle, an entry at 10 m/s, 40 m of distance, 5 m of height and a spin of 500 give
    // 1.5 + 1.2 + 2 + 1.1 - 3 = 2.8, or 2.9 when smooth.
    const float whole = IsSmooth ? sum + 1.1f - 4 : sum - 3;

    const bool isFlatGround = posCountStart_.y < 0.1f && position.y < 0.1f && cntGrind_ == 0;
    // On flat ground without a grind a fifth of the gain remains: 2.8 becomes 1.36.
    return isFlatGround ? (whole - 1) / 5 + 1 : whole;
}

void SkaterScore::Reset() {
    onCount_ = false;
    CurrentScore = SpinRot = 0;
    cntGrind_ = 0;
    // The check lets Reset run before Init has found the skater.
    if (skater_) markStart();
}

void SkaterScore::StartAttackBattle() {
    TotalScoreBattle = 0;
    OnBattle = true;
    if (skater_->IsAi) getRatioByBotClass(skater_->UserClass);
}

void SkaterScore::getRatioByBotClass(std::string_view letter) {
    struct BotClass {
        std::string_view letter;
        float base;
        float spread = 1;
        float most = kInfinity;
    };
    constexpr BotClass kClasses[] = {{"G", 0.3f}, {"F", 0.5f}, {"E", 0.7f},          {"D", 0.9f},
                                     {"C", 1.1f}, {"B", 1.3f}, {"A", 1.5f, 1, 1.8f}, {"S", 1.8f, 0.5f, 1.9f}};
    constexpr float kByPark[] = {0.8f, 0.85f, 0.85f, 0.8f, 0.6f};

    const auto* known = std::ranges::find(kClasses, letter, &BotClass::letter);
    const BotClass own = known == std::end(kClasses) ? BotClass{letter, scr_} : *known;
    // With Random::Value() at 0, class G comes to 0.3 - 0.5 = -0.2 and is raised to 0.2. An
    // unknown letter varies around the present scr_. The park's factor follows the clamp, so the
    // result may end below 0.2.
    scr_ = std::clamp(own.base + (Random::Value() - 0.5f) * own.spread, 0.2f, own.most);
    if (const int park = DB::instance().NumParkBattle; park >= 0 && park < std::ssize(kByPark)) scr_ *= kByPark[park];
}

void SkaterScore::EndAttack() {
    OnBattle = false;
    Reset();
}

void SkaterScore::ReceivePeerScore(float sc) {
    // Replaces the total instead of adding to it, so the same score received twice changes
    // nothing.
    TotalScoreBattle = sc;
    if (skater_->battleManager) skater_->battleManager->ReList();
}

void SkaterScore::scoreInBattle() {
    constexpr int kCatchUpSeconds = 40;  // left on the clock, when a team's bots start closing the gap
    BattleManager* battle = skater_->battleManager.Get();
    const std::vector<Handle<Skater>>& skaters = DB::instance().Skaters;
    const int slot = static_cast<int>(
        std::ranges::find(skaters, skater_.Get(), [](const Handle<Skater>& s) { return s.Get(); }) - skaters.begin());
    const bool isTeams = DB::instance().NumBtlPlayers == 6;

    if (isTeams && battle && skater_->IsAi && skater_->skai && CurrentScore > 50 &&
        battle->timeManager->LastSec < kCatchUpSeconds)
        CurrentScore *= battle->GetScoreGapTeam(slot);
    // Has to precede ReList, so that the battle sees the new total.
    TotalScoreBattle += CurrentScore;
    if (!battle) return;
    battle->ReList();
    if (isTeams) battle->SetWhoInfo(slot, static_cast<int>(std::nearbyint(CurrentScore)));
}

void SkaterScore::StartRecord() {
    OnRecordMission = true;
    skater_->skeui->PutMissionRecord(0);
}

int SkaterScore::FinishRecord() {
    OnRecordMission = false;
    skater_->skeui->PutMissionRecord(-1);
    // Emptied here, which is why StartRecord can show 0 without clearing it.
    return std::exchange(missionRecord_, 0);
}

}  // namespace velmora
