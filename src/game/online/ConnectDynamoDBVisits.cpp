// ConnectDynamoDB: visits, and error reports.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/GameCloud.h"
#include "game/online/ItemFields.h"
#include "game/online/VisitorInfo.h"

namespace velmora {
namespace {

// Lifetimes in days. ExpiryIn turns them into the second at which an item lapses, so a visit is
// kept for about three months and an error report for a year.
constexpr int kVisitDays = 90;
constexpr int kErrorDays = 365;
// The query reads newest first, so this limit drops the oldest visits, not the latest.
constexpr int kMostVisitors = 100;

// Connect::Visit writes "True" or "False" with a capital, so the case is levelled before
// comparing; a missing or odd text counts as false. The lambda takes an unsigned char because
// std::tolower is undefined for negative values, which the bytes of non-ASCII text can be.
bool isTrue(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

std::int64_t serverNow() {
    return TimeStamp(DB::instance().GetUtcTime(false));
}

}  // namespace

// Gives the expiry in whole seconds on the game's clock: UtcSec plus the days, so 90 days add
// 7,776,000. The login must have set the clock first. The days are widened to 64 bits before
// multiplying, so a long lifetime can't overflow an int.
CloudValue ConnectDynamoDB::ExpiryIn(int days) {
    return CloudValue::N(static_cast<std::int64_t>(DB::instance().UtcSec) + std::int64_t(days) * 24 * 3600);
}

// The visit is dated at the moment of this call, not by a field of v. The result is ignored, so a
// visit that could not be stored is neither logged nor reported to the caller.
void ConnectDynamoDB::saveVisit(const DDBVisit& v) {
    GameCloud().PutItem("SkateVisit",
                        {{"OwnerName", CloudValue::S(v.OwnerName)},
                         {"VisitDate", CloudValue::N(serverNow())},
                         {"VisitorName", CloudValue::S(v.VisitorName)},
                         {"VisitorDisplayName", CloudValue::S(v.VisitorDisplayName)},
                         {"VisitorWear", CloudValue::S(v.VisitorWear)},
                         {"VisitorTrick", CloudValue::S(v.VisitorTrick)},
                         {"VisitorParkOpen", CloudValue::S(v.VisitorParkOpen)},
                         {"Ex", CloudValue::N(v.Ex)},
                         {kCloudExpiry, ExpiryIn(kVisitDays)}},
                        [](const std::optional<CloudError>&) {});
}

// Reads the visits paid to this player's park, which are stored under the owner's id. After a
// failed query Visitors stays as it was, and actFinished still runs, because the login waits for
// it.
void ConnectDynamoDB::getVisit(Action actFinished) {
    const CloudQuery query{.table = "SkateVisit",
                           .hash = CloudValue::S(DB::instance().UserID),
                           .newestFirst = true,
                           .limit = kMostVisitors};
    GameCloud().Query(
        query, WhileAlive([actFinished](CloudResult<std::vector<CloudItem>> items) {
            if (!items) {
                Log::Error("the visits could not be read: {} {}", items.error.code, items.error.message);
                return actFinished();
            }
            std::vector<VisitorInfo>& visitors = DB::instance().Visitors;
            for (const CloudItem& item : *items.value) {
                // Strangers wrote these: an EX that is no sensible number counts for nothing.
                const std::int64_t ex = std::clamp<std::int64_t>(NumberOf(item, "Ex").value_or(0), 0, 1'000'000);
                // The clamp above keeps the EX within an int: -5 becomes 0 and 5,000,000 becomes
                // 1,000,000. An item with unreadable numbers is still listed, with 0 in their
                // place.
                visitors.emplace_back(TextOf(item, "VisitorName"), TextOf(item, "VisitorDisplayName"),
                                      TextOf(item, "VisitorWear"), TextOf(item, "VisitorTrick"), static_cast<int>(ex),
                                      NumberOf(item, "VisitDate").value_or(0), isTrue(TextOf(item, "VisitorParkOpen")));
            }
            // Visits whose date did not read carry 0 and so sink to the end; equal dates keep the
            // order they had in the list.
            std::ranges::stable_sort(visitors, std::greater{}, &VisitorInfo::VisitTimeLong);
            actFinished();
        }));
}

// CreateDate comes from the caller, who stamps it when the error is reported. A failed write is
// dropped in silence.
void ConnectDynamoDB::saveError(const DDBErrorReport& e) {
    GameCloud().PutItem("SkateError",
                        {{"UserName", CloudValue::S(e.UserName)},
                         {"UserDisplayName", CloudValue::S(e.UserDisplayName)},
                         {"CreateDate", CloudValue::N(e.CreateDate)},
                         {"Condition", CloudValue::S(e.Condition)},
                         {"StackTrace", CloudValue::S(e.StackTrace)},
                         {"GameMode", CloudValue::S(e.GameMode)},
                         {"Device", CloudValue::S(e.Device)},
                         {"OS", CloudValue::S(e.OS)},
                         {"Version", CloudValue::S(e.Version)},
                         {"LoginCount", CloudValue::N(e.LoginCount)},
                         {kCloudExpiry, ExpiryIn(kErrorDays)}},
                        [](const std::optional<CloudError>&) {});
}

}  // namespace velmora
