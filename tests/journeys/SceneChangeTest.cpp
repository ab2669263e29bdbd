// The cloud is the launch's and the components that ask it are the scene's: a scene loaded again while it still owes
// answers gets none of them, and its own requests work.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"
#include "game/ui/UIOtherPark.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

class SceneChange : public Journey, public testing::WithParamInterface<CloudBackend> {
protected:
    // The real protocols' answers come this late, some frames after the scene is loaded again.
    void SetUp() override { cloud.emplace(GetParam(), 300ms); }

    static UIOtherPark& Browser() { return *Scene::Current().FindComponent<UIOtherPark>(); }

    // Frames, as the real services take their time, until the first of the new parks' pictures has been asked for.
    void UntilAPictureIsOwed() {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        const ConnectStrage& storage = *DB::instance().connect->connectStrage;
        while (storage.FlgOnLoad != 1 && std::chrono::steady_clock::now() < giveUp) {
            driver->RunFrame();
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_EQ(storage.FlgOnLoad, 1);
    }

    std::vector<CloudItem> Visits(const std::string& owner) {
        std::vector<CloudItem> items;
        GameCloud().Query({.table = "SkateVisit", .hash = CloudValue::S(owner)},
                          [&items](CloudResult<std::vector<CloudItem>> found) {
                              items = found.value.value_or(std::vector<CloudItem>{});
                          });
        Play("wait 0");
        return items;
    }
};

INSTANTIATE_TEST_SUITE_P(Backends, SceneChange, testing::Values(CloudBackend::Embedded, CloudBackend::Aws),
                         BackendName);

TEST_P(SceneChange, AnswersOwedToTheSceneBeforeDoNothingToTheNext) {
    StartAsNewPlayer();
    const std::string owner = "u0owner000000000000000000000000a";
    const std::string day = ConnectDynamoDB::ServerDay();
    GameCloud().PutItem("ParkNew",
                        {{"Day", CloudValue::S(day)},
                         {"ReleaseDate", CloudValue::N(std::stoll(day) * 1'000'000'000 + 1)},
                         {"OwnerName", CloudValue::S(owner)},
                         {"OwnerDisplayName", CloudValue::S("Owner")},
                         {"OwnerWear", CloudValue::S("")},
                         {"OwnerTrick", CloudValue::S("")},
                         {"OwnerDevice", CloudValue::S("")},
                         {"WorkAmount", CloudValue::N(3)}},
                        [](auto) {});
    GameCloud().PutObject(ConnectStrage::nameBucketImgPark, "p_" + owner + ".jpg",
                          Image(512, 512, {200, 0, 0}).EncodeJpeg(), "", [](auto) {});
    OpenParkBrowser();

    // The new parks and their pictures, a visit, a face and the server's time, all owed when the scene goes.
    DB& db = DB::instance();
    Connect& connect = *db.connect;
    Browser().toTabNew();
    UntilAPictureIsOwed();
    int answered = 0;
    const Action count = [&answered] { ++answered; };
    db.CurrentParkOwnerName = owner;
    connect.Visit(5);
    connect.SaveVisit();
    connect.SaveThumbnail("f_", Image(128, 128, {0, 0, 200}).EncodeJpeg(), count);
    connect.GetUtcTime(count, count);
    ASSERT_TRUE(GameCloud().IsBusy());
    db.CurrentParkOwnerName = db.UserID;
    Scene::Load("SoloPark");
    FrameLoop::Current().FinishLoading();

    Play("wait 1");
    EXPECT_FALSE(GameCloud().IsBusy());
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(CanTap("UISkate.btnOllie")) << "no dialog came up";
    EXPECT_TRUE(Browser().imgThms.empty()) << "the new scene's browser has no rows before it asks";
    EXPECT_EQ(Visits(owner).size(), 1u) << "what was asked of the cloud was done, though nobody heard";

    // The new scene asks again, and hears.
    OpenParkBrowser();
    Play("tap UIOtherPark.btnTabNew\nwait 1");
    EXPECT_FALSE(Shows("Failed to data connection."));
    ASSERT_EQ(db.ListParkInfoNew.size(), 1u);
    EXPECT_EQ(db.ListParkInfoNew[0].OwnerName, owner);
    ASSERT_FALSE(Browser().imgThms.empty());
    EXPECT_TRUE(Browser().imgThms[0]->texture);
    EXPECT_TRUE(Shows("Owner"));
}

}  // namespace
}  // namespace velmora
