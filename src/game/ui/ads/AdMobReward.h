// The scene's rewarded video. Only the first network has one.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/Ad.h"

namespace velmora {

class AdMobReward : public Component {
public:
    enum class AdPhase { NONE, LOADING, LOADED, FAILED, ONSHOW, ENDSHOW };

    AdPhase Phase = AdPhase::NONE;
    bool OnWait = false;  // the player has said yes, and the video is still loading
    Action ActPlay;       // that wait is over
    Action ActReward;

    // Starts a load if one is needed. False after two failures in a row.
    bool PrepareVideo();
    // False when the video has to load first; it is then shown as soon as it has.
    bool Show();

private:
    void RequestRewardVideo();
    void HandleLoaded();
    void HandleFailed();
    bool canShow() const { return rewardVideo_ && rewardVideo_->CanShow(); }
    bool isBusy() const { return Phase == AdPhase::LOADING || Phase == AdPhase::ONSHOW; }
    void play();

    std::optional<FullScreenAd> rewardVideo_;
    int cntLoadFailed_ = 0;
};

}  // namespace velmora
