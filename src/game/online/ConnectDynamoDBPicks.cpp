// ConnectDynamoDB: the featured parks, whose list is built into the game.
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/modes/RoomInfoTemp.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"
#include "game/online/PickParks.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {

// With multiplayer allowed, the parks whose shared rooms have the most people (short of full) come first.
void ConnectDynamoDB::putBusiestFirst(std::vector<DDBParkPick>& list) {
    const DB& db = DB::instance();
    // Without permission or known rooms the list keeps its built-in order.
    if (db.IsAllowMO != 1 || db.TempRoomInfoes.empty()) return;
    const auto keyOf = [&db](const DDBParkPick& park) -> std::optional<int> {
        for (const RoomInfoTemp& room : db.TempRoomInfoes) {
            // The first open room that is not a battle and has the owner's name within its own
            // decides; later matches are not looked at.
            if (!room.IsOpen || room.IsBattle || room.RoomName.find(park.OwnerName) == std::string::npos) continue;
            // The key counts the places left below four, so 4 people give 0 and 1 gives 3. Other
            // counts, such as 0 or 5, get 100 and rank behind those.
            return room.CountPlayers >= 1 && room.CountPlayers <= 4 ? 4 - room.CountPlayers : 100;
        }
        return std::nullopt;
    };
    // Holds copies, because the loop below erases from the list and inserts into it.
    std::vector<std::pair<int, DDBParkPick>> busy;
    for (const DDBParkPick& park : list) {
        if (const std::optional<int> key = keyOf(park)) busy.emplace_back(*key, park);
    }
    // Largest key first, because each park is then put at the very front and the last one inserted
    // leads. Rooms of 4, 1 and 5 people have keys 0, 3 and 100, go in as 100, 3, 0, and end up as
    // 4, 1, 5.
    std::ranges::stable_sort(busy, std::greater{}, &std::pair<int, DDBParkPick>::first);
    for (const auto& entry : busy) {
        const DDBParkPick& park = entry.second;
        // The owner's old entry goes first, so that the park moves instead of appearing twice.
        std::erase_if(list, [&park](const DDBParkPick& each) { return each.OwnerName == park.OwnerName; });
        list.insert(list.begin(), park);
    }
}

void ConnectDynamoDB::getPickParksLocal(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action /*actFailed*/) {
    std::vector<DDBParkPick> list;
    for (const PickPark& row : kPickParks) {
        // from_chars leaves the value alone when the text does not read as a number, so such a row
        // keeps 0.
        std::int64_t released = 0;
        std::from_chars(row.releaseDate.data(), row.releaseDate.data() + row.releaseDate.size(), released);
        list.push_back({.OwnerName = std::string(row.ownerName),
                        .OwnerDisplayName = std::string(row.ownerDisplayName),
                        .OwnerWear = std::string(row.ownerWear),
                        .OwnerTrick = std::string(row.ownerTrick),
                        .ReleaseDate = released});
    }
    putBusiestFirst(list);
    DB::instance().ListParkInfoPick = std::move(list);

    // With no slot there is no first picture to wait for, so success is told here.
    if (imgThms.empty()) return actSuccess();
    // Arguments are evaluated in no fixed order, so the size is read before the call that moves
    // the vector.
    const int count = int(std::ssize(imgThms));
    DB::instance().connect->connectStrage->SetQueueLoad(std::move(imgThms), count, false, std::move(actSuccess));
}

void ConnectDynamoDB::savePickPark(const DDBParkPick& pp) {
    const CloudItem set = {{"OwnerDisplayName", CloudValue::S(pp.OwnerDisplayName)},
                           {"OwnerWear", CloudValue::S(pp.OwnerWear)},
                           {"ReleaseDate", CloudValue::N(pp.ReleaseDate)},
                           {"OwnerTrick", CloudValue::S(pp.OwnerTrick)},
                           {"WorkAmount", CloudValue::N(pp.WorkAmount)}};
    // The owner's name is the key and so is not among the set fields. The callback copies pp,
    // since the caller's object may be gone when the answer comes.
    GameCloud().UpdateItem("ParkPick", {{"OwnerName", CloudValue::S(pp.OwnerName)}}, set,
                           WhileAlive([this, pp](std::optional<CloudError> error) {
                               if (error) {
                                   Log::Error("the featured park could not be updated: {} {}", error->code,
                                              error->message);
                                   return _uic->dialog->PutDialogFailed();
                               }
                               // Runs only after the update worked, so a failed one adds no new
                               // park. saveNewPark then tells the outcome, which keeps it to one
                               // dialog.
                               saveNewPark({.Day = ServerDay(),
                                            .ReleaseDate = pp.ReleaseDate,
                                            .OwnerName = pp.OwnerName,
                                            .OwnerDisplayName = pp.OwnerDisplayName,
                                            .OwnerWear = pp.OwnerWear,
                                            .OwnerTrick = pp.OwnerTrick,
                                            .OwnerDevice = pp.OwnerDevice,
                                            .WorkAmount = pp.WorkAmount});
                           }));
}

}  // namespace velmora
