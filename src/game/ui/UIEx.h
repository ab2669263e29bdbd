// The panel on which EX is exchanged for COIN or for X, once a day. It is open while its object is active.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class UIController;

class UIEx : public Component {
public:
    static constexpr int priceCoin = 500;  // EX, for kCoins
    static constexpr int kCoins = 300;
    static constexpr int priceX = 100;  // EX, for kX
    static constexpr int kX = 10;

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Button> btnExCoin, btnExX;
    Handle<Button> btnAddEx;  // offers EX for watching an advertisement
    Handle<Label> txEx, txDescription;

    void SetExNum(bool isForceHideBtn);
    void ShowAddBtn(bool isshow);

private:
    struct Offer {
        int price, coins, x;
        std::string whenLocked, whenDone;
    };

    void onCreate() override;
    void toChangeCoin();
    void toChangeX();
    void exchange(const Offer& offer);
};

}  // namespace velmora
