// DB: earning and spending COIN, X and EX.
#include <algorithm>

#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/Connect.h"
#include "game/online/VisitorInfo.h"

namespace velmora {

// With isSave off only the number in memory changes, and storing it is left to the caller.
// Spending passes a negative num.
void DB::FluctCoin(int num, bool isSave) {
    CurrentCoin = SaturatingAdd(CurrentCoin, num);
    if (isSave) connect->SaveCoin();
}

int DB::GetTotalX() const {
    return SaturatingAdd(CurrentFreeX, CurrentChargedX);
}

void DB::spendX(int num) {
    // Free X may dip below zero for a moment, and that shortfall is then taken from the charged
    // balance. With 10 free and 30 charged, paying 25 gives -15 free, so charged drops to 15 and
    // free returns to 0. Widening num before the minus keeps the negation from overflowing.
    CurrentFreeX = SaturatingAdd(CurrentFreeX, -std::int64_t{num});
    if (CurrentFreeX >= 0) return;
    CurrentChargedX = SaturatingAdd(CurrentChargedX, CurrentFreeX);
    CurrentFreeX = 0;
}

// A caller that hears of a failure hands out nothing, so a change of X that was not saved must not have happened.
bool DB::changeX(const Action& change) {
    const int freeBefore = CurrentFreeX;
    const int chargedBefore = CurrentChargedX;
    // SaveX belongs inside the same unit as the change, so that goods and payment are stored
    // together or not at all.
    const bool saved = ZDatabase::AllOrNothing([&] {
        change();
        connect->SaveX();
    });
    if (!saved) {
        // Only the two X balances are put back here. A caller whose change touches other members
        // has to restore those itself, as IncreaseSlot and ExchangeEx do.
        CurrentFreeX = freeBefore;
        CurrentChargedX = chargedBefore;
    }
    return saved;
}

void DB::PayX(int num, bool isSave, const Action& actSuccess, const Action& actFailed) {
    if (!isSave) return spendX(num);
    ReportOutcome(changeX([&] { spendX(num); }), actSuccess, actFailed);
}

void DB::AddX(int num, bool isFree, const Action& actSuccess, const Action& actFailed) {
    int& balance = isFree ? CurrentFreeX : CurrentChargedX;
    ReportOutcome(changeX([&] { balance = SaturatingAdd(balance, num); }), actSuccess, actFailed);
}

bool DB::Purchase(int costX, const Action& saveGoods) {
    return changeX([&] {
        saveGoods();
        if (costX > 0) spendX(costX);
    });
}

bool DB::IncreaseSlot() {
    constexpr int kSlotPrice = 50;  // X
    const int slotsBefore = SlotNum;
    // Raised before the purchase, since SaveSlot is handed no number. The total is not checked
    // against the price here.
    SlotNum = SaturatingAdd(SlotNum, 1);
    const bool bought = Purchase(kSlotPrice, [&] { connect->SaveSlot(); });
    if (!bought) SlotNum = slotsBefore;
    return bought;
}

int DB::AddEx(int points, float sumscore) {
    // Score and points each bring five at most.
    const int gain = FloorToInt(std::min(sumscore, 10000.f) / 2000) + std::min(points, 20) / 4;
    AddExNum(gain);
    return gain;
}

void DB::AddExNum(int num) {
    CurrentEx = SaturatingAdd(CurrentEx, num);
    ZDatabase::WriteEnc(SaveKey::kEx, CurrentEx);
}

bool DB::ExchangeEx(int price, int coins, int x) {
    // X is left out because changeX restores it.
    const std::tuple before(CurrentCoin, CurrentEx, Exed);
    const bool saved = changeX([&] {
        FluctCoin(coins, true);
        CurrentFreeX = SaturatingAdd(CurrentFreeX, x);
        AddExNum(-price);
        FluctEx();
    });
    if (!saved) std::tie(CurrentCoin, CurrentEx, Exed) = before;
    return saved;
}

void DB::GetVisitor() {
    VisitAddVisitor = VisitAddEx = 0;
    for (const VisitorInfo& visit : Visitors) {
        const std::optional<UtcTime> time = ParseUtcTime(visit.VisitTime);
        // DateLastLogin must still hold the previous login here. Visits with an unreadable time
        // are skipped.
        if (!time || *time < DateLastLogin) continue;
        VisitAddEx = SaturatingAdd(VisitAddEx, visit.Ex);
        ++VisitAddVisitor;
    }

    if (VisitAddEx > 0) CurrentEx = SaturatingAdd(CurrentEx, VisitAddEx);  // the login stores it next
    if (VisitAddVisitor > 0) {
        // Adds to the stored total, so running this twice for one login would count the same
        // visits twice.
        CurrentVisitor = SaturatingAdd(ZDatabase::ReadInt(SaveKey::kNumVisitor, 0), VisitAddVisitor);
        ZDatabase::Write(SaveKey::kNumVisitor, CurrentVisitor);
    }
}

}  // namespace velmora
