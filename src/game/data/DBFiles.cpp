// DB: the names of the player's files, the park's edit count and the saved videos.
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Launch.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/data/DB.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZCryptoExtensions.h"
#include "game/data/store/ZDatabase.h"
#include "game/replay/InfoMyVideo.h"

namespace velmora {

std::string DB::GetShortUserID() const {
    // An id shorter than ten characters is returned whole, and an empty one stays empty.
    return UserID.substr(0, 10);
}

std::string DB::GetParkJsonName() const {
    // Takes the whole UserID, unlike the replay and video names, so the park's file name changes
    // with the login.
    return fmt::format("pj_{}.json", UserID);
}

Path DB::GetParkJsonPath() const {
    return Launch::Current().dataFolder / GetParkJsonName();
}

std::string DB::GetParkJsonBytes() const {
    const std::optional<std::string> file = ReadFile(GetParkJsonPath());
    if (!file) throw FileError(fmt::format("{} does not exist", GetParkJsonPath().string()));
    return ZCryptoExtensions::BytesToString(AsBytes(*file));
}

std::string DB::GetReplayJsonName(int n) const {
    // Slot 2 of user abcdefghijkl gives rep_2-abcdefghij.json. Passing -1 needs a slot to be
    // selected first, since SelectVideoSlot itself starts at -1.
    return fmt::format("rep_{}-{}.json", n == -1 ? SelectVideoSlot : n, GetShortUserID());
}

Path DB::GetReplayJsonPath(int n) const {
    return Launch::Current().dataFolder / GetReplayJsonName(n);
}

Path DB::GetVideoThumbnailPath(int n) const {
    return Launch::Current().dataFolder / fmt::format("v{}.jpg", n == -1 ? SelectVideoSlot : n);
}

std::string DB::GetVideoName(bool isimg, int rid) const {
    // For user abcdefghijkl and rid 7 the image is v_abcdefghij_7.jpg and the replay
    // vj_abcdefghij_7.json.
    return fmt::format("{}_{}_{}.{}", isimg ? "v" : "vj", GetShortUserID(), rid, isimg ? "jpg" : "json");
}

std::shared_ptr<const Texture> DB::GetDefaultFace() {
    // Loaded on first use and then shared by later callers, as defFace_ keeps it alive.
    if (!defFace_) defFace_ = Resources::Load<Texture>("Texture/ui/thm0");
    return defFace_;
}

int DB::GetParkMove() const {
    return ReadSavedOrWarn(SaveKey::kParkMove, ParseInt).value_or(0);
}

void DB::SetParkMove(int num) {
    constexpr int kMostPerSave = 100;  // edit actions
    // Adds to the stored total instead of replacing it, counting at most 100 per call: 250 stored
    // and 130 new make 350. A total that can't be read counts as 0.
    ZDatabase::WriteEnc(SaveKey::kParkMove, SaturatingAdd(GetParkMove(), std::min(num, kMostPerSave)));
}

void DB::loadVideos() {
    const Prefs& prefs = Prefs::Current();
    // Checking for the key first keeps a new player, who has no stamp yet, from being reported as
    // damaged.
    if (prefs.Has(SaveKey::kLastGetViews)) {
        const std::optional<std::int64_t> stamp = ParseLong(prefs.GetText(SaveKey::kLastGetViews));
        if (!stamp) WarnOfDamage(SaveKey::kLastGetViews);
        LastGetViews = stamp.value_or(0);
    }

    const std::string videos = prefs.GetText(SaveKey::kVideo);
    if (prefs.Has(SaveKey::kVideo) && !prefs.HasText(SaveKey::kVideo)) WarnOfDamage(SaveKey::kVideo);
    if (videos.empty()) return;
    // Record by record, so that one damaged video does not cost the player the others.
    for (const std::string& record : Split(videos, '%')) {
        if (std::optional<InfoMyVideo> video = InfoMyVideo::Parse(record)) {
            // Appends without clearing the list, so this is meant to run once, on an empty list.
            ListMyVideo.push_back(std::move(*video));
        } else {
            WarnOfDamage(SaveKey::kVideo);
        }
    }
}

void DB::SaveVideoInfo(const InfoMyVideo* info) {
    if (info) {
        // The slot comes from SelectVideoSlot, not from info, so it must be set before the call.
        // An earlier record of the same slot is not looked for.
        ListMyVideo.push_back({.slotId = SelectVideoSlot,
                               .makeDate = info->makeDate,
                               .detail = info->detail,
                               .customLevel = info->customLevel});
    }
    std::vector<std::string> records;
    for (const InfoMyVideo& video : ListMyVideo) records.push_back(video.Text());
    // The whole text is rewritten from the list, so a record that loadVideos skipped is dropped
    // from the store here.
    Prefs::Current().SetText(SaveKey::kVideo, Join(records, '%'));
}

}  // namespace velmora
