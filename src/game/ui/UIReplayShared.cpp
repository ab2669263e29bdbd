// UIReplay: releasing a saved video, its views and Goods, and the videos that other players have shared.
#include <algorithm>
#include <array>
#include <cmath>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Language.h"
#include "game/data/SaveKeys.h"
#include "game/online/Connect.h"
#include "game/online/ConnectStrage.h"
#include "game/replay/SkaterReplay.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIReplay.h"

namespace velmora {
namespace {

constexpr int kSharedThumbnails = 30;
constexpr float kInterstitialSpan = 100;
constexpr int kFramesPerTurn = 6;
constexpr float kTurn = -30;  // degrees

// Release ages, in minutes, at which the cloud's counts are fetched again.
constexpr std::array kFetchMinutes = {2, 5, 10, 30, 60, 120, 360};
constexpr int kSimulatedMinutes = 60;

std::string failedText() {
    return Localized("Failed to data connection.", "通信に失敗しました");
}

// "yyyy-MM-dd HH:mm:s", the seconds unpadded.
std::string releaseDateText(UtcTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const date::year_month_day ymd(day);
    const date::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time - day));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{}", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// The whole number, halves to the even one.
int whole(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Others watch a new video most in its first minutes, and a showier one more.
void addSimulatedViews(InfoMyVideo& video, int minutes) {
    const float level = static_cast<float>(video.customLevel);
    // Starts after the last minute counted, so no minute is counted twice. From 5 to 8 it adds
    // minutes 6, 7 and 8; from 5 to 200 it stops at 59.
    for (int c = video.minuteLastUpdate + 1; c <= std::min(minutes, kSimulatedMinutes - 1); ++c) {
        const float r1 = Random::Value(), r2 = Random::Value(), r3 = Random::Value();
        float views = 0;
        if (c <= 9) {
            // The factor 10 - c falls from 9 in the first minute to 1 in the ninth. With level 2
            // and both draws at 0.5, the first minute gives 6.25 * 9 * 0.3 / 5 = 3.375, so 3
            // views, and the ninth gives 0.375, so none.
            views = (r1 + level) * (r1 + level) * static_cast<float>(10 - c) * ((r2 + 1) / 5) / 5;
        } else if (c < 15 || (c < 30 && r2 > 0.3f) || r2 > 0.8f || (r2 > 0.5f && c < 45)) {
            views = (r1 + level) * r3 * 0.5f;
        }
        video.numView += whole(views);
    }
    // A draw of 0.5 gives one Good for every 20 views, so 100 views give 5. The ratio is drawn
    // anew at each update, and the maximum keeps a video from losing Goods it has already shown.
    const int goods = whole(static_cast<float>(video.numView) / (Random::Value() * 10 + 15));
    video.numGood = std::max(video.numGood, goods);
}

}  // namespace

// ---- The release ----

void UIReplay::toRelease() {
    Log::Info("Release");
    DB& db = DB::instance();
    showInfo(false);
    // Closing does nothing while the upload runs; released and releaseFailed put their own actions
    // in place and lift the pause.
    holdFor([] {});
    GoReplay->SetActive(false);
    dialog->PutDialogLoading();

    // A failed release leaves the setting where it was, and its id is taken again.
    const Prefs& prefs = Prefs::Current();
    int rid = 0;
    if (prefs.HasInt(SaveKey::kLastReleaseVideoId)) {
        // After a last id of 7 this one is 8. Without the setting, it is one above the highest id
        // in the list, or 0 when every video still has -1.
        rid = prefs.GetInt(SaveKey::kLastReleaseVideoId) + 1;
    } else {
        for (const InfoMyVideo& video : db.ListMyVideo) rid = std::max(rid, video.releaseId + 1);
    }
    const std::string releaseDate = releaseDateText(db.GetUtcTime(false));
    // The record is marked before the upload because SendVideo is given it later, with id and date
    // filled in. It is saved only in released, and releaseFailed takes the id back.
    for (InfoMyVideo& video : db.ListMyVideo) {
        if (video.slotId != db.SelectVideoSlot) continue;
        video.releaseId = rid;
        video.releaseDate = releaseDate;
    }

    const Action failed = WhileAlive([this] { releaseFailed(); });
    // The steps are written last to first, as each needs the next as its callback. They run as
    // replay file, picture, then record, so a record is sent only when both files have been
    // stored.
    const Action sendItem = WhileAlive([this, rid, failed] {
        const InfoMyVideo* record = getInfoBySlot(DB::instance().SelectVideoSlot);
        // Looked up again, as the uploads before this step take time and the slot's record may
        // have gone.
        if (!record) return releaseFailed();
        DB::instance().connect->SendVideo(*record, WhileAlive([this, rid] { released(rid); }), failed);
    });
    db.connect->SaveVideoJson(rid, WhileAlive([this, rid, sendItem, failed] {
                                  std::optional<std::string> bytes;
                                  try {
                                      // At most 1,048,576 bytes are accepted. A picture that
                                      // cannot be read ends the release, although the replay file
                                      // has already been stored.
                                      constexpr std::size_t kLargestPicture = 1 << 20;
                                      bytes = ReadFile(DB::instance().GetVideoThumbnailPath(-1), kLargestPicture);
                                  } catch (const FileError& error) {
                                      Log::Warning("{}", error.what());
                                  }
                                  if (!bytes) return releaseFailed();
                                  DB::instance().connect->SaveVideoThumbnail(rid, std::move(*bytes), sendItem, failed);
                              }),
                              failed);
}

void UIReplay::released(int rid) {
    DB& db = DB::instance();
    db.SaveVideoInfo();
    Prefs::Current().SetInt(SaveKey::kLastReleaseVideoId, rid);
    txNumView->text = "0";
    txNumGood->text = "0";
    // Serves both OK and close, so however the dialog goes away, the panel returns and the pause
    // and guard are lifted.
    const auto ok = [this] {
        GoReplay->SetActive(true);
        btnRelease->Owner().SetActive(false);
        showInfo(true);
        release();
        // The next opening of the shared list loads it again, with this video.
        for (const SharedThumbnail& thumbnail : sharedThumbnails_) {
            if (thumbnail.button) thumbnail.button->Owner().Destroy();
        }
        sharedThumbnails_.clear();
        // toggleShared loads only while this list is empty, so clearing it is what brings about
        // the new load.
        listImgShThms.clear();
    };
    dialog->ActOk = ok;
    dialog->ActClose = ok;
    dialog->PutDialogOk(Localized("Video has been released.", "動画を公開しました"));
}

void UIReplay::releaseFailed() {
    DB& db = DB::instance();
    for (InfoMyVideo& video : db.ListMyVideo) {
        // An id of -1 means not released; the view counting passes over such videos.
        if (video.slotId == db.SelectVideoSlot) video.releaseId = -1;
    }
    const auto ok = [this] {
        GoReplay->SetActive(true);
        showInfo(true);
        release();
    };
    dialog->ActOk = ok;
    dialog->ActClose = ok;
    dialog->PutDialogOk(failedText());
}

// ---- Views and Goods ----

void UIReplay::getViews() {
    DB& db = DB::instance();
    // Each way through ends in the request for an ad; when counts are fetched, countFetchedViews
    // makes it after they arrive.
    if (db.ListMyVideo.empty()) return uiController->RequestInterstitial(kInterstitialSpan, true);

    bool fetch = false;
    const UtcTime now = db.GetUtcTime(false);
    for (InfoMyVideo& video : db.ListMyVideo) {
        if (video.releaseId == -1) continue;
        const std::optional<UtcTime> releasedAt = ParseUtcTime(video.releaseDate);
        if (!releasedAt) continue;
        const int minutes =
            static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(now - *releasedAt).count());
        // Nothing is due within the same minute, nor when the clock reads earlier than at the last
        // update.
        if (video.minuteLastUpdate >= minutes) continue;
        // True when the age has crossed a threshold since the last update. From minute 4 to 12 it
        // crosses 5 and 10, which still makes one fetch; from 12 to 25 it crosses none. One
        // request serves all the videos, hence the accumulated flag.
        fetch |= std::ranges::any_of(kFetchMinutes, [&video, minutes](int threshold) {
            return video.minuteLastUpdate < threshold && threshold <= minutes;
        });
        // Has to run before minuteLastUpdate moves on, since it counts from there.
        if (video.minuteLastUpdate < kSimulatedMinutes) addSimulatedViews(video, minutes);
        video.minuteLastUpdate = minutes;
    }
    if (!fetch) {
        db.SaveVideoInfo();
        return uiController->RequestInterstitial(kInterstitialSpan, true);
    }
    db.connect->GetVideoView(WhileAlive([this] { countFetchedViews(); }));
}

void UIReplay::countFetchedViews() {
    DB& db = DB::instance();
    for (InfoMyVideo& video : db.ListMyVideo) {
        if (video.releaseId == -1) continue;
        for (const DDBVideoView& view : db.Viewers) {
            if (view.ReleaseID != video.releaseId) continue;
            // An entry counts once, either as a Good or as a view, and goes to the cloud's
            // counters, apart from the made-up numView and numGood.
            ++(view.Good == 1 ? video.numGoodC : video.numViewC);
        }
    }
    db.SaveVideoInfo();
    uiController->RequestInterstitial(kInterstitialSpan, true);
}

// ---- The shared list ----

bool UIReplay::IsSharedOpen() const {
    return goShared->IsActive();
}

void UIReplay::toggleShared() {
    if (IsSharedOpen()) return closeShared();
    if (IsListOpen()) {
        // Does what closeList does except for its last two steps, which would show the operator
        // and lift the pause.
        goList->SetActive(false);
        showInfo(false);
        DB::instance().SelectVideoSlot = -1;
    }
    goShared->SetActive(true);
    showOperator(false);
    // Also returns during a load, so closing and reopening the list does not start a second
    // request.
    if (!listImgShThms.empty() || goShLoading->IsActive()) return;

    Log::Info("loading ShareVideo and thmbnail");
    showShLoading(true);
    MakeSharedList();
    DB::instance().connect->GetVideos(listImgShThms, WhileAlive([this] {
                                          showShLoading(false);
                                          const int count = int(std::ssize(DB::instance().ListShareVideo));
                                          goShEmpty->SetActive(count == 0);
                                          // With 12 videos, thumbnails 12 to 29 are hidden.
                                          for (int i = count; i < std::ssize(sharedThumbnails_); ++i)
                                              sharedThumbnails_[i].button->Owner().SetActive(false);
                                          // With no videos this returns at once, and the panel
                                          // stays hidden as MakeSharedList left it.
                                          setInfoSharePanel(0);
                                      }),
                                      WhileAlive([this] {
                                          showShLoading(false);
                                          closeShared();
                                          // Comes after closeShared, which lifts the pause that
                                          // this sets.
                                          holdFor([this] { release(); });
                                          dialog->ActOk = [this] { release(); };
                                          dialog->PutDialogOk(failedText());
                                      }));
}

void UIReplay::closeShared() {
    goShared->SetActive(false);
    showOperator(true);
    rep->ToPause(false);
}

void UIReplay::MakeSharedList() {
    for (const SharedThumbnail& thumbnail : sharedThumbnails_) {
        if (thumbnail.button) thumbnail.button->Owner().Destroy();
    }
    sharedThumbnails_.clear();
    listImgShThms.clear();
    goShInfo->SetActive(false);
    goShEmpty->SetActive(false);
    contentRectShared->ScrollTo(0);
    // The thumbnails are made before it is known how many videos there are, because the request is
    // handed their pictures to fill.
    for (int i = 0; i < kSharedThumbnails; ++i) {
        SharedThumbnail thumbnail = pfbThmVideo(*goShContent, i);
        thumbnail.button->onClick.Add(this, [this, i] { setInfoSharePanel(i); });
        listImgShThms.push_back(thumbnail.picture);
        sharedThumbnails_.push_back(std::move(thumbnail));
    }
}

void UIReplay::showShLoading(bool iss) {
    goShLoading->SetActive(iss);
    goShUpper->SetActive(!iss);
    goShUnder->SetActive(!iss);
    cntLoading = 0;
}

void UIReplay::onFrame() {
    // The counter is the last test, so it advances only while the loading sign shows. One turn of
    // 30 degrees every 6 frames makes a full circle in 72.
    if (!goShLoading || !goShLoading->IsActive() || ++cntLoading < kFramesPerTurn) return;
    cntLoading = 0;
    rectShLoadRot->Rotate({0, 0, kTurn});
}

const DDBVideo* UIReplay::selectedShared() const {
    const std::vector<DDBVideo>& list = DB::instance().ListShareVideo;
    // Null for an index outside the list, such as the initial 0 when no video came. The pointer
    // leads into DB's list, so a caller that waits for an answer needs a copy.
    return selectShVideo >= 0 && selectShVideo < std::ssize(list) ? &list[selectShVideo] : nullptr;
}

void UIReplay::setInfoSharePanel(int ind) {
    const DB& db = DB::instance();
    if (ind < 0 || ind >= std::ssize(db.ListShareVideo)) return;
    const DDBVideo& video = db.ListShareVideo[ind];
    goShInfo->SetActive(true);
    txShDate->text = deviceDateText(video.MakeDate);
    txShName->text = video.UserDisplayName;
    txShDetail->text = video.Detail.empty() ? Localized("A quiet ten seconds", "静かな10秒間") : video.Detail;
    imgShThm->texture = ind < std::ssize(listImgShThms) ? listImgShThms[ind]->texture : nullptr;
    for (int i = 0; i < std::ssize(sharedThumbnails_); ++i) sharedThumbnails_[i].mark->SetActive(i == ind);

    // DictView holds three cases. A video not in it has not been watched in this run, so its Good
    // is disabled; false means watched, and a Good can be given; true means that it has been
    // given.
    const auto viewed = db.DictView.find(video.VideoID);
    const bool isViewed = viewed != db.DictView.end();
    goShGoodImgY->SetActive(isViewed && viewed->second);
    goShGoodImg->SetActive(isViewed && !viewed->second);
    btnShGood->SetInteractable(isViewed);
    selectShVideo = ind;
}

void UIReplay::playShared() {
    if (!selectedShared()) return;
    // Remembered before leaving, as playFromShare runs only after the delay and must know that
    // there was a room.
    isMulOut = isInRoom();
    if (!isMulOut) return playFromShare();
    leaveRoom();
    CallLater("playFromShare", 0.1f, &UIReplay::playFromShare);
}

void UIReplay::playFromShare() {
    if (isMulOut) {
        Log::Info("MulOut in playFromShare()");
        // Must come before the video is loaded, because `rep` may otherwise not belong to the
        // skater that stays.
        rebindAfterRoom();
    }
    const DDBVideo* video = selectedShared();
    if (!video) return;
    selectShJsonName = "vj_" + video->VideoID + ".json";
    DB& db = DB::instance();
    // A replay downloaded earlier plays at once, without a request and without sending another
    // view.
    if (const auto held = db.DictJsonVideo.find(selectShJsonName); held != db.DictJsonVideo.end()) {
        watchShared(held->second);
        return;
    }

    showShLoading(true);
    // Copied, since the list and the selection may change before the download ends.
    const DDBVideo shown = *video;
    db.connect->connectStrage->GetJsonVideo(selectShJsonName, WhileAlive([this, shown] {
                                                showShLoading(false);
                                                DB& db = DB::instance();
                                                if (!watchShared(db.DictJsonVideo[selectShJsonName])) return;
                                                goShGoodImgY->SetActive(false);
                                                goShGoodImg->SetActive(true);
                                                btnShGood->SetInteractable(true);
                                                // One view for each video in a run of the game, at its first download.
                                                if (db.DictView.contains(shown.VideoID)) return;
                                                db.connect->SendVideoView(shown, false);
                                                // Marks the video as watched with no Good yet, which
                                                // setInfoSharePanel reads the next time it is
                                                // selected.
                                                db.DictView[shown.VideoID] = false;
                                            }),
                                            WhileAlive([this] {
                                                showShLoading(false);
                                                GoReplay->SetActive(false);
                                                holdFor([this] {
                                                    GoReplay->SetActive(true);
                                                    release();
                                                });
                                                // holdFor has just set ActClose, so OK does the
                                                // same: the overlay comes back and the pause ends.
                                                dialog->ActOk = dialog->ActClose;
                                                dialog->PutDialogOk(failedText());
                                            }));
}

bool UIReplay::watchShared(const std::string& text) {
    rep->ToPause(true);
    // On a text that does not read, the replay stays paused under the dialog that refused puts up,
    // and the overlay is left as it was.
    if (!rep->ReplayFromShJson(text)) {
        refused();
        return false;
    }
    // The guard holds every other touch, so it has to go before the full-screen button can be
    // tapped to end the viewing.
    goTapGuard->SetActive(false);
    GoReplay->SetActive(false);
    btnScreen->Owner().SetActive(true);
    rep->ToPause(false);
    showCameraType();
    return true;
}

void UIReplay::giveGood() {
    const DDBVideo* video = selectedShared();
    // The two images serve as the state here: a Good needs a watched video that has none yet.
    if (!video || !goShGoodImg->IsActive() || goShGoodImgY->IsActive()) return;
    Log::Info("Good");
    DB& db = DB::instance();
    db.connect->SendVideoView(*video, true);
    // Kept in DictView as well as in the images, so that selecting another video and coming back
    // does not allow a second Good.
    db.DictView[video->VideoID] = true;
    goShGoodImg->SetActive(false);
    goShGoodImgY->SetActive(true);
}

}  // namespace velmora
