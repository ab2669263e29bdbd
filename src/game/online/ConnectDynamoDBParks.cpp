// ConnectDynamoDB: the parks that players release, day by day.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Language.h"
#include "game/data/SaveKeys.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"
#include "game/online/ItemFields.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {
namespace {

// Stores releases under their server day and gathers them back by walking from today into the
// past. getNewParks hands walkDays its steps: take adds a day's answer to newCache, enough ends
// the walk once there is a park for each slot, and done ranks the result into DB::ListParkInfoNew.
// The next query is sent from the answer to the one before, and decDays carries the day between
// them and across a failure. That one counter serves the walks of other tables too, so a walk has
// to end before another begins.
constexpr int kDeepestDay = -6;  // a walk reads today and the six days before
constexpr int kRanked = 8;
constexpr int kPerDay = 200;  // a day's newest, in either walk; the rest of a busy day is not read

// Nothing for an item whose numbers do not read: strangers wrote it, and it is left out rather than spoiling the list.
std::optional<DDBParkNew> parkOf(const CloudItem& item) {
    const std::optional<std::int64_t> date = NumberOf(item, "ReleaseDate"), work = NumberOf(item, "WorkAmount");
    // The upper limit guards the cast to int below; a larger number drops the whole item.
    if (!date || !work || *work < 0 || *work > std::numeric_limits<int>::max()) return std::nullopt;
    return DDBParkNew{.Day = TextOf(item, "Day"),
                      .ReleaseDate = *date,
                      .OwnerName = TextOf(item, "OwnerName"),
                      .OwnerDisplayName = TextOf(item, "OwnerDisplayName"),
                      .OwnerWear = TextOf(item, "OwnerWear"),
                      .OwnerTrick = TextOf(item, "OwnerTrick"),
                      .OwnerDevice = TextOf(item, "OwnerDevice"),
                      .WorkAmount = static_cast<int>(*work)};
}

}  // namespace

std::string ConnectDynamoDB::ServerDay(int days) {
    // Days are added to the clock before it becomes digits, so month and year ends carry over. The
    // division then cuts the nine digits of the time of day.
    return std::to_string(TimeStamp(DB::instance().GetUtcTime(false) + std::chrono::days(days)) / 1'000'000'000);
}

// Day is the key that walkDays queries by, so the caller has to fill it in the form that ServerDay
// gives, or the release is not found.
void ConnectDynamoDB::saveNewPark(const DDBParkNew& pn) {
    const CloudItem item = {{"Day", CloudValue::S(pn.Day)},
                            {"ReleaseDate", CloudValue::N(pn.ReleaseDate)},
                            {"OwnerName", CloudValue::S(pn.OwnerName)},
                            {"OwnerDisplayName", CloudValue::S(pn.OwnerDisplayName)},
                            {"OwnerWear", CloudValue::S(pn.OwnerWear)},
                            {"OwnerTrick", CloudValue::S(pn.OwnerTrick)},
                            {"OwnerDevice", CloudValue::S(pn.OwnerDevice)},
                            {"WorkAmount", CloudValue::N(pn.WorkAmount)}};
    GameCloud().PutItem("ParkNew", item, WhileAlive([this](std::optional<CloudError> error) {
                            if (error) {
                                Log::Error("the release could not be put: {} {}", error->code, error->message);
                                return _uic->dialog->PutDialogFailed();
                            }
                            DB& db = DB::instance();
                            // The park counts as open only after a put that worked, and the
                            // preference is written just the first time.
                            if (!db.IsParkOpen) {
                                db.IsParkOpen = true;
                                Prefs::Current().SetInt(SaveKey::kParkOpen, 1);
                            }
                            _uic->dialog->PutDialogOk(Localized("Park was released.", "公開しました"));
                        }));
}

void ConnectDynamoDB::walkDays(std::shared_ptr<const DayWalk> walk) {
    if (!walk->begun) decDays = 0;
    const CloudQuery query{
        .table = walk->table, .hash = CloudValue::S(ServerDay(decDays)), .newestFirst = true, .limit = kPerDay};
    // The callback holds the shared walk, which keeps its steps alive from one query to the next.
    GameCloud().Query(query, WhileAlive([this, walk](CloudResult<std::vector<CloudItem>> items) {
                          if (!items) {
                              Log::Error("{} could not be read: {} {}", walk->what, items.error.code,
                                         items.error.message);
                              // decDays stays as it is: after a failure at -3 the next walk asks
                              // for -3 again and adds to what was gathered. A failure on today
                              // leaves begun unset, so that walk starts over.
                              return walk->failed();
                          }
                          // Has to be read before decDays moves on, since it tells take whether to
                          // empty the list.
                          const bool fresh = decDays == 0;
                          if (fresh) walk->begun = true;
                          walk->take(*items.value, fresh);
                          // The day just read is compared, so with a deepest day of -6 the walk
                          // still goes from -5 to -6 and ends there, after seven queries at most.
                          if (!walk->enough() && decDays > walk->deepestDay) {
                              --decDays;
                              return walkDays(walk);
                          }
                          decDays = 0;
                          walk->done();
                      }));
}

void ConnectDynamoDB::getNewParks(std::vector<Handle<Picture>> imgThms, Action actSuccess, Action actFailed) {
    // Taken now because imgThms is moved into done below, while enough still needs the number.
    const std::size_t slots = imgThms.size();
    auto take = [this](const std::vector<CloudItem>& items, bool fresh) {
        if (fresh) newCache.clear();
        for (const CloudItem& item : items) {
            std::optional<DDBParkNew> park = parkOf(item);
            // The owner's name becomes part of a picture's object name, so a park whose name does
            // not pass is left out here.
            if (!park || !ConnectStrage::IsObjectName("p_" + park->OwnerName + ".jpg")) continue;
            // One entry per owner lets enough count owners, and lets done tell parks apart by
            // owner alone.
            std::erase_if(newCache, [&park](const DDBParkNew& other) { return other.OwnerName == park->OwnerName; });
            newCache.push_back(std::move(*park));
        }
    };
    auto done = [this, imgThms = std::move(imgThms), actSuccess] {
        // With this cleared, the next walk begins at today and take empties newCache.
        hasNewCache_ = false;
        // Without parks the list in DB stays as it was, and no picture is queued.
        if (newCache.empty()) return actSuccess();

        // However few there are, the busiest come first, and the rest newest first.
        listWork = newCache;
        std::ranges::stable_sort(listWork, std::greater{}, &DDBParkNew::WorkAmount);
        // The min keeps resize from padding a short list with blank parks: eleven parks give eight
        // here and three in rest, while five all stay here.
        listWork.resize(std::min<std::size_t>(listWork.size(), kRanked));
        std::vector<DDBParkNew> rest = newCache;
        std::erase_if(rest, [this](const DDBParkNew& park) {
            return std::ranges::any_of(listWork,
                                       [&park](const DDBParkNew& top) { return top.OwnerName == park.OwnerName; });
        });
        std::ranges::stable_sort(rest, std::greater{}, &DDBParkNew::ReleaseDate);

        std::vector<DDBParkNew>& list = DB::instance().ListParkInfoNew;
        list = listWork;
        list.insert(list.end(), rest.begin(), rest.end());
        DB::instance().connect->connectStrage->SetQueueLoad(imgThms, int(std::ssize(imgThms)), true, actSuccess);
    };
    // Only a walk of this scene that failed goes on where it stopped; any other starts at today.
    walkDays(std::make_shared<const DayWalk>(DayWalk{.table = "ParkNew",
                                                     .what = "the new parks",
                                                     .deepestDay = kDeepestDay,
                                                     .begun = hasNewCache_,
                                                     .take = std::move(take),
                                                     .enough = [this, slots] { return newCache.size() >= slots; },
                                                     .done = std::move(done),
                                                     .failed = std::move(actFailed)}));
}

}  // namespace velmora
