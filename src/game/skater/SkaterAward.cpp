// The EX that riding earns, about every minute and a half.
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UISkate.h"
#include "game/ui/ads/AdMobOpen.h"

namespace velmora {

// Both the steps and the device's clock must have moved on, so neither can be hurried for EX.
void Skater::countTowardsAward() {
    constexpr int kStepsBetweenChecks = 50;
    constexpr std::chrono::seconds kSpan(9);
    constexpr int kChecksPerAward = 10;

    if (cntCheckSpan_++ < kStepsBetweenChecks) return;
    cntCheckSpan_ = 0;

    const LocalTime now = Time::Local();
    if (staTime_ && std::chrono::duration_cast<std::chrono::seconds>(*staTime_ + kSpan - now).count() % 60 > 0) return;
    staTime_ = now;

    if (++cntCheckOnePark_ < kChecksPerAward) return;
    cntCheckOnePark_ = 0;
    awardEx();
}

void Skater::awardEx() {
    const int addEx = DB::instance().AddEx(score->Points, score->SumExScore);
    if (addEx <= 0) return;  // the points are kept for the next award

    uiController->uiMainMenu->SetExOnBtn();
    uiController->uiEx->SetExNum(false);
    skeui->PutAddEx(addEx, score->Points, RoundToInt(score->SumExScore));
    score->Points = 0;
    score->SumExScore = 0;
    if (DB::instance().gameMode == DB::GameMode::OTHERPARK) DB::instance().connect->Visit(addEx);
    AdMobOpen& openAd = AdMobOpen::instance();
    if (DB::instance().gameMode != DB::GameMode::TOLL && !openAd.FlgOpenAdTryLoad) openAd.LoadAppOpenAd();
}

}  // namespace velmora
