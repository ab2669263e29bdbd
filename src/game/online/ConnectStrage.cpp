/*
 * Moves park files, replay files and pictures between the game and the cloud's buckets, and fills
 * the thumbnail queues. Uploads go through postData and text downloads through getText; both
 * refuse a bad object name before the cloud is asked. GetImage counts its downloads in loading_,
 * and startNext reads that count to decide whether a queue may pass its gate. A queue is only
 * filled by the SetQueue methods; onFrame does the starting, and it looks up the names in DB's
 * lists at that moment.
 */
#include "game/online/ConnectStrage.h"

#include <algorithm>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/online/CloudItems.h"
#include "game/online/GameCloud.h"
#include "game/park/ParkJson.h"

namespace velmora {
namespace {

constexpr std::size_t kLargestPicture = 1 << 20;  // bytes
constexpr int kParkGate = 4;                      // the new and featured queues wait here for the pictures before
constexpr int kVideoGate = 1;

// Both kinds of face fall to 128. textureOf doubles the side, so the limits are 1024 pixels for a
// park, 512 for a video and 256 for a face.
int sideOf(int picType) {
    return picType == ConnectStrage::kPark ? 512 : picType == ConnectStrage::kVideo ? 256 : 128;
}

// A picture from a stranger is taken only when it is a JPEG or PNG of no more than twice the side it is shown at.
TexturePtr textureOf(const std::string& name, std::string_view bytes, int side) {
    // The byte count is checked first, so an oversized download never reaches the decoder.
    if (bytes.size() > kLargestPicture) return nullptr;
    std::optional<Image> image = Image::Decode(bytes);
    // Twice the side still passes: a park picture 1024 pixels wide is taken, one of 1025 is not.
    if (!image || image->Width() > 2 * side || image->Height() > 2 * side) return nullptr;
    return std::make_shared<const Texture>(name, std::move(*image), TextureOptions{TextureWrap::Clamp, false});
}

std::string describe(const CloudError& error) {
    return error.code + " " + error.message;
}

}  // namespace

bool ConnectStrage::IsObjectName(std::string_view name) {
    constexpr std::size_t kLongest = 200;
    // The empty test must stay ahead of front(), which is undefined on an empty view. A name of
    // 200 characters passes, one of 201 fails.
    if (name.empty() || name.size() > kLongest || name.front() == '.') return false;
    // Plain ranges keep the answer independent of the locale, and a byte outside ASCII matches
    // none of them. A slash fails too, so a name can't add a step to a path.
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

void ConnectStrage::later(Action action) {
    if (action) CallLater("answer", 0, std::move(action));
}

// ---- Uploads ----

void ConnectStrage::postData(const char* bucket, std::string fileName, std::string data, Action actSuccess,
                             Action actFailed) {
    // The refusal goes through later(), so the caller's actFailed doesn't run while the caller is
    // still inside its own Post call.
    if (!IsObjectName(fileName)) {
        Log::Error("{} is no object name", fileName);
        return later(std::move(actFailed));
    }
    GameCloud().PutObject(bucket, std::move(fileName), std::move(data), "",
                          WhileAlive([actSuccess, actFailed](std::optional<CloudError> error) {
                              // Both arms are void, which lets an empty callback be skipped within
                              // the return.
                              if (!error) return actSuccess ? actSuccess() : void();
                              Log::Error("{}", describe(*error));
                              if (actFailed) actFailed();
                          }));
}

void ConnectStrage::PostImgFace(std::string fileName, std::string data, Action actSuccess, Action actFailed) {
    postData(nameBucketImgFace, std::move(fileName), std::move(data), std::move(actSuccess), std::move(actFailed));
}

void ConnectStrage::PostImgPark(std::string fileName, std::string data, Action actSuccess, Action actFailed) {
    postData(nameBucketImgPark, std::move(fileName), std::move(data), std::move(actSuccess), std::move(actFailed));
}

void ConnectStrage::PostImgVideo(std::string fileName, std::string data, Action actSuccess, Action actFailed) {
    Log::Info("{} / {}", nameBucketImgVideo, fileName);
    postData(nameBucketImgVideo, std::move(fileName), std::move(data), std::move(actSuccess), std::move(actFailed));
}

void ConnectStrage::PostJsonPark(std::string fileName, Action actSuccess, Action actFailed) {
    std::optional<std::string> text;
    // A FileError ends here: text stays empty, and the caller hears of it through actFailed
    // instead of an exception.
    try {
        text = ReadFile(DB::instance().GetParkJsonPath(), kLargestParkText);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    if (!text) return later(std::move(actFailed));
    postData(nameBucketJsonPark, std::move(fileName), std::move(*text), std::move(actSuccess), std::move(actFailed));
}

void ConnectStrage::PostJsonVideo(std::string fileName, Action actSuccess, Action actFailed) {
    Log::Info("{} / {}", nameBucketJsonVideo, fileName);
    std::optional<std::string> text;
    try {
        // The read is capped at the cloud's own object limit, where the park file above has a
        // limit of its own.
        text = ReadFile(DB::instance().GetReplayJsonPath(-1), Cloud::kLargestObject);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    if (!text) return later(std::move(actFailed));
    postData(nameBucketJsonVideo, std::move(fileName), std::move(*text), std::move(actSuccess), std::move(actFailed));
}

// ---- Downloads ----

void ConnectStrage::getText(const char* bucket, std::string fileName, std::function<bool(std::string)> keep,
                            Action actSuccess, Action actFailed) {
    if (!IsObjectName(fileName)) {
        Log::Error("{} is no object name", fileName);
        return later(std::move(actFailed));
    }
    // Three ways out: the cloud reports an error, `keep` refuses the text, or the text is kept.
    // `keep` runs before actSuccess, so that callback already finds the text stored.
    GameCloud().GetObject(bucket, std::move(fileName),
                          WhileAlive([keep, actSuccess, actFailed](CloudResult<std::string> bytes) {
                              if (!bytes) {
                                  Log::Error("failed: {}", describe(bytes.error));
                                  return actFailed ? actFailed() : void();
                              }
                              if (!keep(std::move(*bytes.value))) {
                                  Log::Error("failed: the object does not read");
                                  return actFailed ? actFailed() : void();
                              }
                              Log::Info("JsonSuccess");
                              if (actSuccess) actSuccess();
                          }));
}

void ConnectStrage::GetJsonPark(std::string fileName, Action actSuccess, Action actFailed) {
    Log::Info("JSON start");
    // This and the bucket are worked out before fileName is moved into getText. "pjp_battle1.json"
    // matches both prefixes: it comes from the pick bucket and lands in the battle text.
    // "pjp_ann.json" shares the bucket but lands in the other text, and "ann.json" comes from the
    // park bucket.
    const bool isBattle = fileName.starts_with("pjp_battle");
    const char* bucket = fileName.starts_with("pjp_") ? nameBucketJsonPick : nameBucketJsonPark;
    getText(
        bucket, std::move(fileName),
        [isBattle](std::string text) {
            // Another player wrote it: a file that is no park fails here, and the park that is ridden now stays.
            if (!ReadParkJson(text)) return false;
            // The text is moved only after it has parsed; the conditional yields the member
            // itself, so just one of the two texts is replaced.
            DBJib& parks = *DB::instance().dbJib;
            (isBattle ? parks.JsonParkBattle : parks.JsonParkOther) = std::move(text);
            return true;
        },
        std::move(actSuccess), std::move(actFailed));
}

void ConnectStrage::GetJsonVideo(std::string fileName, Action actSuccess, Action actFailed) {
    Log::Info("JSON start: {}", fileName);
    // fileName is copied into both arguments, not moved: the order in which arguments are built is
    // unspecified, and a move could leave the lambda with an empty key.
    getText(
        nameBucketJsonVideo, fileName,
        [fileName](std::string text) {
            // A second download of the same name replaces the earlier text.
            DB::instance().DictJsonVideo[fileName] = std::move(text);
            return true;
        },
        std::move(actSuccess), std::move(actFailed));
}

void ConnectStrage::GetImage(int picType, std::string fileName, Handle<Picture> imgObj, Action actSucceeded,
                             Action actFailed) {
    // The "pp_" prefix counts only once the face and video kinds are ruled out: as a park,
    // "pp_ann" comes from the pick bucket and "p_ann.jpg" from the park bucket.
    const char* bucket = picType == kBotFace           ? nameBucketImgFaceBot
                         : picType == kFace            ? nameBucketImgFace
                         : picType == kVideo           ? nameBucketImgVideo
                         : fileName.starts_with("pp_") ? nameBucketImgPick
                                                       : nameBucketImgPark;
    // Flag and count go up before the name is checked, because `fail` takes the count down again
    // on every path that it ends. Each call must lower loading_ exactly once, or a queue would
    // stay at its gate or pass it too early.
    FlgOnLoad = 1;
    ++loading_;
    const auto fail = [this, actFailed](const std::string& why) {
        Log::Warning("failed: {}", why);
        FlgOnLoad = -1;
        --loading_;
        if (actFailed) actFailed();
    };
    if (!IsObjectName(fileName)) return later([fail, fileName] { fail(fileName + " is no object name"); });

    GameCloud().GetObject(
        bucket, fileName,
        WhileAlive([this, fail, fileName, picType, imgObj, actSucceeded](CloudResult<std::string> bytes) {
            if (!bytes) return fail(describe(bytes.error));
            TexturePtr texture = textureOf(fileName, *bytes.value, sideOf(picType));
            if (!texture) return fail(fileName + " is no picture of its size");
            // The handle is tested now, not at the call, since the picture may have gone while the
            // bytes were on their way.
            if (imgObj) imgObj->texture = std::move(texture);
            --loading_;
            // Only a 1 becomes 0. When two pictures load and the first fails, the flag is -1, and
            // the second one's success leaves it so; the next GetImage sets it to 1 again.
            if (FlgOnLoad == 1) FlgOnLoad = 0;
            if (actSucceeded) actSucceeded();
        }));
}

void ConnectStrage::getImgRes(const std::string& fileName, Handle<Picture> imgObj, const Action& actSucceeded) {
    // The name becomes part of a resource path, so it has to pass the same test as a cloud key.
    TexturePtr texture = IsObjectName(fileName) ? Resources::Load<const Texture>("Texture/pick/" + fileName) : nullptr;
    if (!texture) Log::Info("{}", fileName);
    // Without a texture the picture is cleared rather than left with its old one, and the callback
    // below still runs, within this call.
    if (imgObj) imgObj->texture = std::move(texture);
    if (actSucceeded) actSucceeded();
}

// ---- Thumbnail queues ----

void ConnectStrage::SetQueueLoad(std::vector<Handle<Picture>> objs, int cnt, bool isNew, Action actF) {
    (isNew ? news_ : picks_) = {std::move(objs), cnt, 0, std::move(actF)};
}

// Replaces whatever was still queued; pictures already under way go on and still count in
// loading_. With a cnt of 10 and 3 shared videos, 3 are queued.
void ConnectStrage::SetQueueLoadVideo(std::vector<Handle<Picture>> objs, int cnt, Action actF) {
    videos_ = {std::move(objs), std::min(cnt, int(std::ssize(DB::instance().ListShareVideo))), 0, std::move(actF)};
}

// A picture that failed does not hold the queue: the gate waits only for the pictures under way.
bool ConnectStrage::startNext(Queue& queue, int gate, int listSize, const std::function<void(int, Action)>& load) {
    if (queue.remaining <= 0) return false;
    // The list or the slots may be shorter than the count asked for, and indexing past either
    // would be undefined, so the queue ends here.
    if (queue.next >= listSize || queue.next >= std::ssize(queue.slots)) {
        queue.remaining = 0;
        return false;
    }
    // With a gate of 4, pictures 0 to 3 start in successive frames and picture 4 waits until
    // loading_ is 0; from 5 on nothing waits. The count covers every GetImage under way, not just
    // this queue's.
    if (queue.next == gate && loading_ > 0) return true;
    // The queue moves on before `load` is called, because getImgRes runs its callback at once, and
    // that callback may set this queue anew.
    const int index = queue.next++;
    --queue.remaining;
    if (queue.next >= listSize) queue.remaining = 0;
    // Only picture 0 carries the callback, and as a copy, so replacing the queue doesn't destroy
    // it while it runs.
    load(index, index == 0 ? queue.first : Action{});
    return true;
}

// New parks come first, then featured ones, then videos: a queue waiting at its gate also holds
// back those after it. The list sizes are read afresh each frame, since a list may have changed
// since the queue was set.
void ConnectStrage::onFrame() {
    const DB& db = DB::instance();
    // `first` is passed for success and failure alike, so a failed first picture also releases
    // whoever waits for it.
    if (startNext(news_, kParkGate, int(std::ssize(db.ListParkInfoNew)), [this](int i, Action first) {
            GetImage(kPark, "p_" + DB::instance().ListParkInfoNew[i].OwnerName + ".jpg", news_.slots[i], first, first);
        }))
        return;
    // These come from the game's resources and don't raise loading_; their gate waits only for
    // downloads that others started.
    if (startNext(picks_, kParkGate, int(std::ssize(db.ListParkInfoPick)), [this](int i, Action first) {
            getImgRes("pp_" + DB::instance().ListParkInfoPick[i].OwnerName, picks_.slots[i], first);
        }))
        return;
    startNext(videos_, kVideoGate, int(std::ssize(db.ListShareVideo)), [this](int i, Action first) {
        GetImage(kVideo, "v_" + DB::instance().ListShareVideo[i].VideoID + ".jpg", videos_.slots[i], first, first);
    });
}

}  // namespace velmora
