// The full-screen ad between two screens. It outlives scenes, as does the clock that spaces all full-screen ads.
#pragma once

#include <optional>
#include <string_view>

#include "services/ads/Ad.h"

namespace velmora {

// One network's interstitial. The two networks' differ only in their ad unit.
class NetworkInterstitial {
public:
    explicit NetworkInterstitial(std::string_view unitSetting);

    // In place of any before it.
    void RequestInterstitial();
    // Loading, loaded or on show.
    bool IsReqed() const { return interstitial_.has_value(); }
    bool IsLoaded() const { return interstitial_ && interstitial_->CanShow(); }
    void Show();

private:
    std::string adUnitId_;
    std::optional<FullScreenAd> interstitial_;
};

// The second network's.
struct AndexInterstitial : NetworkInterstitial {
    AndexInterstitial() : NetworkInterstitial("ads.second.interstitial") {}
};

// The first network's, which forwards to the second's on a Russian device.
class AdMobInterstitial {
public:
    static AdMobInterstitial& instance();

    float TimeAtShow = 0;  // game time of the last full-screen ad

    void RequestInterstitial() { inUse().RequestInterstitial(); }
    bool IsRequested() { return inUse().IsReqed(); }
    bool IsLoaded() { return inUse().IsLoaded(); }
    void Show() { inUse().Show(); }

private:
    NetworkInterstitial& inUse();

    NetworkInterstitial own_{"ads.first.interstitial"};
    AndexInterstitial andexInter_;
};

}  // namespace velmora
