/*
 * Requests a banner on the first Show(true) and toggles its visibility on later calls. AdmobBanner
 * keeps the requested flag for both networks, and hands the work to the AndexBanner on its object
 * when IsRus is set.
 */
#include "game/ui/ads/AdmobBanner.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"

namespace velmora {

void AdmobBanner::Show(bool isshow) {
    if (!isRequested_ && !isshow) return;
    AndexBanner* andexBanner = DB::instance().IsRus ? &Owner().Require<AndexBanner>() : nullptr;
    OnShow = isshow;

    if (!std::exchange(isRequested_, true))
        andexBanner ? andexBanner->RequestBanner() : RequestBanner();
    else if (andexBanner)
        andexBanner->Show(isshow);
    else
        bannerView_->isVisible = isshow;
}

void AdmobBanner::RequestBanner() {
    const float width = DB::instance().IsPad ? Canvas::ScreenFrame().size.x : BannerAd::kStandardWidth;
    bannerView_.emplace(Settings::Current().Text("ads.first.banner"), width, [this](const std::string& error) {
        Log::Info("handleFailedToLoad :{}", error);
        resetBanner();
    });
}

void AdmobBanner::resetBanner() {
    bannerView_.reset();
    // Must be cleared with the view: for the first network, Show dereferences bannerView_ untested
    // while this is set. The next Show(true) then requests anew.
    isRequested_ = false;
}

void AndexBanner::RequestBanner() {
    constexpr float kShareOfScreen = 0.45f;
    const auto pixels =
        static_cast<float>(RoundToInt(static_cast<float>(Device::Current().screenWidth) * kShareOfScreen));
    // Device pixels become canvas units: a screen 1080 px wide gives 486 px, and at a canvasScale
    // of 1.5 a width of 324.
    const float width = pixels / Canvas::ScreenFrame().canvasScale;
    banner_.emplace(Settings::Current().Text("ads.second.banner"), width, [this](const std::string& error) {
        Log::Info("HandleAdFailedToLoad event received with message: {}", error);
        banner_.reset();
    });
    Log::Info("Banner is requested");
}

void AndexBanner::Show(bool isshow) {
    // After a failed load there is no banner, and this does nothing.
    if (banner_) banner_->isVisible = isshow;
}

}  // namespace velmora
