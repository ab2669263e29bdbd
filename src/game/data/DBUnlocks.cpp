// DB: the outfit, and the outfit items and jibs that the player has bought.
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/NewPlayer.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/Connect.h"

namespace velmora {
namespace {

// Three kinds became starting stock after the first saves were written. Returns whether any count was raised.
bool grantStartingJibs(JibUnlocks& unlocks) {
    struct Grant {
        std::size_t position;
        int oldAtMost;
        int count;
    };
    constexpr Grant kGrants[] = {{13, 0, 5}, {14, 1, 2}, {15, 0, 1}};  // kinds 70, 71 and 72

    bool granted = false;
    for (const Grant& grant : kGrants) {
        int& count = unlocks.pairs[grant.position].count;
        if (count < 0 || count > grant.oldAtMost) continue;
        count = grant.count;
        granted = true;
    }
    return granted;
}

}  // namespace

void DB::SaveWear(int sum, std::string strW) {
    StrWear = std::move(strW);
    if (sum == 0) {
        ZDatabase::WriteEnc(SaveKey::kWear, StrWear);
        return;
    }

    StrUnlockWear = WearUnlocks{SkinItemUnlocks, SkinGalaUnlocks}.Text();
    Log::Info("strUnlock: {}", StrUnlockWear);
    PreCoin = CurrentCoin;
    FluctCoin(-sum, false);
    connect->SaveUnlockWear();
}

void DB::SetStrWearTemp(std::string_view wear, std::string_view unlockWear) {
    if (wear.empty()) return;
    StrWear = wear;
    if (!unlockWear.empty()) StrUnlockWear = unlockWear;
}

int DB::SetStrWear() {
    const int refunded = WearUnlocks::IsLegacyText(StrUnlockWear) ? convertLegacyWear() : -1;
    fillUnlockGrids();
    return refunded;
}

// The old items are gone, so the player starts again and gets back what they cost.
int DB::convertLegacyWear() {
    constexpr int kFreeLegacyItems = 8;
    const int bought = std::max(static_cast<int>(std::ranges::count(StrUnlockWear, '1')) - kFreeLegacyItems, 0);
    StrWear = kDefaultWear;
    StrUnlockWear = kDefaultUnlockWear;
    // Stored apart from the new mask, the refund could be paid twice.
    ZDatabase::SaveTogether([&] {
        FluctCoin(bought * kCoinUnit, true);
        ZDatabase::WriteEnc(SaveKey::kWear, StrWear);
        ZDatabase::WriteEnc(SaveKey::kUnlockWear, StrUnlockWear);
    });
    return bought;
}

void DB::fillUnlockGrids() {
    const std::optional<WearUnlocks> unlocks = WearUnlocks::Parse(StrUnlockWear);
    if (!unlocks) return WarnOfDamage(SaveKey::kUnlockWear);
    SkinItemUnlocks = unlocks->items;
    SkinGalaUnlocks = unlocks->galas;
}

bool DB::IsWearUnlock() const {
    return StrUnlockWear != kDefaultUnlockWear;
}

bool DB::IsWearDefault(std::string_view nw) {
    // The form of the cloud's items carries an outfit of the oldest form ahead of the twelve groups, and every reader
    // drops it: what counts is what follows.
    constexpr std::ptrdiff_t kCloudFormSlashes = 12;
    if (std::ranges::count(nw, '/') == kCloudFormSlashes) nw.remove_prefix(nw.find('/') + 1);
    return nw == kDefaultWear || nw == kLegacyDefaultWear;
}

std::string DB::GetStrWearWithOld() const {
    return fmt::format("{},/{}", kLegacyDefaultWear, StrWear);
}

void DB::SetStrJib(std::string_view ju) {
    std::optional<JibUnlocks> unlocks = JibUnlocks::Parse(ju);
    if (!unlocks) return WarnOfDamage(SaveKey::kUnlockJib);

    const bool granted = grantStartingJibs(*unlocks);
    StrUnlockJib = unlocks->Text();
    if (granted) Log::Info("jib unlocks: {}", StrUnlockJib);
    for (const auto& [kind, count] : unlocks->pairs) {
        if (count >= 1) dbJib->SetUnlock(kind, count);
    }
}

void DB::UnlockJibSave(int id, int cost, const Action& actSuccess, const Action& actFailed) {
    JibUnlocks unlocks = JibUnlocks::Parse(StrUnlockJib).value_or(JibUnlocks());
    const auto owned = std::ranges::find(unlocks.pairs, id, &JibUnlocks::Owned::kind);
    if (owned == unlocks.pairs.end()) {
        Log::Warning("jib kind {} is not for sale", id);
        return ReportOutcome(false, actSuccess, actFailed);
    }

    owned->count = SaturatingAdd(owned->count, 1);
    const std::string before = std::exchange(StrUnlockJib, unlocks.Text());
    Log::Info("jib unlocks: {}", StrUnlockJib);
    const bool bought = Purchase(cost, [&] { connect->SaveUnlockJib(); });
    if (!bought) StrUnlockJib = before;
    ReportOutcome(bought, actSuccess, actFailed);
}

}  // namespace velmora
