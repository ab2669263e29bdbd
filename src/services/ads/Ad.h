// One advertisement, from its request until it has been seen. Destroying it takes it off the screen, and no callback
// follows.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace velmora {

enum class AdKind { Banner, Interstitial, AppOpen, Rewarded };

// Its callbacks come in a later frame, on the main thread, and may destroy it.
class Ad : public Tracked {
public:
    using OnFailed = std::function<void(const std::string& error)>;

    const AdKind kind;

    bool IsLoaded() const { return isLoaded_; }

protected:
    // Starts to load.
    Ad(AdKind ofKind, std::string unitId, Action onLoaded, OnFailed onFailed);
    ~Ad() = default;

private:
    friend class HouseAds;

    std::string unitId_;
    Action onLoaded_;
    OnFailed onFailed_;
    float requestedAt_;
    bool isLoaded_ = false;
};

// A strip at the top left of the screen. It appears once it has loaded, unless it was hidden meanwhile.
class BannerAd final : public Ad {
public:
    static constexpr float kStandardWidth = 700;  // canvas units
    static constexpr float kHeight = 104;

    BannerAd(std::string unitId, float canvasWidth, OnFailed onFailed);

    const float width;
    bool isVisible = true;
};

class FullScreenAd final : public Ad {
public:
    FullScreenAd(AdKind ofKind, std::string unitId, Action onLoaded, OnFailed onFailed);

    // Loaded, and not shown yet: each is good for one showing.
    bool CanShow() const { return IsLoaded() && !wasShown_; }
    // Does nothing unless it can be shown. `onReward` follows `onClosed` when a video was watched to its end.
    void Show(Action onClosed, Action onReward = {});

private:
    friend class HouseAds;

    bool wasShown_ = false;
    float secondsWatched_ = 0;
    Action onClosed_, onReward_;
};

}  // namespace velmora
