// The trick list screen: the eight slots of the queue, the owned tricks to put in them, the tricks to get for X, and
// the choice between performing them in turn and by the stick. The skater demonstrates whichever is tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class ScrollView;
class UIController;
class UITrickBar;
class UITrickBox;
class UITrickGetBar;
struct TrickInfo;

class UIEditTrick : public Component {
public:
    static constexpr float kRowPitch = 120;  // units, in both lists
    static constexpr const char* kBarPrefab = "Prefab/ui/TrickBar";
    static constexpr const char* kGetBarPrefab = "Prefab/ui/TrickGetBar";

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goTrick;  // the whole screen
    Handle<Object> goTable, goInventory, goGetTrick, goHowManual;
    Handle<Object> goAuto, goManual;  // whichever is active is the mode shown
    std::vector<Handle<UITrickBox>> tableTricks;
    Handle<ScrollView> scrollInventory, scrollGetTrick;
    Handle<Button> btnNewTrick, btnLvUp, btnTglAuto, btnTglManual, btnHowOk, btnHowOkDont;
    Handle<Label> txTotal;

    void Init();
    void ShowTrick(bool isshow);
    bool IsActive() const;
    // False when it has used the back key itself, to close the get list.
    bool IsCanBack();
    // Stores the mode that is shown.
    void SaveAM();

private:
    // ---- The slots, the owned tricks and the mode (UIEditTrick.cpp) ----

    void onStart() override;
    void setInfo();
    void MakeList();
    void showQueue();
    void tapSlot(int slot);
    void ShowInventory(int slot);
    void endSlotChoice();
    void tapOwned(const TrickInfo& trick);
    void demonstrate(const TrickInfo& trick);
    void showMode(bool isManual);
    void switchMode(bool toManual);
    void showHowTo(bool isShow);
    void showBackButton(bool isShow);

    // ---- Spending X (UIEditTrickShop.cpp) ----

    void MakeListToGet();
    void openGetList();
    void showGetList(bool isShow);
    void tapOffer(const TrickInfo& trick);
    void askToGet(const TrickInfo& trick);
    void get(const TrickInfo& trick);
    void toLvUp();
    void levelUp(const TrickInfo& trick);
    // Tells the player when not.
    bool canAfford(const TrickInfo& trick);
    void ask(const std::string& question, Action yes);
    void tell(const std::string& message);

    std::vector<Handle<UITrickBar>> listUtbAir_;
    std::vector<Handle<UITrickGetBar>> listUtgb_;  // by trick id
    int currentSelectIndex_ = 0;
    int cntTapTrickShow_ = 0;  // demonstrations since the get list was opened
};

}  // namespace velmora
