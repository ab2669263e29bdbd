// Videos that players release, watch and like, between two players who share one cloud.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/online/CloudItems.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/GameCloud.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/ui/UIReplay.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class SharedVideos : public Journey {
protected:
    void SetUp() override { cloud.emplace(Backend()); }
    virtual CloudBackend Backend() const { return CloudBackend::Embedded; }

    // A player of this folder; a new one accepts the terms. Each has a seed of its own, and so an id.
    void LaunchAs(const Path& data, std::uint64_t seed) {
        Quit();
        driver.emplace(LaunchOf(data, seed));
        Play("wait 0.5");
        if (CanTap("UITerms.btnAccept")) Play("tap UITerms.btnAccept\nwait 0.5");
    }

    static UIReplay& Screen() { return *Player().skeuirep; }

    // Until the window ridden is full, then onto the replay screen.
    void OpenReplays() {
        for (int i = 0; i < 30 && !Player().skrep->IsPlayable(); ++i) Play("wait 0.5");
        if (CanTap("AdPlacards.btnClose")) Play("tap AdPlacards.btnClose\nwait 0.2");
        Play("tap UISkate.btnReplay\nwait 0.5");
        ASSERT_TRUE(Screen().IsShown());
    }

    // Until the cloud has answered, in no time, and a moment more.
    void Settle() { Play("wait 0\nwait 0.2"); }

    std::vector<CloudItem> Items(const std::string& table, const std::string& hash) {
        std::vector<CloudItem> items;
        GameCloud().Query({.table = table, .hash = CloudValue::S(hash), .newestFirst = true},
                          [&items](CloudResult<std::vector<CloudItem>> found) {
                              items = found.value.value_or(std::vector<CloudItem>{});
                          });
        Settle();
        return items;
    }

    // A stranger's release of today, written straight into the cloud.
    void PutStrangers(const std::vector<std::pair<std::string, int>>& videos) {
        std::int64_t date = 0;
        for (const auto& [id, level] : videos) {
            const CloudItem item = {
                {"DayDiv", CloudValue::S(ConnectDynamoDB::ServerDay())},
                {"ReleaseDate", CloudValue::N(std::stoll(ConnectDynamoDB::ServerDay()) * 1'000'000'000 + ++date)},
                {"UserName", CloudValue::S(id.substr(0, id.find('_')))},
                {"UserDisplayName", CloudValue::S("Stranger")},
                {"MakeDate", CloudValue::S("2026-01-02 03:04:5")},
                {"Detail", CloudValue::S("Push")},
                {"CustomLevel", CloudValue::N(level)},
                {"VideoID", CloudValue::S(id)}};
            GameCloud().PutItem("SkateVideo", item, [](auto) {});
        }
        Settle();
    }

    TempFolder other;
};

class SharedVideosOnEach : public SharedVideos, public testing::WithParamInterface<CloudBackend> {
    CloudBackend Backend() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Backends, SharedVideosOnEach, testing::Values(CloudBackend::Embedded, CloudBackend::Aws),
                         BackendName);

// Player A releases a video; B finds it with its picture, watches it and likes it; A sees both, once the release is
// two minutes old.
TEST_P(SharedVideosOnEach, AReleasedVideoIsWatchedAndLikedByAnotherPlayer) {
    LaunchAs(folder.Get(), 1);
    const std::string owner = DB::instance().GetShortUserID();
    OpenReplays();
    Play("tap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]\ntap UIDialog.btnYes\nwait 1.5");
    Play("tap UIDialog.btnOk\nwait 0.2\ntap UIReplay.goListContent[0]");
    ASSERT_TRUE(CanTap("UIReplay.btnRelease"));
    Play("tap UIReplay.btnRelease");
    Settle();
    EXPECT_TRUE(Shows("Video has been released."));
    Play("tap UIDialog.btnOk\nwait 0.2");
    EXPECT_FALSE(CanTap("UIReplay.btnRelease"));
    EXPECT_EQ(DB::instance().ListMyVideo.at(0).releaseId, 0) << "the first release ever";
    const std::vector<CloudItem> released = Items("SkateVideo", ConnectDynamoDB::ServerDay());
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].at("VideoID").text, owner + "_0");
    Quit();

    LaunchAs(other.Get(), 2);
    ASSERT_NE(DB::instance().GetShortUserID(), owner);
    OpenReplays();
    Play("tap UIReplay.btnRepShared");
    Settle();
    Play("wait 0.5");
    ASSERT_EQ(DB::instance().ListShareVideo.size(), 1u);
    EXPECT_NE(Screen().listImgShThms.at(0)->texture, nullptr) << "its picture";
    EXPECT_NE(Screen().imgShThm->texture, nullptr) << "and in the info panel";
    EXPECT_FALSE(CanTap("UIReplay.goShContent[1]")) << "only as many thumbnails as videos";
    Play("tap UIReplay.btnShPlay");
    Settle();
    EXPECT_TRUE(Screen().IsViewing());
    Play("tap UIReplay.btnScreen\ntap UIDialog.btnYes\nwait 0.2");
    // Watched again in the same run, it counts once.
    Play("tap UIReplay.btnShPlay\nwait 0.2\ntap UIReplay.btnScreen\ntap UIDialog.btnYes\nwait 0.2");
    Play("tap UIReplay.btnShGood");
    Settle();
    EXPECT_EQ(Items("SkateVideoView", owner).size(), 2u) << "one view and one Good";
    Quit();

    LaunchAs(folder.Get(), 1);
    OpenReplays();
    const InfoMyVideo& record = DB::instance().ListMyVideo.at(0);
    EXPECT_EQ(record.numViewC + record.numGoodC, 0) << "not two minutes old yet";
    // Each launch's clock starts at the real date, which the last one had run ahead of.
    Play("tap UIReplay.btnRepBack\nwait 150");
    OpenReplays();
    Settle();
    EXPECT_EQ(record.numViewC, 1);
    EXPECT_EQ(record.numGoodC, 1);
    Play("tap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]");
    EXPECT_TRUE(Shows(std::to_string(record.numView + 1)));
    EXPECT_TRUE(Shows(std::to_string(record.numGood + 1)));
}

// Its files go up, then the item is refused: the record stays unreleased, and its id is free for the next release.
TEST_F(SharedVideos, AVideoAboveLevelElevenIsNotReleased) {
    LaunchAs(folder.Get(), 1);
    OpenReplays();
    Play("tap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]\ntap UIDialog.btnYes\nwait 1.5");
    Play("tap UIDialog.btnOk\nwait 0.2\ntap UIReplay.goListContent[0]");
    DB& db = DB::instance();
    db.ListMyVideo.at(0).customLevel = 12;
    Play("tap UIReplay.btnRelease");
    Settle();
    EXPECT_TRUE(Shows("Failed to data connection."));
    Play("tap UIDialog.btnOk\nwait 0.2");
    EXPECT_EQ(db.ListMyVideo.at(0).releaseId, -1);
    EXPECT_TRUE(CanTap("UIReplay.btnRelease"));
    EXPECT_FALSE(Player().skrep->onPause);
    EXPECT_TRUE(Items("SkateVideo", ConnectDynamoDB::ServerDay()).empty());
}

// The list takes only what reads; a replay that does not read says so and leaves the list as it was, sending no view.
TEST_F(SharedVideos, WhatStrangersWroteWrongIsLeftOutOrRefused) {
    LaunchAs(folder.Get(), 1);
    PutStrangers({{"stranger01_1", 11}, {"../stranger_2", 11}, {"stranger02_3", 11}});
    GameCloud().PutObject("vm-json-video", "vj_stranger02_3.json", R"({"frames":{"posi":[1,2]}})", "", [](auto) {});
    GameCloud().PutObject("vm-img-video", "v_stranger02_3.jpg", Image(256, 256, {200, 0, 0}).EncodeJpeg(), "",
                          [](auto) {});
    OpenReplays();
    Play("tap UIReplay.btnRepShared");
    Settle();
    Play("wait 0.5");
    const std::vector<DDBVideo>& list = DB::instance().ListShareVideo;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].VideoID, "stranger02_3");
    EXPECT_EQ(list[1].VideoID, "stranger01_1");

    Play("tap UIReplay.btnShPlay");
    Settle();
    EXPECT_TRUE(Shows("This video can't be played."));
    Play("tap UIDialog.btnOk");
    EXPECT_FALSE(Screen().IsViewing());
    EXPECT_TRUE(Screen().IsSharedOpen());
    EXPECT_TRUE(CanTap("UIReplay.btnShPlay"));
    EXPECT_FALSE(Player().skrep->onPause);
    EXPECT_TRUE(Items("SkateVideoView", "stranger02").empty());
}

// Seven top-level videos of one player: the five newest stay on top, the rest fall below everyone else's.
TEST_F(SharedVideos, NoPlayerHoldsMoreThanFiveOfTheTopPlaces) {
    LaunchAs(folder.Get(), 1);
    std::vector<std::pair<std::string, int>> videos = {{"other_1", 11}};
    for (int i = 1; i <= 7; ++i) videos.emplace_back("busy_" + std::to_string(i), 11);
    PutStrangers(videos);
    DB::instance().connect->GetVideos(
        {}, [] {}, [] { ADD_FAILURE(); });
    Settle();
    std::vector<std::string> order;
    for (const DDBVideo& video : DB::instance().ListShareVideo) order.push_back(video.VideoID);
    EXPECT_EQ(order, (std::vector<std::string>{"busy_7", "busy_6", "busy_5", "busy_4", "busy_3", "other_1", "busy_2",
                                               "busy_1"}));
}

// After a views fetch that failed, the views of the fetch before are not there to be counted again.
TEST_F(SharedVideos, AFailedViewsFetchLeavesNothingToCountAgain) {
    LaunchAs(folder.Get(), 1);
    DB& db = DB::instance();
    db.Viewers = {{.OwnerName = db.GetShortUserID(), .ViewDate = 1, .ReleaseID = 0}};
    const std::int64_t since = db.LastGetViews;
    Play("network off");
    int finished = 0;
    db.connect->GetVideoView([&finished] { ++finished; });
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(db.Viewers.empty());
    EXPECT_EQ(db.LastGetViews, since) << "the next fetch asks for the same period";
    Play("network on");
}

}  // namespace
}  // namespace velmora
