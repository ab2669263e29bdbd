// The hub of a play scene's screens. It switches between skating and the menu, and decides what the back key means.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class AdMobReward;
class AdmobBanner;
class Button;
class CameraController;
class MissionManager;
class ParkEditor;
class PictureController;
class ProgressManager;
class Skater;
class UIDialog;
class UIEditTrick;
class UIEditPark;
class UIEditSkater;
class UIEx;
class UIHeader;
class UIMainMenu;
class UIBattle;
class UIMissionPark;
class UIOtherPark;
class UIPopGoPark;
class UIPopMissionPark;
class UISetting;
class UITerms;
class UITrickBattle;
class UIVisitor;
class WordFilter;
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
    Handle<UIHeader> uiHeader;
    Handle<UIMainMenu> uiMainMenu;
    Handle<UIEditTrick> uiEditTrick;
    Handle<UIEditSkater> uiEditSkater;
    Handle<UIEditPark> uiEditPark;
    Handle<UIEx> uiEx;
    Handle<UISetting> uiSetting;
    Handle<UIMissionPark> uiMissionPark;
    Handle<UIPopMissionPark> uiPopMisPark;
    Handle<UIOtherPark> uiOtherPark;
    Handle<UIPopGoPark> uiPopGoPark;
    Handle<UIVisitor> uiVisitor;
    Handle<UITrickBattle> uiTrickBattle;  // the menu's battle entry; none in the battle scene
    Handle<UIBattle> uiBattle;            // the battle scene's overlay; none elsewhere
    Handle<MissionManager> missionManager;
    Handle<PictureController> pictureController;
    Handle<WordFilter> wordFilter;
    Handle<Button> BtnMenu, BtnBack;
    Handle<Object> goUiOnSkate;  // the HUD; skate mode means that it is active
    Handle<Widget> rectUiJoyStick, rectUiJoyStickOllie;

    Handle<Skater> skater;  // the local player's

    // ---- Skating and the menu (UIController.cpp) ----

    // For a solo scene's first skater; those that replace it need only SetS.
    void Init(Skater& s);
    void SetS(Skater& s);

    void OpenSkate();
    void OpenMenu();
    // Back to the main menu, from one of its screens.
    void toMain();
    void ShowSkateUI(bool isShow);
    void OpenEditTrick(bool isOpen);
    void OpenMission(bool isOpen);
    void LookToLight();
    // Asks whether visited parks may be shared with other players.
    void ConfirmMO(Action actYes, Action actNo);
    void OpenEditPark(bool isOpen);
    // The menu's battle entry.
    void OpenTrickBattle(bool isOpen);
    // In the battle scene, once the room is joined: its overlay and the HUD.
    void ShowBattleUI();

    void RemoveSkaters();
    void ToEntry();

    bool IsMenu() const;
    // The same, but in a battle too.
    bool IsMenuToSkater() const;
    bool IsTrickShow() const;

    // ---- The outfit editor (UIControllerOutfit.cpp) ----

    void OpenEditSkater();
    bool IsOnEditSkater() const;
    // Poses the skater for the player's face picture, and returns to the main menu half a second later.
    void CaptureFace();

    // ---- The back key (UIControllerBack.cpp) ----

    void back();

    // ---- From park to park (UIControllerParks.cpp) ----

    // `parkId` as in DB::ParkID, whose park text must be in place. With `isMyMul` the own park opens as a shared room.
    void GoOtherPark(int parkId, bool isMyMul);
    // Leaves a shared room, for a new local skater on the same spot.
    void DisconnectMultiplay();
    // The park browser. With multiplayer allowed and the featured list not yet loaded, it goes to the rooms' lobby
    // first, whose list then opens it.
    void OpenOtherPark();
    void SetParkList();
    bool IsOnOtherList() const;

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
    void onStep() override;
    void onFrame() override;

    // UIControllerBack.cpp
    void closeSettings();
    void closeMainMenu();
    void closeEditTrick();
    void closeMissions();
    void closeOtherParks();
    void askToQuit();

    // UIControllerOutfit.cpp
    void closeEditSkater();
    void askToLeaveUnpaid();
    void endCapFace();
    bool onCapture_ = false;

    // UIControllerParks.cpp
    void putBots(int count);
    void switchBots();

    // UIControllerBattle.cpp
    void putExplain();

    Vec3 skaterPosBack_;  // when the menu opened
    bool prebtl = false;  // the trick editor was opened from the battle entry
};

}  // namespace velmora
