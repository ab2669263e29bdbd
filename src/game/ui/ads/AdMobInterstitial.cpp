/*
 * Requests and shows one of two networks' interstitials, chosen by IsRus on each call. An ad fills
 * its optional from the request until it fails or its show callback runs, and only then does
 * IsReqed turn false.
 */
#include "game/ui/ads/AdMobInterstitial.h"

#include "engine/core/Launch.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"

namespace velmora {

NetworkInterstitial::NetworkInterstitial(std::string_view unitSetting)
    : adUnitId_(Settings::Current().Text(unitSetting)) {}

void NetworkInterstitial::RequestInterstitial() {
    interstitial_.emplace(AdKind::Interstitial, adUnitId_, nullptr,
                          [this](const std::string&) { interstitial_.reset(); });
}

void NetworkInterstitial::Show() {
    if (!interstitial_) return;
    interstitial_->Show([this] {
        interstitial_.reset();
        // NetworkOpenAd::IsAdAvailable reads this to keep its 100 s distance.
        AdMobInterstitial::instance().TimeAtShow = Time::Now();
    });
}

AdMobInterstitial& AdMobInterstitial::instance() {
    return Launch::Current().Service<AdMobInterstitial>();
}

NetworkInterstitial& AdMobInterstitial::inUse() {
    return DB::instance().IsRus ? andexInter_ : own_;
}

}  // namespace velmora
