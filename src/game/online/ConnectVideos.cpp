// Connect: the entries to the shared videos and their views, which ConnectDynamoDB reads and writes.
#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/replay/InfoMyVideo.h"

namespace velmora {
namespace {

constexpr int kHighestLevel = 11;

// The release id after the "_" of a video id.
std::optional<int> releaseIdOf(const std::string& videoId) {
    // The last "_" is the cut, as a user id may hold one itself: "ab_c_12" gives 12.
    const std::size_t cut = videoId.rfind('_');
    if (cut == std::string::npos) return std::nullopt;
    int id = 0;
    const char* end = videoId.data() + videoId.size();
    const auto [stop, error] = std::from_chars(videoId.data() + cut + 1, end, id);
    // The whole tail must be a number that fits an int, so "ann_", "ann_12x" and "ann_99999999999"
    // all give nothing. A minus sign does parse: "ann_-3" gives -3.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return id;
}

}  // namespace

void Connect::SendVideo(const InfoMyVideo& info, Action actSuccess, Action actFailed) {
    // A level of 11 is still sent; a higher one fails right here, before anything reaches the
    // table.
    if (info.customLevel > kHighestLevel) return actFailed();
    const DB& db = DB::instance();
    const std::string self = db.GetShortUserID();
    // The VideoID is built as user id, "_" and release id, the form that releaseIdOf takes apart
    // again; change both together.
    connectDynamoDB->releaseVideo({.DayDiv = ConnectDynamoDB::ServerDay(),
                                   .MakeDate = info.makeDate,
                                   .UserName = self,
                                   .UserDisplayName = db.UserDisplayName,
                                   .Detail = info.detail,
                                   .CustomLevel = info.customLevel,
                                   .VideoID = self + "_" + std::to_string(info.releaseId)},
                                  std::move(actSuccess), std::move(actFailed));
}

void Connect::SendVideoView(const DDBVideo& v, bool isg) {
    DB& db = DB::instance();
    const std::optional<int> releaseId = releaseIdOf(v.VideoID);
    // A video id without a usable release id leaves no view.
    if (!releaseId || *releaseId < 0) return;
    const DDBVideoView view{
        .OwnerName = v.UserName, .ReleaseID = *releaseId, .ViewerName = db.GetShortUserID(), .Good = isg ? 1 : 0};
    // Views of other players' videos go to the table. One's own are counted in the local list
    // only.
    if (view.OwnerName != view.ViewerName) return connectDynamoDB->viewVideo(view);

    const auto own = std::ranges::find(db.ListMyVideo, *releaseId, &InfoMyVideo::releaseId);
    if (own == db.ListMyVideo.end()) return;
    // `isg` picks the single counter that grows, and the list is saved straight after.
    ++(isg ? own->numGood : own->numView);
    db.SaveVideoInfo();
}

void Connect::GetVideos(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed) {
    connectDynamoDB->getVideos(std::move(imgThms), std::move(actSuccess), std::move(actFailed));
}

void Connect::GetVideoView(Action actFinish) {
    Log::Info("GetVideoView");
    connectDynamoDB->getVideoView(std::move(actFinish));
}

}  // namespace velmora
