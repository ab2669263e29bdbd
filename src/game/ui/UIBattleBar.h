// One player's row of a battle's entry and result lists: face, name, class, and on some rows the score and bumps.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

class Label;
class Picture;

class UIBattleBar : public Component {
public:
    // ---- Set by the layout ----

    Handle<Picture> imgFace;
    Handle<Label> txName, txClass;
    Handle<Label> txScore, txBump;  // either may be absent

    // Name and class; and score and bumps unless the colour is the highlight. A row already in the highlight keeps it,
    // so the player's row stays lit when the losing side is greyed.
    void SetTxColor(Color color);
    void SetImgBackDark();
};

}  // namespace velmora
