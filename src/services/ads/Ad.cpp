/*
 * Registers advertisements with HouseAds, which does the rest: constructing one queues it to load,
 * a banner also takes the single banner place, and showing a loaded full-screen ad queues it for
 * the screen.
 */
#include "services/ads/Ad.h"

#include "engine/scene/Time.h"
#include "services/ads/HouseAds.h"

namespace velmora {

Ad::Ad(AdKind ofKind, std::string unitId, Action onLoaded, OnFailed onFailed)
    : kind(ofKind),
      unitId_(std::move(unitId)),
      onLoaded_(std::move(onLoaded)),
      onFailed_(std::move(onFailed)),
      requestedAt_(Time::Now()) {
    HouseAds::Current().loading_.emplace_back(this);
}

BannerAd::BannerAd(std::string unitId, float canvasWidth, OnFailed onFailed)
    : Ad(AdKind::Banner, std::move(unitId), {}, std::move(onFailed)), width(canvasWidth) {
    HouseAds::Current().banner_ = this;
}

FullScreenAd::FullScreenAd(AdKind ofKind, std::string unitId, Action onLoaded, OnFailed onFailed)
    : Ad(ofKind, std::move(unitId), std::move(onLoaded), std::move(onFailed)) {}

void FullScreenAd::Show(Action onClosed, Action onReward) {
    // A second call, or one before the load succeeds, leaves the stored callbacks untouched.
    if (!CanShow()) return;
    wasShown_ = true;
    onClosed_ = std::move(onClosed);
    onReward_ = std::move(onReward);
    HouseAds::Current().showing_.emplace_back(this);
}

}  // namespace velmora
