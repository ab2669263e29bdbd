// Connect: the entries to the shared objects, which ConnectStrage fetches and stores.
#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/online/Connect.h"
#include "game/online/ConnectStrage.h"

namespace velmora {

// The prefix picks both the kind of picture and the object's name: for the player "abc", "f_"
// stores "f_abc.jpg". With another prefix nothing is stored and actEnd does not run. It is passed
// for both outcomes, so the caller can't tell a failure from a success.
void Connect::SaveThumbnail(const std::string& prefix, std::string bytes, const Action& actEnd) {
    const DB& db = DB::instance();
    if (prefix == "f_") {
        connectStrage->PostImgFace("f_" + db.UserID + ".jpg", std::move(bytes), actEnd, actEnd);
    } else if (prefix == "p_") {
        connectStrage->PostImgPark("p_" + db.UserID + ".jpg", std::move(bytes), actEnd, actEnd);
    }
}

// The flag given to GetVideoName tells the thumbnail's name from that of the JSON, which
// SaveVideoJson asks for with false and the same release id.
void Connect::SaveVideoThumbnail(int rid, std::string bytes, Action actSuccess, Action actFailed) {
    connectStrage->PostImgVideo(DB::instance().GetVideoName(true, rid), std::move(bytes), std::move(actSuccess),
                                std::move(actFailed));
}

void Connect::SaveVideoJson(int rid, Action actSuccess, Action actFailed) {
    connectStrage->PostJsonVideo(DB::instance().GetVideoName(false, rid), std::move(actSuccess), std::move(actFailed));
}

void Connect::SaveParkJson(Action actSuccess, Action actFailed) {
    connectStrage->PostJsonPark(DB::instance().GetParkJsonName(), std::move(actSuccess), std::move(actFailed));
}

// The caller names the object, so this can fetch another player's park, while SaveParkJson always
// uses the name DB gives.
void Connect::GetParkJson(std::string fileName, Action actSuccess, Action actFailed) {
    connectStrage->GetJsonPark(std::move(fileName), std::move(actSuccess), std::move(actFailed));
}

// The name must be built just as SaveThumbnail builds it, or stored faces are no longer found.
// isBot changes only the place that is searched.
void Connect::GetFaceImage(Handle<Picture> imgObj, const std::string& name, bool isBot) {
    connectStrage->GetImage(isBot ? ConnectStrage::kBotFace : ConnectStrage::kFace, "f_" + name + ".jpg", imgObj);
}

void Connect::GetParkImage(Handle<Picture> imgObj, const std::string& name) {
    connectStrage->GetImage(ConnectStrage::kPark, "p_" + name + ".jpg", imgObj);
}

}  // namespace velmora
