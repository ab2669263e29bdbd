// The menu's way into a battle: the player's trick list with its total and class, the day's battle count, and the
// ten-skater and three-against-three battles.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class UIController;
class UITrickBar;
class Widget;
struct TrickInfo;

class UITrickBattle : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goTrickBattle;  // the panel
    std::vector<Handle<UITrickBar>> utbs;
    Handle<Label> txTotal, txClass, txCount;
    Handle<Button> btnEdit, btnBattleTen, btnBattleThree;
    Handle<Widget> rectTrick;

    // Set by the main menu.
    Action ActGoBattle, ActEditTrick;

    void Init();
    void ShowTrickBattle(bool show);
    bool IsActive() const;
    void SetCountBattle();

private:
    void onStart() override;

    const TrickInfo* info = nullptr;  // the trick being shown
};

}  // namespace velmora
