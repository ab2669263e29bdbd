/*
 * Takes a rewarded video through its phases: a request ends in HandleLoaded or HandleFailed, and a
 * play in ENDSHOW. OnWait carries the player's yes across a load, whose outcome then decides
 * between playing the video and paying at once.
 */
#include "game/ui/ads/AdMobReward.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace velmora {

bool AdMobReward::PrepareVideo() {
    constexpr int kTries = 2;
    // After one failure a call still starts a second load; after two it gives up until a load
    // succeeds, which Show can still request.
    if (cntLoadFailed_ >= kTries) return false;
    if (!canShow() && !isBusy()) RequestRewardVideo();
    return true;
}

bool AdMobReward::Show() {
    if (canShow()) {
        play();
        return true;
    }
    OnWait = true;
    if (!isBusy()) RequestRewardVideo();
    return false;
}

void AdMobReward::RequestRewardVideo() {
    Log::Info("RequestRewardVideo()");
    Phase = AdPhase::LOADING;
    const auto onLoaded = [this] { HandleLoaded(); };
    const auto onFailed = [this](const std::string& error) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", error);
        HandleFailed();
    };
    rewardVideo_.emplace(AdKind::Rewarded, Settings::Current().Text("ads.first.rewarded"), onLoaded, onFailed);
}

void AdMobReward::HandleLoaded() {
    cntLoadFailed_ = 0;
    Phase = AdPhase::LOADED;
    // Cleared as it is read, so one yes starts at most one play.
    if (!std::exchange(OnWait, false)) return;
    if (ActPlay) ActPlay();
    play();
}

// A player who was willing to watch is paid, even with nothing to see.
void AdMobReward::HandleFailed() {
    Phase = AdPhase::FAILED;
    ++cntLoadFailed_;
    if (std::exchange(OnWait, false) && ActReward) ActReward();
}

void AdMobReward::play() {
    Phase = AdPhase::ONSHOW;
    const auto onClosed = [this] {
        Phase = AdPhase::ENDSHOW;
        rewardVideo_.reset();
    };
    rewardVideo_->Show(onClosed, ActReward);
}

}  // namespace velmora
