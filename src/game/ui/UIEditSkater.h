// The outfit editor. The player opens a category, picks an item and sets its options, and the skater wears each choice
// at once. Anything can be tried on, but locked pieces must be paid for before the outfit can be kept.
//
// Categories are the outfit's rows, outfit::Row, and options are outfit::Option.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/skater/OutfitCatalog.h"

namespace velmora {

class Button;
class Label;
class Plate;
class SkaterEdit;
class Thumbnail;
class UIController;
class UIEditSkaterData;
class Widget;

// The choices of one set: the resource paths of their pictures, or their colours.
struct ImageArray {
    std::vector<std::string> images;
};
struct ColorArray {
    std::vector<Color> color;
};

class UIEditSkater : public Component {
public:
    static constexpr int kPiecePrice = 300;  // COIN
    // The woman's faces and hair have thumbnail sets of their own, this far after the man's.
    static constexpr int kWomanSetOffset = 10;
    // The categories whose prints can be locked, in the order of `aryGoLockGalaMain`.
    static constexpr std::array kPrintedRows{outfit::kPerson, outfit::kInner, outfit::kOuter, outfit::kPants};

    // A button that shows a picture or a colour.
    struct Tile {
        Handle<Button> button;
        Handle<Thumbnail> picture;
        Handle<Plate> swatch;
        Handle<Object> goSelector;
    };
    struct ChoiceFrame {
        Handle<Object> goFrame;
        std::vector<Tile> slots;
    };

    static bool IsDetachable(int category);

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goMain, goSelectBox;
    Handle<Widget> rectRight;
    Handle<Button> BtnCheck;
    Handle<Label> txCheckNum;
    std::vector<Tile> btnMains, btnSelects, btnOptions;
    std::array<ChoiceFrame, 3> choiceFrames;  // of 5, 12 and 24 slots
    std::vector<Handle<Object>> aryGoTitles;  // by category

    std::vector<Handle<Object>> aryGoLockItemMain, aryGoLockGalaMain, aryGoLockItemSelect;
    std::vector<Handle<Object>> aryGoLockGalaOptionT, aryGoLockGalaOption;  // in the frames of 5 and of 12
    Handle<Object> goLockGalaOptionBtn;
    std::vector<Handle<Object>> aryGoBatu;  // on the items that clash with the other top

    std::vector<ImageArray> aryImgItemThms, aryImgSizeThms, aryImgTypeThms, aryImgGalaThms;
    std::vector<ColorArray> aryColorThms;
    std::vector<std::string> arySprOff;  // by category, for wearing none
    std::string sprClear, sprRound;      // no print: among the choices, and on the print button

    Handle<UIEditSkaterData> uiEditSkaterData;
    bool IsChangeFace = false;  // a category that shows in the face picture has been opened

    void DeployStrData(std::string_view strData);
    std::string getReserveStrData() const;

    void ShowRoot();
    bool IsActive() const;
    // Closes the innermost picker. Answers whether the editor itself may close, which a tap beside it never asks for.
    bool Back(bool isOutTap);
    void End(bool isSave);

private:
    void onStart() override;
    void init();
    SkaterEdit& wearer() const;

    // ---- Categories and items: UIEditSkaterItems.cpp ----

    void OnClickMain(int category);
    void OnClickSelect(int button);
    void showCategories();
    void showSelectBox();
    void hideSelectBox();
    void showChosenItem();
    void showClashes();
    void moveCamera();
    int thumbnailSet(int category) const;
    int chosenButton(int category) const;

    // ---- Options: UIEditSkaterOptions.cpp ----

    void OnClickOption(int option);
    void OnClickOptionItem(int value);
    void showOptionButton();
    void showChoices();
    void hideOptionBox();
    void showChoice(const Tile& tile, int option, int set, int value) const;

    // ---- The model ----

    void wearBody(int from, bool forceFull);
    void wearItem();
    void wearOption();
    void wearColor(int option);
    void recordOnWearer();

    // ---- Locks and paying: UIEditSkaterCheck.cpp ----

    int* itemCell(int category, int button) const;
    int* printCell(int category, int print) const;
    int* wornItemCell(int category) const;
    int* wornPrintCell(int category) const;
    std::vector<int*> lockedCells() const;
    int cost() const;
    static bool isLocked(const int* cell) { return cell && *cell == 0; }
    void setLockMain();
    void check();
    void pay();

    int indCurrentMain = outfit::kNone;
    int indCurrentMainMF = outfit::kNone;  // its thumbnail set
    int indCurrentSelect = outfit::kNone;
    int indCurrentOption = outfit::kNone;
    int indCurrentOptionBox = outfit::kNone;  // its set
    int numOption = 1;
    int cntTapMain = 0;
};

}  // namespace velmora
