// ConnectDynamoDB: the videos that players release, and who watched or liked them.
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"
#include "game/online/ItemFields.h"
#include "game/replay/InfoMyVideo.h"

namespace velmora {
namespace {

constexpr int kKeepDays = 7;
constexpr int kEnoughToday = 100;  // fewer, and yesterday's are read too
constexpr int kDeepestDay = -1;
constexpr int kMostViews = 300;
// Taken off a release date, it lowers the month digits by one, below every video that keeps its date.
constexpr std::int64_t kDemotion = 100'000'000'000;
constexpr int kPlainestLevel = 5;  // and below, a stranger's video is demoted by chance
constexpr float kSparedPerLevel = 0.15f;
constexpr int kTopPerPlayer = 5;

std::int64_t serverNow() {
    return TimeStamp(DB::instance().GetUtcTime(false));
}

// Nothing for an item whose numbers do not read, or whose id could not name its objects: strangers wrote it, and it is
// left out rather than spoiling the list.
std::optional<DDBVideo> videoOf(const CloudItem& item) {
    const std::optional<std::int64_t> date = NumberOf(item, "ReleaseDate");
    const std::optional<int> level = SmallNumberOf(item, "CustomLevel");
    DDBVideo video{.DayDiv = TextOf(item, "DayDiv"),
                   .MakeDate = TextOf(item, "MakeDate"),
                   .UserName = TextOf(item, "UserName"),
                   .UserDisplayName = TextOf(item, "UserDisplayName"),
                   .Detail = TextOf(item, "Detail"),
                   .VideoID = TextOf(item, "VideoID")};
    if (!date || !level || !ConnectStrage::IsObjectName("vj_" + video.VideoID + ".json")) return std::nullopt;
    video.ReleaseDate = *date;
    video.CustomLevel = *level;
    return video;
}

std::optional<DDBVideoView> viewOf(const CloudItem& item) {
    const std::optional<std::int64_t> date = NumberOf(item, "ViewDate");
    const std::optional<int> release = SmallNumberOf(item, "ReleaseID"), good = SmallNumberOf(item, "Good");
    if (!date || !release || !good) return std::nullopt;
    return DDBVideoView{.OwnerName = TextOf(item, "OwnerName"),
                        .ViewDate = *date,
                        .ReleaseID = *release,
                        .ViewerName = TextOf(item, "ViewerName"),
                        .Good = *good};
}

// An own video is listed only while its saved record is kept.
bool isStillSaved(const DDBVideo& video) {
    const std::size_t cut = video.VideoID.rfind('_');
    if (cut == std::string::npos) return false;
    const std::string releaseId = video.VideoID.substr(cut + 1);
    return std::ranges::any_of(DB::instance().ListMyVideo, [&releaseId](const InfoMyVideo& record) {
        return record.releaseId >= 0 && std::to_string(record.releaseId) == releaseId;
    });
}

void newestFirst(std::vector<DDBVideo>& videos) {
    std::ranges::stable_sort(videos, std::greater{}, &DDBVideo::ReleaseDate);
}

}  // namespace

void ConnectDynamoDB::releaseVideo(const DDBVideo& v, Action actSuccess, Action actFailed) {
    const CloudItem item = {{"DayDiv", CloudValue::S(v.DayDiv)},
                            {"ReleaseDate", CloudValue::N(serverNow())},
                            {"MakeDate", CloudValue::S(v.MakeDate)},
                            {"UserName", CloudValue::S(v.UserName)},
                            {"UserDisplayName", CloudValue::S(v.UserDisplayName)},
                            {"Detail", CloudValue::S(v.Detail)},
                            {"CustomLevel", CloudValue::N(v.CustomLevel)},
                            {"VideoID", CloudValue::S(v.VideoID)},
                            {kCloudExpiry, ExpiryIn(kKeepDays)}};
    GameCloud().PutItem("SkateVideo", item, WhileAlive([actSuccess, actFailed](std::optional<CloudError> error) {
                            if (!error) return actSuccess();
                            Log::Error("the video could not be released: {} {}", error->code, error->message);
                            actFailed();
                        }));
}

void ConnectDynamoDB::viewVideo(const DDBVideoView& v) {
    GameCloud().PutItem("SkateVideoView",
                        {{"OwnerName", CloudValue::S(v.OwnerName)},
                         {"ViewDate", CloudValue::N(serverNow())},
                         {"ReleaseID", CloudValue::N(v.ReleaseID)},
                         {"ViewerName", CloudValue::S(v.ViewerName)},
                         {"Good", CloudValue::N(v.Good)},
                         {kCloudExpiry, ExpiryIn(kKeepDays)}},
                        [](const std::optional<CloudError>&) {});
}

void ConnectDynamoDB::getVideos(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed) {
    auto take = [this](const std::vector<CloudItem>& items, bool fresh) {
        if (fresh) videoCache.clear();
        const std::string self = DB::instance().GetShortUserID();
        for (const CloudItem& item : items) {
            std::optional<DDBVideo> video = videoOf(item);
            if (!video) continue;
            const auto held = std::ranges::find(videoCache, video->VideoID, &DDBVideo::VideoID);
            if (held != videoCache.end()) {
                if (video->ReleaseDate <= held->ReleaseDate) continue;
                videoCache.erase(held);
            }
            if (video->UserName == self && !isStillSaved(*video)) continue;
            videoCache.push_back(std::move(*video));
        }
    };
    auto done = [this, imgThms = std::move(imgThms), actSuccess] {
        if (videoCache.empty()) return actSuccess();
        rankVideos();
        DB::instance().connect->connectStrage->SetQueueLoadVideo(imgThms, int(std::ssize(imgThms)), actSuccess);
    };
    // A day before today is read only to add to today's; with no list of this scene to add to, begin at today.
    walkDays(
        std::make_shared<const DayWalk>(DayWalk{.table = "SkateVideo",
                                                .what = "the videos",
                                                .deepestDay = kDeepestDay,
                                                .begun = hasVideoCache_,
                                                .take = std::move(take),
                                                .enough = [this] { return std::ssize(videoCache) >= kEnoughToday; },
                                                .done = std::move(done),
                                                .failed = std::move(actFailed)}));
}

// The higher levels first, and no player more than five times at the top.
void ConnectDynamoDB::rankVideos() {
    DB& db = DB::instance();
    for (DDBVideo& video : videoCache) {
        if (video.CustomLevel > kPlainestLevel || video.UserDisplayName == db.UserDisplayName) continue;
        if (Random::Value() > static_cast<float>(video.CustomLevel) * kSparedPerLevel) video.ReleaseDate -= kDemotion;
    }
    newestFirst(videoCache);
    for (DDBVideo& video : videoCache) {
        if (++dictUC[video.UserName] > kTopPerPlayer) video.ReleaseDate -= kDemotion;
    }
    dictUC.clear();
    newestFirst(videoCache);
    db.ListShareVideo = videoCache;
}

void ConnectDynamoDB::getVideoView(Action actFinished) {
    DB& db = DB::instance();
    const CloudQuery query{.table = "SkateVideoView",
                           .hash = CloudValue::S(db.GetShortUserID()),
                           .range = CloudQuery::Range{CloudQuery::Compare::Greater, CloudValue::N(db.LastGetViews)},
                           .newestFirst = true,
                           .limit = kMostViews};
    GameCloud().Query(query, WhileAlive([actFinished](CloudResult<std::vector<CloudItem>> items) {
                          DB& db = DB::instance();
                          // The views held are those of the last fetch, and have been counted: after a failure the
                          // next fetch asks for the same period again, and nothing is counted twice.
                          db.Viewers.clear();
                          if (!items) {
                              Log::Error("the views could not be read: {} {}", items.error.code, items.error.message);
                              return actFinished();
                          }
                          for (const CloudItem& item : *items.value) {
                              if (std::optional<DDBVideoView> view = viewOf(item)) db.Viewers.push_back(*view);
                          }
                          std::ranges::stable_sort(db.Viewers, std::greater{}, &DDBVideoView::ViewDate);
                          db.SetLastGetViews();
                          actFinished();
                      }));
}

}  // namespace velmora
