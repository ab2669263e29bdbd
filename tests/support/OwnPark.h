#pragma once

#include "engine/core/Prefs.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/SaveKeys.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"
#include "support/ParkTexts.h"

namespace velmora {

// Changes the logged-in player's save, so that the next launch opens an own park of just these jibs. The player comes
// to own as many of each kind as that takes.
inline void PrepareOwnPark(std::vector<Jib> jibs, bool withBots) {
    // A file without a row is no park, so an empty one gets a slab in a far corner.
    if (jibs.empty()) jibs.push_back(Placed(0, {-150, 0, -150}));

    const DB& db = DB::instance();
    JibUnlocks unlocks = *JibUnlocks::Parse(db.StrUnlockJib);
    for (const Jib& jib : jibs) {
        std::erase_if(unlocks.pairs, [&jib](const JibUnlocks::Owned& owned) { return owned.kind == jib.idPrefab; });
        unlocks.pairs.push_back({jib.idPrefab, JibStockInfo::kUnlimited});
    }
    ZDatabase::WriteEnc(SaveKey::kUnlockJib, unlocks.Text());
    Prefs::Current().SetText(SaveKey::kBot, BoolText(withBots));
    ReplaceFile(db.GetParkJsonPath(), ParkText(jibs));
}

}  // namespace velmora
