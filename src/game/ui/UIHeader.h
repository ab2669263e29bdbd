// The bar over the menus: the player's name, which is edited there, and the X and COIN counters.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class TextField;
class UIController;
class Widget;

class UIHeader : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goHeader;
    Handle<Object> goHeaderOver;  // a copy of the counters, over the dialogs
    Handle<Label> txName, txX, txXOver, txCoin, txCoinOver;
    Handle<TextField> inputName;
    Handle<Button> btnName, btnNameBase;  // the pencil after the name, and the name itself
    Handle<Widget> rectName;              // holds those and the input

    void Init();
    // After any change of the name or of a currency.
    void ResetHeaderInfo();
    void ShowHeader(bool isShow);
    void ShowOver(bool isShow);
    void ShowNameBtn(bool isShow);
    // Hides the name being typed, which takes what was typed, as a touch elsewhere does.
    void EndNameEdit();

private:
    void changeName();
    void endEdit(const std::string& str);

    float defRectX_btnName_ = 0;
};

}  // namespace velmora
