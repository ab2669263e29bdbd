/*
 * Moves ads through two queues from the frame loop's poll. Requests leave the loading queue oldest
 * first once their wait is over, and then report success or failure; shown full-screen ads line up
 * behind the first live one. Ads enter themselves, and entries whose ad has been destroyed are
 * skipped.
 */
#include "services/ads/HouseAds.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// Null when nothing is in the way.
const char* whyNotServed(const std::string& unitId) {
    if (unitId.empty()) return "no ad unit";
    if (!Device::Current().networkReachable) return "no network";
    return Settings::Current().Flag("ads.fail_to_load") ? "no ad to show" : nullptr;
}

}  // namespace

HouseAds& HouseAds::Current() {
    return Launch::Current().Service<HouseAds>();
}

HouseAds::HouseAds() {
    FrameLoop::Current().poll.Add(this, &HouseAds::finishLoads);
    FrameLoop::Current().poll.Add(this, &HouseAds::playVideo);
}

BannerAd* HouseAds::Banner() const {
    return banner_ && banner_->IsLoaded() && banner_->isVisible ? banner_.Get() : nullptr;
}

FullScreenAd* HouseAds::FullScreen() const {
    const auto first = std::ranges::find_if(showing_, &Handle<FullScreenAd>::Get);
    return first == showing_.end() ? nullptr : first->Get();
}

float HouseAds::VideoProgress() const {
    const FullScreenAd* ad = FullScreen();
    return ad ? std::min(ad->secondsWatched_ / kVideoSeconds, 1.f) : 0;
}

// Callbacks are taken out of their ad before they run, here and below, because they may destroy it.
bool HouseAds::CloseFullScreen() {
    FullScreenAd* ad = FullScreen();
    if (!ad) return false;
    const Action onClosed = std::move(ad->onClosed_);
    // Progress is read while the ad is still first in the queue, since VideoProgress looks there;
    // after the erase it would tell of the next ad.
    const Action onReward = VideoProgress() == 1 ? std::move(ad->onReward_) : nullptr;
    std::erase_if(showing_, [ad](const FullScreenAd* shown) { return !shown || shown == ad; });

    if (onClosed) onClosed();
    if (onReward) onReward();
    return true;
}

void HouseAds::finishLoads() {
    while (!loading_.empty()) {
        Ad* ad = loading_.front();
        // The wait is the same for each ad, so the first one still waiting ends the search:
        // requested at 10.0, it is due at 10.5.
        if (ad && Time::Now() < ad->requestedAt_ + kLoadSeconds) return;
        loading_.pop_front();
        if (!ad) continue;

        const Action onLoaded = std::move(ad->onLoaded_);
        const Ad::OnFailed onFailed = std::move(ad->onFailed_);
        const char* error = whyNotServed(ad->unitId_);
        ad->isLoaded_ = !error;
        if (error && onFailed) onFailed(error);
        if (!error && onLoaded) onLoaded();
    }
}

void HouseAds::playVideo() {
    FullScreenAd* ad = FullScreen();
    // Other kinds gather no seconds, so their progress stays 0 and closing them pays nothing.
    if (!ad || ad->kind != AdKind::Rewarded) return;
    ad->secondsWatched_ += Time::Delta();
    if (VideoProgress() == 1) CloseFullScreen();
}

}  // namespace velmora
