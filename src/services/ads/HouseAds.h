// Stands in for both ad networks. It answers every request with one of the game's own placards, and keeps track of what
// is on show; a scene's AdScreen draws that. Nothing leaves the device.
//
// A load fails without a network, for an empty unit id, and always under the setting ads.fail_to_load.
#pragma once

#include <deque>

#include "services/ads/Ad.h"

namespace velmora {

class HouseAds : public Tracked {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kVideoSeconds = 5;  // after which a rewarded ad closes itself and pays

    static HouseAds& Current();
    HouseAds();

    // What is on the screen, or null. Full-screen ads take turns.
    BannerAd* Banner() const;
    FullScreenAd* FullScreen() const;
    // How much of the rewarded ad on show has been watched, 0..1.
    float VideoProgress() const;

    // As the player would; a video that is cut short pays nothing. False when there was nothing to close.
    bool CloseFullScreen();

private:
    friend class Ad;
    friend class BannerAd;
    friend class FullScreenAd;

    void finishLoads();
    void playVideo();

    std::deque<Handle<Ad>> loading_;  // oldest first, as is the next
    std::deque<Handle<FullScreenAd>> showing_;
    Handle<BannerAd> banner_;
};

}  // namespace velmora
