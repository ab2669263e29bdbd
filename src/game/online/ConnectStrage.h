// The shared objects: park and replay files and the pictures of parks, faces and videos, in the cloud's eight buckets.
// Every load or upload that takes callbacks calls exactly one of them, once, in a later frame. Each frame the component
// also starts at most one picture of the park browser's and the shared list's thumbnail queues.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Picture;

class ConnectStrage final : public Component {
public:
    static constexpr const char* nameBucketImgFace = "vm-img-face";
    static constexpr const char* nameBucketImgFaceBot = "vm-img-face-bot";
    static constexpr const char* nameBucketImgPark = "vm-img-park";
    static constexpr const char* nameBucketImgPick = "vm-img-pick";
    static constexpr const char* nameBucketImgVideo = "vm-img-video";
    static constexpr const char* nameBucketJsonPark = "vm-json-park";
    static constexpr const char* nameBucketJsonPick = "vm-json-pick";
    static constexpr const char* nameBucketJsonVideo = "vm-json-video";

    // The kinds of picture, and the side that each should have.
    enum PicType { kBotFace = -1, kFace = 0, kVideo = 1, kPark = 2 };

    // 1 while a picture loads, 0 after one has loaded, -1 after one has failed.
    int FlgOnLoad = 0;

    // Whether a name can be an object's: letters, digits, "_", "-" and ".", not starting with a dot. Names are built
    // from what other players wrote into the tables, so nothing else may steer a key.
    static bool IsObjectName(std::string_view name);

    // ---- Uploads ----

    void PostImgFace(std::string fileName, std::string data, Action actSuccess, Action actFailed);
    void PostImgPark(std::string fileName, std::string data, Action actSuccess, Action actFailed);
    void PostImgVideo(std::string fileName, std::string data, Action actSuccess, Action actFailed);
    // The own park's file.
    void PostJsonPark(std::string fileName, Action actSuccess, Action actFailed);
    // The selected slot's replay file.
    void PostJsonVideo(std::string fileName, Action actSuccess, Action actFailed);

    // ---- Downloads ----

    // Into DBJib's visited park text, or its battle park text for a name that begins "pjp_battle".
    void GetJsonPark(std::string fileName, Action actSuccess, Action actFailed);
    // Into DB::DictJsonVideo, under its name.
    void GetJsonVideo(std::string fileName, Action actSuccess, Action actFailed);
    // A JPEG onto the picture. Either callback may be empty.
    void GetImage(int picType, std::string fileName, Handle<Picture> imgObj, Action actSucceeded = {},
                  Action actFailed = {});
    // A featured park's picture, which ships with the game.
    void getImgRes(const std::string& fileName, Handle<Picture> imgObj, const Action& actSucceeded);

    // ---- Thumbnail queues ----

    // The new parks' pictures (DB::ListParkInfoNew) or the featured ones' (DB::ListParkInfoPick), into these slots.
    // `actF` runs once the first picture has come, or failed to.
    void SetQueueLoad(std::vector<Handle<Picture>> objs, int cnt, bool isNew, Action actF);
    // The shared videos' pictures (DB::ListShareVideo).
    void SetQueueLoadVideo(std::vector<Handle<Picture>> objs, int cnt, Action actF);

private:
    struct Queue {
        std::vector<Handle<Picture>> slots;
        int remaining = 0;
        int next = 0;
        Action first;
    };

    void onFrame() override;
    // Starts the queue's next picture, unless it waits at its gate for the pictures before it.
    bool startNext(Queue& queue, int gate, int listSize, const std::function<void(int, Action)>& load);
    void postData(const char* bucket, std::string fileName, std::string data, Action actSuccess, Action actFailed);
    // `keep` tells whether the text was of use.
    void getText(const char* bucket, std::string fileName, std::function<bool(std::string)> keep, Action actSuccess,
                 Action actFailed);
    // Calls it in the next frame, as an answer from the cloud would come.
    void later(Action action);

    Queue news_, picks_, videos_;
    int loading_ = 0;  // pictures under way
};

}  // namespace velmora
