// Advertisements on the stepped clock: when they come, how they go, and what happens when they don't load.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIController.h"
#include "game/ui/UISkate.h"
#include "game/ui/ads/AdMobOpen.h"
#include "game/ui/ads/AdmobBanner.h"
#include "journeys/Journey.h"
#include "services/ads/HouseAds.h"

namespace velmora {
namespace {

class Ads : public Journey {
protected:
    // The next launch, in an empty park.
    void Relaunch(SystemLanguage language = SystemLanguage::English, const std::string& settings = "") {
        // Quit needs a running app, and this first run leaves the saved player that makes the next
        // launch a returning one.
        if (!driver) StartInPark({});
        Quit();
        // Written between the two runs, so the new app starts with it; the empty default also
        // clears what an earlier relaunch set.
        ReplaceFile(folder.Get() / "settings.toml", settings);
        driver.emplace(DriverOptions{.locations = {.data = folder.Get()}, .language = language});
        Play("wait 0.5");
    }

    // Looked up on each call, since a relaunch builds a new player and controller.
    static UIController& Controller() { return *Player().uiController; }
    bool ShowsBanner() { return Shows("Every rail"); }

    // Goes from a request point to a show point, and closes the ad if one came.
    bool GetsInterstitial(float span, bool isrep = false) {
        Controller().RequestInterstitial(span, isrep);
        Play("wait 0.6");
        Controller().ShowInterstitial();
        Play("wait 0.1");
        if (!Shows("Go faster")) return false;
        Play("tap AdPlacards.btnClose");
        return true;
    }

    // Leaves the ad open when one came, so the caller has to close it.
    bool GetsOpenAd() {
        Play("pause\nresume\nwait 0.1");
        return Shows("Welcome back");
    }
};

// Only the device's own network has ad units here, so asking the wrong one shows nothing.
class AdsOfNetwork : public Ads, public testing::WithParamInterface<SystemLanguage> {
    void SetUp() override {
        // Blanks the units of the network the device should not use: a Russian device has to be
        // served by the second, the others by the first.
        const std::string other = GetParam() == SystemLanguage::Russian ? "first" : "second";
        Relaunch(GetParam(), "[ads." + other + "]\nbanner = ''\ninterstitial = ''\napp_open = ''");
    }
};

TEST_P(AdsOfNetwork, TheBannerComesAfterTwoMinutesOfSkatingAndKeepsClearOfTheScore) {
    // Together with the half second in Relaunch this is 118.5 s, just short of the two minutes.
    Play("wait 118");
    EXPECT_FALSE(ShowsBanner());
    Play("until 3 Every rail");
    // Divided by the scale, the position is in the canvas's own units, like the two heights it is
    // compared with.
    const WidgetFrame scores = *Scene::Current().FindComponent<UISkate>()->rectAllScore->Frame();
    EXPECT_LT(scores.origin.y / scores.canvasScale, Canvas::kHeight - BannerAd::kHeight);

    // After the menu closes, the banner stays away for 4 s and is back within the next 2.
    // TempHideBanner below follows the same timing.
    Play("tap UIController.BtnMenu\nwait 10");
    EXPECT_FALSE(ShowsBanner());
    Play("back\nwait 4");
    EXPECT_FALSE(ShowsBanner());
    Play("until 2 Every rail");

    Controller().TempHideBanner();
    Play("wait 4");
    EXPECT_FALSE(ShowsBanner());
    Play("until 2 Every rail\ntap AdPlacards.btnCloseBanner\nwait 1");
    EXPECT_FALSE(ShowsBanner());
}

TEST_P(AdsOfNetwork, InterstitialsKeepTheirDistance) {
    // Too soon after the launch; the same request succeeds once ten more seconds have passed.
    EXPECT_FALSE(GetsInterstitial(100));
    Play("wait 10");
    // With this set, the first request from a replay brings nothing, and the same request right
    // after it does.
    DB::instance().IsReplayFirst = true;
    EXPECT_FALSE(GetsInterstitial(100, /*isrep=*/true));
    EXPECT_TRUE(GetsInterstitial(100, /*isrep=*/true));

    // Brackets the distance between two ads at about 80 s: the attempt comes some 79 s after the
    // last one and is refused, and about 2.5 s later closing the menu shows the ad.
    Play("wait 78");
    EXPECT_FALSE(GetsInterstitial(0));
    Play("wait 2\ntap UIController.BtnMenu\nwait 0.5\nback\nuntil 0.1 Go faster");

    // The back key closes the ad and does nothing else.
    Play("back");
    EXPECT_FALSE(Shows("Go faster") || Shows("quit"));

    EXPECT_FALSE(GetsInterstitial(0));
    // After a battle the ad doesn't wait for that distance: it appears although a request was
    // refused a moment ago.
    Controller().ShowInterstitialAfterBattle();
    Play("until 0.1 Go faster");
}

TEST_P(AdsOfNetwork, AnAwardLoadsTheAdThatGreetsTheReturningPlayer) {
    Play("wait 11");
    EXPECT_FALSE(GetsOpenAd());
    // Sets the score up so that EX is awarded. The number after "until" is the longest wait in
    // seconds, so this waits up to 100 s for the text "EX".
    Player().score->Points = 100;
    Player().score->SumExScore = 10000;
    Play("until 100 EX\nwait 1");
    EXPECT_TRUE(GetsOpenAd());
    Play("tap AdPlacards.btnClose");
    EXPECT_FALSE(AdMobOpen::instance().FlgOpenAdTryLoad);

    // Asks for the next ad by hand. It is still held back 98 s after the last one and comes about
    // 3 s later, so the gap between greetings is close to 100 s.
    AdMobOpen::instance().LoadAppOpenAd();
    Play("wait 98");
    EXPECT_FALSE(GetsOpenAd());
    Play("wait 3");
    EXPECT_TRUE(GetsOpenAd());
}

INSTANTIATE_TEST_SUITE_P(Both, AdsOfNetwork, testing::Values(SystemLanguage::English, SystemLanguage::Russian),
                         [](const auto& test) { return test.index == 0 ? "First" : "Second"; });

TEST_F(Ads, ANewcomerIsNotGreeted) {
    StartInPark({});
    // The ad is requested and given time to load, so its absence comes from this being the
    // player's first launch.
    AdMobOpen::instance().LoadAppOpenAd();
    Play("wait 11");
    EXPECT_FALSE(GetsOpenAd());
}

TEST_F(Ads, APortugueseDeviceAsksSooner) {
    Relaunch(SystemLanguage::Portuguese);
    // Half a second after the launch, when the devices above were still refused.
    EXPECT_TRUE(GetsInterstitial(100));
}

TEST_F(Ads, ABannerThatLoadsLateStaysOutOfTheMenu) {
    Relaunch(SystemLanguage::Russian);
    Play("wait 119.7");
    // Guards the moment the test depends on: at about 120.2 s the banner is due but has not
    // appeared yet. Without this check, the menu could open before or after the load and the test
    // would still pass.
    ASSERT_TRUE(Controller().admobBanner->OnShow && !ShowsBanner());
    Play("tap UIController.BtnMenu\nwait 1");
    EXPECT_FALSE(ShowsBanner());
}

TEST_F(Ads, AVideoWatchedToItsEndPaysFiftyEx) {
    const std::string watch = "tap UIEx.btnAddEx\ntap UIDialog.btnYes\nuntil 1 Watch to the end\n";
    StartInPark({});
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEx");
    // Closed after 4 s, before its end: nothing is paid, and the loading notice must not stay
    // behind.
    EXPECT_EQ(Play(watch + "wait 4\ntap AdPlacards.btnClose\nwait 2\nstate")["ex"], 0);
    EXPECT_FALSE(Shows("LOADING"));

    EXPECT_EQ(Play(watch + "until 6 +50EX increased\ntap UIDialog.btnOk\nstate")["ex"], 50);
    EXPECT_TRUE(Shows("50 EX"));
    Play(watch + "until 6 +50EX increased\ntap UIDialog.btnOk");
    // The second payment brings the balance to 100, and the button for another video is gone.
    EXPECT_EQ(Play("state")["widgets"].dump().find("btnAddEx"), std::string::npos);

    // A new start reads the balance from what was saved, so both payments must have been stored.
    Start();
    EXPECT_EQ(Play("wait 0.5\nstate")["ex"], 100);
}

TEST_F(Ads, TheVideoIsOfferedOnlyToThoseWhoCanUseIt) {
    Relaunch(SystemLanguage::Russian);
    EXPECT_FALSE(Controller().IsEnableAdBtnAndLoad());
    Relaunch();
    DB::instance().CurrentEx = 50;
    EXPECT_TRUE(Controller().IsEnableAdBtnAndLoad());
    Play("network off");
    EXPECT_FALSE(Controller().IsEnableAdBtnAndLoad());
    // Back on before Exed is set, so that the last refusal can only come from Exed.
    Play("network on");
    DB::instance().Exed = true;
    EXPECT_FALSE(Controller().IsEnableAdBtnAndLoad());
}

TEST_F(Ads, ThoseThatFailToLoadUpsetNothing) {
    // English has to come last: the part after the loop goes on in that app, and a Russian device
    // isn't offered the video.
    for (const SystemLanguage language : {SystemLanguage::Russian, SystemLanguage::English}) {
        Relaunch(language, "[ads]\nfail_to_load = true");
        AdMobOpen::instance().LoadAppOpenAd();
        // Past the two minutes after which the banner would be due.
        Play("wait 122");
        EXPECT_FALSE(ShowsBanner() || GetsInterstitial(100) || GetsOpenAd());
        Play("tap UIController.BtnMenu\nwait 0.5\nback\nwait 6");
    }

    // Whoever waits for the video is paid all the same; after a second failure it is no longer offered.
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEx\nwait 1\ntap UIEx.btnAddEx\ntap UIDialog.btnYes");
    EXPECT_EQ(Play("until 1 +50EX increased\ntap UIDialog.btnOk\nstate")["ex"], 50);
    EXPECT_FALSE(Controller().IsEnableAdBtnAndLoad());
}

TEST_F(Ads, TheReviewGetsOneDrawFromTheSecondLoginOn) {
    StartAsNewPlayer();
    Play("tap UIController.BtnMenu");
    EXPECT_EQ(DB::instance().NumAsk, 0);

    StartInPark({});
    int prompts = 0;
    // The prompt is seen only through the log: each line containing "review" counts as one.
    Log::Hook().Add(&*driver, [&](const LogLine& line) { prompts += line.text.find("review") != std::string::npos; });
    const auto openMenu = [&](int times, bool asNewInstallation) {
        for (int i = 0; i < times; ++i) {
            // Clearing the count makes each opening of the menu draw as if for the first time.
            if (asNewInstallation) DB::instance().NumAsk = 0;
            Play("tap UIController.BtnMenu\nback");
        }
        // Returns the count and sets it back to zero, so the next call starts afresh.
        return std::exchange(prompts, 0);
    };
    // A chance of one in five gives 20 prompts in 100 draws with a standard deviation of 4, so the
    // tolerance of 12 is three deviations wide.
    EXPECT_NEAR(openMenu(100, true), 20, 12);
    // The last round above used up the draw, so without clearing the count no further menu
    // prompts. The count is still 1 after a new start, which shows that it is saved.
    EXPECT_EQ(openMenu(30, false), 0);
    Start();
    EXPECT_EQ(DB::instance().NumAsk, 1);
}

}  // namespace
}  // namespace velmora
