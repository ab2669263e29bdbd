// The scene's banner, from whichever network serves this device.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/Ad.h"

namespace velmora {

// The first network's banner. On a Russian device it forwards to the AndexBanner on its object.
class AdmobBanner : public Component {
public:
    // Stays set when the load fails, so that a network with nothing to show is not asked again every frame.
    bool OnShow = false;

    // The first showing requests it.
    void Show(bool isshow);

private:
    void RequestBanner();
    void resetBanner();

    std::optional<BannerAd> bannerView_;
    bool isRequested_ = false;
};

// The second network's.
class AndexBanner : public Component {
public:
    void RequestBanner();
    void Show(bool isshow);

private:
    std::optional<BannerAd> banner_;
};

}  // namespace velmora
