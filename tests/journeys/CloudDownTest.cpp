// The game with its cloud out of reach: it starts, plays and saves, and each online screen says once that it failed
// and can be left.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/online/VisitorInfo.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIOtherPark.h"
#include "journeys/Journey.h"
#include "support/AwsFixtures.h"

namespace velmora {
namespace {

enum class Down {
    NothingListens,  // the real protocols, at a closed port
    NeverAnswers,    // the real protocols, at a server that takes each request and says nothing
    FolderIsAFile,   // the embedded cloud, whose folder is taken by a file
};

constexpr const char* kFailed = "Failed to data connection.";

class CloudDown : public Journey, public testing::WithParamInterface<Down> {
protected:
    void SetUp() override {
        std::string settings;
        switch (GetParam()) {
            case Down::NothingListens: {
                const std::string closed = "http://127.0.0.1:" + std::to_string(FreePort());
                settings = AwsCloudSettings(20, closed, closed, closed, closed);
                break;
            }
            case Down::NeverAnswers:
                silent.emplace([](const FixtureRequest&) { return std::nullopt; });
                settings = AwsCloudSettings(1, silent->Url(), silent->Url(), silent->Url(), silent->Url());
                break;
            case Down::FolderIsAFile:
                ReplaceFile(folder.Get() / "taken", "not a folder");
                settings = "[cloud]\nfolder = \"taken\"\n";
                break;
        }
        ReplaceFile(folder.Get() / "settings.toml", settings);
    }

    // How many of the visible texts contain that.
    int Count(const std::string& part) {
        const std::vector<std::string> texts = Play("state")["texts"];
        return static_cast<int>(
            std::ranges::count_if(texts, [&part](const std::string& text) { return text.find(part) != text.npos; }));
    }

    void OpenMenu() { Play("tap UIController.BtnMenu\nwait 0.5"); }

    std::optional<FixtureServer> silent;
};

std::string downName(const testing::TestParamInfo<Down>& info) {
    constexpr const char* kNames[] = {"NothingListens", "NeverAnswers", "FolderIsAFile"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, CloudDown, testing::Values(Down::NothingListens, Down::NeverAnswers, Down::FolderIsAFile),
                         downName);

// The login falls back on the device's clock, and neither it nor the next one waits for the cloud.
TEST_P(CloudDown, TheGameStartsAndTheRideEarnsExThatIsSaved) {
    StartAsNewPlayer();
    EXPECT_EQ(Play("state")["mode"], "MYPARK");
    ASSERT_TRUE(CanTap("UISkate.btnOllie")) << "no dialog is left over from the login";

    const float startX = Play("state")["skaters"][0]["position"][0];
    const float rodeX = Play("stick push 0 1\nwait 2\nstick push off\nstate")["skaters"][0]["position"][0];
    EXPECT_GT(std::abs(rodeX - startX), 5.f) << "the skater rides";
    Player().score->Points = 100;
    Player().score->SumExScore = 10000;
    Play("until 100 EX\nwait 1");
    const int ex = DB::instance().CurrentEx;
    EXPECT_GT(ex, 0);

    Start();
    Play("wait 1");
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
    EXPECT_EQ(DB::instance().CurrentEx, ex);
    OpenMenu();
    EXPECT_TRUE(CanTap("UIMainMenu.btnGoOther"));
}

TEST_P(CloudDown, EachOnlineScreenSaysSoOnceAndIsLeft) {
    StartAsNewPlayer();

    // The release: the park is saved, but its file does not go up, and the capture board stays for another try.
    Play(
        "tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEditPark\nwait 1\n"
        "tap UIEditPark.btnAdd\nwait 0.3\ntap UIEditPark.btnsThmObject[0]\nwait 0.2\n"
        "tap UIEditPark.btnAddPopYes\nwait 1\ntouch 1 down 640 100\ntouch 1 up 640 100\nwait 0.2\n"
        "tap UIEditPark.btnReserve\nwait 0.3\ntap UIDialog.btnOk\ntap UIEditPark.btnRelease\nwait 0.5\n"
        "tap UIDialog.btnOk\nwait 0.3\ntap UIEditPark.btnCapture\nwait 3");
    EXPECT_EQ(Count("Park information was not sent."), 1);
    Play("tap UIDialog.btnOk\nwait 0.3");
    EXPECT_EQ(Count(kFailed), 0);
    Play("tap UIEditPark.btnCaptureCancel\nwait 0.3\ntap UIEditPark.btnEnd\nwait 0.5\nback\nwait 0.5");
    EXPECT_TRUE(DB::instance().IsParkClose()) << "nothing was released";

    // The new page of the park browser, closed by the back key.
    OpenMenu();
    Play("tap UIMainMenu.btnGoOther\nwait 1");
    AnswerMultiplayer(false);
    Play("tap UIOtherPark.btnTabNew\nwait 1");
    EXPECT_EQ(Count(kFailed), 1);
    Play("tap UIDialog.btnOk\nwait 0.3");
    EXPECT_EQ(Count(kFailed), 0);
    Play("back\nwait 0.3");
    EXPECT_FALSE(Scene::Current().FindComponent<UIOtherPark>()->IsActive());
    Play("back\nwait 0.3");
    ASSERT_TRUE(CanTap("UISkate.btnReplay"));

    // The shared videos, left by the replay screen's own back button.
    for (int i = 0; i < 30 && !Player().skrep->IsPlayable(); ++i) Play("wait 0.5");
    if (CanTap("AdPlacards.btnClose")) Play("tap AdPlacards.btnClose\nwait 0.2");
    Play("tap UISkate.btnReplay\nwait 0.5\ntap UIReplay.btnRepShared\nwait 1");
    EXPECT_EQ(Count(kFailed), 1);
    Play("tap UIDialog.btnOk\nwait 0.3");
    EXPECT_EQ(Count(kFailed), 0);
    Play("tap UIReplay.btnRepBack\nwait 0.5");
    ASSERT_TRUE(CanTap("UIController.BtnMenu"));

    // A visitor whom a login with the cloud up had listed: the pop-up's close button, then the download that fails.
    DB& db = DB::instance();
    db.Visitors.emplace_back("u0visitor0000000", "Visitor", db.GetStrWearWithOld(), "", 5,
                             TimeStamp(db.GetUtcTime(false)), true);
    db.CurrentVisitor = 1;
    db.SetLastRelease();
    Scene::Load("SoloPark");
    Play("wait 1");
    OpenMenu();
    Play(
        "tap UIMainMenu.btnVisitor\nwait 0.5\ntap UIVisitor.goListContent[0]\nwait 0.5\ntap UIPopGoPark.btnClose\nwait "
        "0.3");
    EXPECT_FALSE(CanTap("UIPopGoPark.btnGoPark"));
    Play("tap UIVisitor.goListContent[0]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 1");
    EXPECT_EQ(Count(kFailed), 1);
    Play("tap UIDialog.btnOk\nwait 0.3");
    EXPECT_EQ(Count(kFailed), 0);
    EXPECT_EQ(Play("state")["mode"], "MYPARK");
    EXPECT_TRUE(CanTap("UIMainMenu.btnVisitor")) << "the list closed as the download began";
    Play("back\nwait 0.3");
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
}

}  // namespace
}  // namespace velmora
