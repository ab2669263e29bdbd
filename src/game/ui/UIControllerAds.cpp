// When advertisements are requested and shown, and when the player is asked for a review.
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/modes/MissionManager.h"
#include "game/modes/SkaterAI.h"
#include "game/skater/Skater.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UISkate.h"
#include "game/ui/ads/AdMobInterstitial.h"
#include "game/ui/ads/AdMobOpen.h"
#include "game/ui/ads/AdMobReward.h"
#include "game/ui/ads/AdmobBanner.h"
#include "services/ads/HouseAds.h"

namespace velmora {
namespace {

// Used twice: as the least gap before ShowInterstitial shows another ad, and as the limit above
// which RequestInterstitial may shorten its span.
constexpr float kInterstitialSpacing = 80;  // s
constexpr float kBannerRespite = 5;         // s of skating before a banner that made way comes back
constexpr int kVideoEx = 50;

bool isIn(DB::GameMode mode) {
    return DB::instance().gameMode == mode;
}

// A free ride on a mission park is not.
bool isCompeting(const MissionManager& missions) {
    const bool isFree = missions.CurrentPhase == MissionManager::PhaseMission::FREE;
    return isIn(DB::GameMode::BATTLE) || (isIn(DB::GameMode::MISSIONPARK) && !isFree);
}

}  // namespace

void UIController::initAds() {
    constexpr float kHeadStart = 90;  // s; an interstitial that is already loaded may show at once
    constexpr float kNewPlayersBannerWait = 200;
    // Backdating by 90 s passes the 80 s spacing at once, but a request with a span of 100 still
    // has to wait some 10 s more, unless the span is shortened.
    AdMobInterstitial::instance().TimeAtShow = Time::Now() - kHeadStart;
    timeShowBanner_ = DB::instance().UntapMenu ? kNewPlayersBannerWait : kBannerWait;
    // Takes down the loading dialog that ReqAdMovie puts up when the video cannot start at once.
    admobReward->ActPlay = [this] { dialog->RemoveDialogLoading(); };
    admobReward->ActReward = [this] { grantVideoReward(); };
}

void UIController::paceAdsOnMenu() {
    // Each opening of the menu costs the banner 5 s, whether or not it is showing: a count of 60
    // falls to 55. A banner that was up needs about 5 s of skating to return.
    timeWaitBanner_ -= kBannerRespite;
    hideBanner();
    if (isIn(DB::GameMode::MYPARK))
        review();
    else
        RequestInterstitial(isIn(DB::GameMode::MISSIONPARK) ? 120 : 100, false);
}

void UIController::ResetAd() {
    ReWaitInter();
    ReWaitBanner();
}

// ---- The banner ----

void UIController::countTowardsBanner() {
    if (isCompeting(*missionManager) || skater->IsReplaying() || skater->skeui->IsChatOpen()) return;
    // Counting stops just past the limit. If it ran on, taking off the 5 s respite would not bring
    // it below the limit again, and a hidden banner would return at once.
    if (timeWaitBanner_ <= timeShowBanner_) timeWaitBanner_ += Time::Delta();
    if (timeWaitBanner_ <= timeShowBanner_ || admobBanner->OnShow) return;

    if (Device::Current().networkReachable) return admobBanner->Show(true);
    // Starting over means the reconnect notice comes back only after another full wait, not on the
    // next frame.
    timeWaitBanner_ = 0;
    skater->skeui->ShowReconnect(true);
}

void UIController::ReWaitBanner() {
    timeWaitBanner_ = 0;
    hideBanner();
}

void UIController::TempHideBanner() {
    // Time is taken off only while the banner shows, so calls made when it is already hidden do
    // not push it back further.
    if (admobBanner->OnShow) timeWaitBanner_ -= kBannerRespite;
    hideBanner();
}

void UIController::hideBanner() {
    if (admobBanner->OnShow) admobBanner->Show(false);
}

// ---- Interstitials ----

void UIController::RequestInterstitial(float span, bool isrep) {
    AdMobInterstitial& interstitial = AdMobInterstitial::instance();
    if (isIn(DB::GameMode::TOLL) || interstitial.IsRequested()) return;
    // The exchange clears the flag as it reads it, so one call is skipped and later ones pass. It
    // stands after the check above so that a call which would request nothing anyway does not use
    // up the exemption.
    if (isrep && std::exchange(DB::instance().IsReplayFirst, false)) return Log::Info("IsReplayFirst");

    const SystemLanguage language = Device::Current().language;
    const bool asksSooner = language == SystemLanguage::Portuguese || language == SystemLanguage::Indonesian;
    // A span of 120 becomes 96 and 100 becomes 80, while the 0 passed before a battle stays as it
    // is.
    if (asksSooner && span > kInterstitialSpacing) span *= 0.8f;
    if (interstitial.TimeAtShow < Time::Now() - span) interstitial.RequestInterstitial();
}

void UIController::ShowInterstitial() {
    AdMobInterstitial& interstitial = AdMobInterstitial::instance();
    const bool isTooSoon = interstitial.TimeAtShow > Time::Now() - kInterstitialSpacing;
    if (isIn(DB::GameMode::TOLL) || isTooSoon || !interstitial.IsLoaded()) return;

    Owner().Require<GameSound>().MuteOnetime();
    Log::Info("ShowInterstitial");
    // Restarts both waits and hides the banner before the ad comes up.
    ResetAd();
    interstitial.Show();
}

void UIController::ShowInterstitialAfterBattle() {
    if (!AdMobInterstitial::instance().IsLoaded()) return;
    // Only the full-screen wait restarts here; the banner's count is left as it was.
    ReWaitInter();
    Log::Info("ShowInterstitialAfterBattle");
    AdMobInterstitial::instance().Show();
}

void UIController::ReWaitInter() {
    AdMobInterstitial::instance().TimeAtShow = Time::Now();
}

// ---- The app-open ad ----

void UIController::onAppPause(bool paused) {
    if (paused || isCompeting(*missionManager) || isIn(DB::GameMode::TOLL)) return;
    Log::Info("The app is back in the foreground");
    AdMobOpen& open = AdMobOpen::instance();
    // Whoever left in the middle of an ad comes back to that one.
    if (HouseAds::Current().FullScreen() || !open.IsAdAvailable()) return;

    Log::Info("ShowOpenAd");
    open.FlgOpenAdTryLoad = false;
    // The app-open ad shares its clock with the interstitials, so ShowInterstitial holds back for
    // the next 80 s.
    ResetAd();
    open.ShowOpenAd();
}

// ---- The rewarded video ----

// It is offered only to those who are short of the cheapest exchange.
bool UIController::IsEnableAdBtnAndLoad() {
    const DB& db = DB::instance();
    // With Exed set, a player holding 50 gets no offer; without it, one holding 99 still does.
    const bool hasEnough = db.CurrentEx >= (db.Exed ? 50 : 100);
    if (isIn(DB::GameMode::TOLL) || db.IsRus || hasEnough || !Device::Current().networkReachable) return false;
    // Reached only when every check above has passed, so no video is loaded for a player who would
    // not be offered it.
    return admobReward->PrepareVideo();
}

void UIController::ReqAdMovie() {
    dialog->ActYes = [this] {
        if (DB::instance().IsBot) ForEachBot([](SkaterAI& bot) { bot.ToPause(true); });
        // When Show fails, the loading dialog stays up until ActPlay removes it.
        if (!admobReward->Show()) dialog->PutDialogLoading();
    };
    dialog->PutDialogYesNo(Localized("Would you like to increase EX +50\nby watching a video ad ?",
                                     "動画広告を見るとEXが50増加します\n視聴しますか？"));
}

void UIController::grantVideoReward() {
    DB::instance().AddExNum(kVideoEx);
    uiEx->SetExNum(false);
    uiMainMenu->SetExOnBtn();
    dialog->PutDialogOk(Localized("+50EX increased.", "EXが50増加しました"));
    // Asked again after the credit, because the 50 may lift the player over the limit: with Exed
    // unset, 60 becomes 110 and the offer goes, while 20 becomes 70 and it can stay.
    uiEx->ShowAddBtn(IsEnableAdBtnAndLoad());
}

// ---- The review ----

// One draw for each installation, once the player has come back and has not just lost a battle.
void UIController::review() {
    DB& db = DB::instance();
    if (db.NumAsk != 0 || db.LoginCount < 2 || db.GetLastRank() > 3) return;
    // Registered before the draw, so the roughly four in five who see no dialog have used their
    // one chance as well.
    db.AskReviewReqest();
    if (Random::Value() <= 0.8f) return;
    dialog->PutDialogReview();
    // The review dialog counts as an interruption, so the wait for a full-screen ad starts over.
    ReWaitInter();
}

}  // namespace velmora
