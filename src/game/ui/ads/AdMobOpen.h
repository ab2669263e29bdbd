// The full-screen ad that greets a regular player who comes back to the app. It outlives scenes.
#pragma once

#include <optional>
#include <string_view>

#include "services/ads/Ad.h"

namespace velmora {

// One network's app-open ad. The two networks' differ only in their ad unit.
class NetworkOpenAd {
public:
    explicit NetworkOpenAd(std::string_view unitSetting);

    void LoadAppOpenAd();
    // Also throws away an ad that has gone stale.
    bool IsAdAvailable();
    void ShowOpenAd();

private:
    std::string adUnitId_;
    std::optional<FullScreenAd> appOpenAd_;
};

// The second network's.
struct AndexOpen : NetworkOpenAd {
    AndexOpen() : NetworkOpenAd("ads.second.app_open") {}
};

// The first network's, which forwards to the second's on a Russian device.
class AdMobOpen {
public:
    static AdMobOpen& instance();

    bool FlgOpenAdTryLoad = false;  // one load is tried, until its ad is shown or goes stale

    void LoadAppOpenAd() { inUse().LoadAppOpenAd(); }
    bool IsAdAvailable() { return inUse().IsAdAvailable(); }
    void ShowOpenAd() { inUse().ShowOpenAd(); }

private:
    NetworkOpenAd& inUse();

    NetworkOpenAd own_{"ads.first.app_open"};
    AndexOpen andexOpen_;
};

}  // namespace velmora
