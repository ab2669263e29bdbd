// Connect: releasing the player's park, and fetching the others'.
#include <algorithm>

#include "engine/core/Device.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/DateText.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"

namespace velmora {

// A release takes one of two routes. An owner found among the picked parks updates the picked
// entry; the others add a park to the new ones of the server's day.
void Connect::SendParkInfo() {
    const DB& db = DB::instance();
    // The entry is needed beyond the test for membership: its Order is written back with the new
    // data, so a release doesn't move the park within the picked list.
    const auto featured = std::ranges::find(db.ListParkInfoPick, db.UserID, &DDBParkPick::OwnerName);
    if (featured != db.ListParkInfoPick.end()) {
        return connectDynamoDB->savePickPark({.OwnerName = db.UserID,
                                              .OwnerDisplayName = db.UserDisplayName,
                                              .OwnerWear = db.StrWear,
                                              .OwnerTrick = db.dbTrick->StrTrick,
                                              .OwnerDevice = Device::Current().model,
                                              .WorkAmount = db.GetParkMove(),
                                              .Order = featured->Order,
                                              .ReleaseDate = TimeStamp(db.GetUtcTime(true))});
    }
    connectDynamoDB->saveNewPark({.Day = ConnectDynamoDB::ServerDay(),
                                  .ReleaseDate = TimeStamp(db.GetUtcTime(false)),
                                  .OwnerName = db.UserID,
                                  .OwnerDisplayName = db.UserDisplayName,
                                  .OwnerWear = db.GetStrWearWithOld(),
                                  .OwnerTrick = db.dbTrick->StrTrick,
                                  .OwnerDevice = Device::Current().model,
                                  .WorkAmount = db.GetParkMove()});
}

// For new parks the two actions stay separate. For picked parks success is passed for both
// outcomes, so the caller's actFailed never runs and a failed read looks like a finished one.
void Connect::GetOtherUsers(bool isNew, std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed) {
    if (isNew) return connectDynamoDB->getNewParks(std::move(imgThms), std::move(actSuccess), std::move(actFailed));
    // A named copy, because it is handed over twice below; moving actSuccess into the first
    // argument could leave the second empty.
    const Action success = actSuccess;
    connectDynamoDB->getPickParksLocal(std::move(imgThms), success, success);
}

}  // namespace velmora
