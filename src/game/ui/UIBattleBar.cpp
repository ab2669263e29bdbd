/*
 * Recolours one row of a battle list, where the name label's current colour doubles as the mark of
 * the player's own row, so no separate flag is kept.
 */
#include "game/ui/UIBattleBar.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/ui/UIBattle.h"

namespace velmora {

void UIBattleBar::SetTxColor(Color color) {
    if (txName->color != UIBattle::kHighlight) {
        txName->color = color;
        txClass->color = color;
    }
    if (color == UIBattle::kHighlight) return;
    for (Label* figure : {txScore.Get(), txBump.Get()})
        if (figure) figure->color = color;
}

void UIBattleBar::SetImgBackDark() {
    imgFace->color = UIBattle::kGreyed;
}

}  // namespace velmora
