// DBTrick: owning tricks, and their levels and scores.
#include "game/data/DBTrick.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"
#include "game/online/Connect.h"

namespace velmora {
namespace {

// Levels start at 1, so experience can add nine.
constexpr float kLevelsByExp = DBTrick::kTopLevel - 1;

bool isOwned(int copies) {
    return copies > 0;
}

}  // namespace

// TrickExps is declared ahead of StrTrickExp and is therefore already zeroed when its text is made
// here. StrTrick has to wait until the starting tricks are marked in the body.
DBTrick::DBTrick() : TrickInfoes(MakeTrickTable()), StrTrickExp(IntListText(TrickExps)) {
    Tricks[kOllieId] = 1;
    for (const int id : kStartingAirTricks) Tricks[id] = 1;
    for (const int id : kStartingGrinds) Tricks[id] = 1;
    setStrTrick();
    ResetRepeRatio();
}

// Searches the ID column, whereas Tricks, TrickExps and the level methods use the id directly as a
// position.
const TrickInfo* DBTrick::GetTrickInfo(int id) const {
    const auto row = std::ranges::find(TrickInfoes, id, &TrickInfo::ID);
    return row == TrickInfoes.end() ? nullptr : &*row;
}

const TrickInfo* DBTrick::GetTrickNextG(int gid) const {
    constexpr int kFiftyFiftyId = 129;
    return GetTrickInfo(gid == -1 ? kFiftyFiftyId : gid);
}

// A base score of 110 needs (110 - 50) / 6 + 50 = 60 experience a level. An id outside the table
// throws.
float DBTrick::expPerLevel(int id) const {
    return (static_cast<float>(TrickInfoes.at(id).Score) - 50) / 6 + 50;
}

// At 60 a level, 150 experience gives 2.5 + 1 = 3.5, and three copies with `raise` make it 5.5.
// The cap applies before the copies are added, so they can lift a trick above level 10. No copies
// would count as -1, and the max keeps the result from falling below 1.
float DBTrick::GetLv(int id, bool raise) const {
    if (!isPosition(id)) return 1;
    float gained = std::min(static_cast<float>(TrickExps[id]) / expPerLevel(id), kLevelsByExp);
    if (raise) gained += static_cast<float>(Tricks[id] - 1);
    return std::max(gained, 0.f) + 1;
}

// Each level adds a tenth of the base score.
int DBTrick::GetScoreByLv(int id, int lv) const {
    constexpr int kCoffinScore = 10;
    if (!isPosition(id)) return kCoffinScore;
    const auto score = static_cast<float>(TrickInfoes[id].Score);
    // A base of 110 at level 3 gives 2 * 110 / 10 + 110 = 132. Fractions are dropped: a base of 55
    // at level 2 gives 60, not 60.5.
    return FloorToInt((static_cast<float>(lv) - 1) * score / 10 + score);
}

int DBTrick::GetScore(int id) const {
    return GetScoreByLv(id, FloorToInt(GetLv(id, true)));
}

void DBTrick::ToLvMax(int id) {
    // Rounded up because a lower whole number could fall short of the top level. A score of 75
    // needs 487.5, so 488 is stored.
    TrickExps.at(id) = static_cast<int>(std::ceil(expPerLevel(id) * kLevelsByExp));
    saveStrTrickExpsByAry();
}

// The new copy is in Tricks and StrTrick before Purchase runs, because SaveTrick takes no
// arguments and can only save what is already there. On failure the old text restores both the
// array and the string.
void DBTrick::GetSaveTrick(int id, int cost, const Action& actSuccess, const Action& actFailed) {
    const std::string before = StrTrick;
    Tricks.at(id) = SaturatingAdd(Tricks.at(id), 1);
    setStrTrick();

    DB& db = DB::instance();
    const bool bought = db.Purchase(cost, [&] { db.connect->SaveTrick(); });
    if (!bought) SetTricksByStr(before);
    ReportOutcome(bought, actSuccess, actFailed);
}

int DBTrick::GetNumTricks() const {
    const auto owned = static_cast<int>(std::ranges::count_if(Tricks, isOwned));
    Log::Info("tricks owned: {}", owned);
    return owned;
}

bool DBTrick::IsUnknowTrick() const {
    // Counts positions below the ollie only, so neither the ollie nor the grinds affect the
    // answer.
    return std::count_if(Tricks.begin(), Tricks.begin() + kOllieId, isOwned) == std::ssize(kStartingAirTricks);
}

bool DBTrick::SetTricksByStr(std::string_view str) {
    if (!ParseIntListInto(str, Tricks)) return false;
    // The absolute value is taken in 64 bits because that of the lowest int does not fit an int;
    // it ends up as the highest int. A stored -3 becomes 3.
    for (int& copies : Tricks) copies = SaturatingAdd(0, std::abs(std::int64_t{copies}));
    StrTrick = str;
    return true;
}

bool DBTrick::SetTrickExpByStr(std::string_view str) {
    if (!ParseIntListInto(str, TrickExps)) return false;
    StrTrickExp = str;
    return true;
}

void DBTrick::setStrTrick() {
    StrTrick = IntListText(Tricks);
}

// Unlike setStrTrick, this also writes the text to the save, so it belongs after every change to
// TrickExps that should last.
void DBTrick::saveStrTrickExpsByAry() {
    StrTrickExp = IntListText(TrickExps);
    ZDatabase::WriteEnc(SaveKey::kTrickExp, StrTrickExp);
}

}  // namespace velmora
