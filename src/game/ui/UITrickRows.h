// The widgets that show one trick: a slot of the queue, a row of a list, and a row of the shop.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class Widget;
struct TrickInfo;

// A slot of the queue.
class UITrickBox : public Component {
public:
    // ---- Set by the scene ----

    Handle<Button> btn;
    Handle<Label> txType, txName, txLv, txScore;
    Handle<Object> goBarBg;
    Handle<Widget> rectBar;  // stretched over its background when full
    Handle<Object> goSelector;

    int TrickId = -1;
    int ScoreAdded = 0;
    std::string MotionName;
    Action ActTap;

    // `lv` is the level from experience alone.
    void SetInfo(const TrickInfo& ti, float lv);
    void SetSelected(bool isSelected);

protected:
    bool onGachaResult_ = false;  // it only reports, and takes no taps

private:
    void onCreate() override;
};

// A row of a list of the player's tricks: all that a slot shows, and the stars.
class UITrickBar : public UITrickBox {
public:
    Handle<Label> txStar;
    Handle<Object> goOnList;

    void SetInfo(const TrickInfo& ti, float lv, bool onres);
    void SetOnList(bool isOnList);
};

// A trick on offer.
class UITrickGetBar : public Component {
public:
    // ---- Set by the scene ----

    Handle<Button> btnTrick, btnGet;
    Handle<Label> txType, txName, txScore, txCost;
    Handle<Object> goTypeBg, goHighlight;
    Handle<Object> goNollie;  // tells a nollie from its twin of the same name

    int TrickId = -1;
    Action ActTapTrick, ActTapGet;

    void SetInfo(const TrickInfo& ti);
    // The tag has its background for as long as the trick is not owned.
    void ResetTypeBg(int id);

private:
    void onCreate() override;
    void tap(const Action& action);
};

// In X: for a copy of the trick, and also for taking it to the top level.
int CostOfTrick(const TrickInfo& ti);

}  // namespace velmora
