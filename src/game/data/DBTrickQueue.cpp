// DBTrick: the player's queue of eight air tricks.
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "game/data/DBTrick.h"
#include "game/data/Saturating.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/TextTools.h"

namespace velmora {

void DBTrick::SetQueueTrick() {
    queueTrickA.clear();
    ResetTrickQuere();
    if (const Prefs& prefs = Prefs::Current(); prefs.Has(SaveKey::kQueueTrick)) {
        queueSavedChoice(prefs.GetText(SaveKey::kQueueTrick));
    } else {
        queueOwnedTricks();
    }
    // Cuts a longer list to its first eight and fills a shorter one with ollies, so whichever
    // branch ran, every slot holds a trick.
    queueTrickA.resize(kQueueLength, ollie());
}

void DBTrick::queueSavedChoice(std::string_view ids) {
    const std::vector<std::string> items = Split(ids, ',');
    // A text with too few ids is refused whole. The queue then stays empty and the caller fills it
    // with ollies.
    if (items.size() < kQueueLength) return WarnOfDamage(SaveKey::kQueueTrick);
    for (const std::string& item : items) {
        const int id = ParseInt(item).value_or(kOllieId);
        // isPosition comes first because it guards the index into Tricks. A saved trick that the
        // player does not own turns into the ollie, as does an unreadable id.
        const TrickInfo* trick = isPosition(id) && Tricks[id] > 0 ? GetTrickInfo(id) : nullptr;
        queueTrickA.push_back(trick ? trick : ollie());
    }
}

void DBTrick::queueOwnedTricks() {
    using enum TrickInfo::TrickType;
    // Goes from the top of the table, so when more than eight tricks are owned, those at the
    // lowest positions survive the cut in SetQueueTrick.
    for (int position = 0; position < kTrickCount; ++position) {
        const TrickInfo& trick = TrickInfoes[position];
        if (Tricks[position] > 0 && trick.Type != GRIND && trick.Type != OTHER) queueTrickA.push_back(&trick);
    }
}

void DBTrick::SaveQueueTricks() const {
    std::vector<int> ids;
    for (const TrickInfo* trick : queueTrickA) ids.push_back(trick->ID);
    Prefs::Current().SetText(SaveKey::kQueueTrick, IntListText(ids));
}

const TrickInfo* DBTrick::GetTrickNextA(bool next) {
    // Read before the turn moves on, so the caller gets the current slot; after slot 7 the turn
    // returns to slot 0.
    const TrickInfo* trick = GetTrickNextNext();
    if (next) currentQueueA = (currentQueueA + 1) % kQueueLength;
    return trick;
}

const TrickInfo* DBTrick::GetTrickNextNext() const {
    return GetTrickA(currentQueueA);
}

const TrickInfo* DBTrick::GetTrickA(int ind) const {
    return ind >= 0 && ind < std::ssize(queueTrickA) ? queueTrickA[ind] : ollie();
}

void DBTrick::ResetTrickQuere() {
    currentQueueA = 0;
}

// A fresh slot returns 1 and drops to 0.2 when used. The next call, for whichever slot, raises it
// to 0.3 before reading. Calls that only look therefore speed up the recovery too. A slot outside
// the eight throws.
float DBTrick::GetRepeRatio(int ind, bool unleash) {
    constexpr float kJustUsed = 0.2f;
    constexpr float kRecovery = 0.1f;  // a call; full again after eight, the length of the queue
    for (float& ratio : queueRepeRatio) {
        if (ratio < 1) ratio += kRecovery;
    }
    float& ratio = queueRepeRatio.at(ind);
    // The exchange returns the value from before the use; the drop is felt from the next call on.
    return unleash ? std::exchange(ratio, kJustUsed) : ratio;
}

void DBTrick::ResetRepeRatio() {
    queueRepeRatio.fill(1);
}

int DBTrick::GetTotalScoreQueue() const {
    int total = 0;
    for (const TrickInfo* trick : queueTrickA) total = SaturatingAdd(total, GetScore(trick->ID));
    return total;
}

std::vector<int> DBTrick::AddExp(int exp) {
    lvUpIds.clear();
    for (const TrickInfo* trick : queueTrickA) {
        const int id = trick->ID;
        // The ollie also serves as filler for empty slots and has no levels, so it gains nothing.
        if (id == kOllieId || !isPosition(id)) continue;
        const int levelBefore = FloorToInt(GetLv(id, false));
        TrickExps[id] = SaturatingAdd(TrickExps[id], exp);
        // Compares whole levels without the copies: 2.9 to 3.1 counts, 3.1 to 3.8 does not. At the
        // top level experience still grows but no id is reported. A trick in two slots gains
        // twice.
        if (FloorToInt(GetLv(id, false)) > levelBefore) lvUpIds.push_back(id);
    }
    // Saved once, after the loop, so that one write covers the whole queue.
    saveStrTrickExpsByAry();
    return lvUpIds;
}

}  // namespace velmora
