// The hub of a play scene's screens. It switches between skating and the menu, and decides what the back key means.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class AdMobReward;
class AdmobBanner;
class CameraController;
class ParkEditor;
class ProgressManager;
class Skater;
class UIDialog;
class UITerms;
class Widget;

class UIController : public Component {
public:
    // ---- Set by the scene ----

    Handle<CameraController> cameraController;
    Handle<ProgressManager> progressManager;
    Handle<ParkEditor> parkEditor;
    Handle<AdMobReward> admobReward;
    Handle<AdmobBanner> admobBanner;
    Handle<UIDialog> dialog;
    Handle<UITerms> uiTerms;
    Handle<Object> goUiOnSkate;  // the HUD; skate mode means that it is active
    Handle<Widget> rectUiJoyStick, rectUiJoyStickOllie;

    Handle<Skater> skater;  // the local player's

    // For a solo scene's first skater; those that replace it need only SetS.
    void Init(Skater& s);
    void SetS(Skater& s);

    void OpenSkate();
    void OpenMenu();
    void ShowSkateUI(bool isShow);
    void back();

    void RemoveSkaters();
    void ToEntry();

    bool IsMenu() const;
    // The same, but in a battle too.
    bool IsMenuToSkater() const;
    bool IsTrickShow() const;
    bool IsOnEditSkater() const;

    // ---- Advertising (UIControllerAds.cpp) ----

    // Loads one if the last full-screen ad is more than `span` seconds ago. A new player's first with `isrep` is
    // skipped.
    void RequestInterstitial(float span, bool isrep);
    // If one is loaded, and the last full-screen ad was not too recent.
    void ShowInterstitial();
    // However recent it was.
    void ShowInterstitialAfterBattle();
    // Start the wait for the next full-screen ad, for the banner, or for both, over again.
    void ReWaitInter();
    void ReWaitBanner();
    void ResetAd();
    // For a few seconds of skating.
    void TempHideBanner();
    // Whether to offer the rewarded video, which this starts to load.
    bool IsEnableAdBtnAndLoad();
    void ReqAdMovie();

private:
    static constexpr float kBannerWait = 120;  // s of skating

    void initAds();
    void paceAdsOnMenu();
    void countTowardsBanner();
    void hideBanner();
    void grantVideoReward();
    void review();
    void onAppPause(bool paused) override;

    float timeWaitBanner_ = 0;
    float timeShowBanner_ = kBannerWait;

    void onStart() override;
    void onFrame() override;
    void LookToLight();
    void askToQuit();
};

}  // namespace velmora
