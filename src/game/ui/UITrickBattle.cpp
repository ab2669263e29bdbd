/*
 * Fills the battle panel from DB each time it is shown and passes the player's choices on through
 * callbacks. Init connects the buttons once; a battle button stores the number of players in DB
 * and leaves the start itself to ActGoBattle.
 */
#include "game/ui/UITrickBattle.h"

#include <fmt/core.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/TrickInfo.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UITrickRows.h"

namespace velmora {

void UITrickBattle::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (db.IsWide) goTrickBattle->Require<Widget>().position.x -= db.WideMargin;
}

void UITrickBattle::Init() {
    const auto enter = [this](int players) {
        return [this, players] {
            // Stored before the callback runs, so that ActGoBattle can already read it. The count
            // covers both sides: three against three is 6.
            DB::instance().NumBtlPlayers = players;
            if (ActGoBattle) ActGoBattle();
        };
    };
    btnEdit->onClick.Set(this, [this] {
        if (ActEditTrick) ActEditTrick();
    });
    btnBattleTen->onClick.Set(this, enter(10));
    btnBattleThree->onClick.Set(this, enter(6));
}

// The tricks that the player takes into the battle, and what they add up to.
void UITrickBattle::ShowTrickBattle(bool show) {
    if (show) {
        const DBTrick& tricks = *DB::instance().dbTrick;
        int total = 0;
        for (std::size_t i = 0; i < utbs.size() && i < tricks.queueTrickA.size(); ++i) {
            const TrickInfo& trick = *tricks.queueTrickA[i];
            utbs[i]->SetInfo(trick, tricks.GetLv(trick.ID, false), false);
            // The action keeps a reference, not a copy, so the TrickInfo that the queue points to
            // must outlive it.
            utbs[i]->ActTap = [this, &trick] {
                info = &trick;
                uiController->skater->ShowTrick(trick.MotionName, trick.Type == TrickInfo::TrickType::NOLLIE);
            };
            total += tricks.GetScore(trick.ID);
        }
        txTotal->text = std::to_string(total);
        txClass->text = DB::GetClass(DB::instance().CurrentRankHistory);
        // Comes after the class label is set, because SetCountBattle reads the class back from
        // txClass.
        SetCountBattle();
    }
    goTrickBattle->SetActive(show);
}

bool UITrickBattle::IsActive() const {
    return goTrickBattle->IsActive();
}

// Only a player near the day's limit is told the count; a new player has none.
void UITrickBattle::SetCountBattle() {
    // A count of 27 shows nothing, and 28 shows "27 / 30".
    constexpr int kShownFrom = 28, kBattlesADay = 30;
    const int count = DB::instance().CountBattle;
    txCount->text = count >= kShownFrom && txClass->text != "N" ? fmt::format("{} / {}", count - 1, kBattlesADay) : "";
}

}  // namespace velmora
