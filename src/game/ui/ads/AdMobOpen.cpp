/*
 * Loads an app-open ad, decides whether it may be shown, and drops it after showing or once stale.
 * The load callback leaves its time in Prefs as text, and IsAdAvailable reads that back to judge
 * the ad's age.
 */
#include "game/ui/ads/AdMobOpen.h"

#include "engine/core/Launch.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/SaveKeys.h"
#include "game/ui/ads/AdMobInterstitial.h"

namespace velmora {
namespace {

bool isNewcomer() {
    constexpr int notShowLoginCount = 3;
    return DB::instance().LoginCount < notShowLoginCount;
}

UtcTime loginTime() {
    return DB::instance().GetUtcTime(/*isLoginTime=*/true);
}

}  // namespace

NetworkOpenAd::NetworkOpenAd(std::string_view unitSetting) : adUnitId_(Settings::Current().Text(unitSetting)) {}

void NetworkOpenAd::LoadAppOpenAd() {
    // Set before the newcomer check, so it can be true with no ad requested.
    AdMobOpen::instance().FlgOpenAdTryLoad = true;
    if (isNewcomer()) return;
    const auto stamp = [] { Prefs::Current().SetText(SaveKey::kLoadOpenAdDate, DateTimeText(loginTime())); };
    appOpenAd_.emplace(AdKind::AppOpen, adUnitId_, stamp, nullptr);
}

bool NetworkOpenAd::IsAdAvailable() {
    constexpr float kSpacing = 100;  // s since the last full-screen ad
    constexpr std::chrono::hours kShelfLife(4);
    if (isNewcomer() || !appOpenAd_ || !appOpenAd_->CanShow()) return false;
    if (AdMobInterstitial::instance().TimeAtShow > Time::Now() - kSpacing) return false;

    const std::optional<UtcTime> loadedAt = ParseUtcTime(Prefs::Current().GetText(SaveKey::kLoadOpenAdDate));
    if (!loadedAt) return false;
    // Age is counted between login times, not up to the present: stamped 10:00, an ad passes at a
    // login time of 14:00 and is dropped at 14:01.
    if (loginTime() <= *loadedAt + kShelfLife) return true;
    appOpenAd_.reset();
    // Cleared along with the ad, so the flag no longer stands for a load that has been thrown
    // away.
    AdMobOpen::instance().FlgOpenAdTryLoad = false;
    return false;
}

void NetworkOpenAd::ShowOpenAd() {
    if (appOpenAd_) appOpenAd_->Show([this] { appOpenAd_.reset(); });
}

AdMobOpen& AdMobOpen::instance() {
    return Launch::Current().Service<AdMobOpen>();
}

NetworkOpenAd& AdMobOpen::inUse() {
    return DB::instance().IsRus ? andexOpen_ : own_;
}

}  // namespace velmora
