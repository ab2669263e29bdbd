// The park browser: the newest parks that players released, the featured parks, and the way to the amusement park;
// and the pop-up of one park's owner, from which the player goes to visit it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class Picture;
class SkaterEdit;
class UIController;
class Widget;

class UIOtherPark : public Component {
public:
    static constexpr int kNewRows = 48;
    static constexpr int kPickRows = 24;

    // What the row template makes: a button with the park's picture and its owner's name.
    struct ParkRow {
        Handle<Button> button;
        Handle<Picture> picture;
        Handle<Label> name;
    };

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goOther;
    Handle<Button> btnTabNew, btnTabPick, btnTabToll;
    Handle<Label> txTabNew, txTabPick, txTabToll;
    Handle<Object> goNew, goPick, goToll;
    Handle<Widget> goContentNew, goContentPick;
    Handle<Button> btnAmuse;
    std::function<ParkRow(Widget& content)> pfbThm;

    // The rows' pictures, in row order; empty until the page is first loaded.
    std::vector<Handle<Picture>> imgThms, imgThmsPick;

    // Showing always begins on the featured page.
    void ShowOtherParks(bool isshow);
    bool IsActive() const;
    bool IsLoadedPickList() const { return !imgThmsPick.empty(); }
    bool IsLoadedNewList() const { return !imgThms.empty(); }
    // 2 on the featured page, 1 on the new page, else 0.
    int IsTab() const;

    void toTabNew();
    void toTabPick();
    void toTabToll();
    void pushBtnAmuse();

private:
    void onCreate() override;
    void showPage(Object& page);
    void makeList(Widget& goList, std::vector<Handle<Picture>>& listImg, std::vector<ParkRow>& rows, int num);
    // Names the rows that have a park, and hides the rest.
    void fillRows(std::vector<ParkRow>& rows, bool isNew);
    void tapRow(bool isNew, int i);

    std::vector<ParkRow> rowsNew_, rowsPick_;
};

class UIPopGoPark : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Object> goPop;
    Handle<Label> txName;
    Handle<Widget> rectTxPark;  // after the name, for a released park
    Handle<Picture> imgPark;
    Handle<SkaterEdit> skaterEdit;  // a figure of the owner as they last dressed
    Handle<Button> btnGoPark, btnClose;
    Handle<Object> goNotOpen;  // the owner has released no park
    Handle<Object> goBlack;

    // The owner last shown. A visited park's bot rides in this outfit, with these tricks.
    std::string currentUserName, CurrentStrWear, CurrentStrTrick;
    // Closes the list that the pop-up was opened from.
    Action ActChangePark;

    // `sprite` is the row's picture, or none, in which case the owner's is fetched.
    void ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                   const std::string& trick, TexturePtr sprite);
    bool IsPop() const;
    void ToPopClose();
    void setPose();

private:
    void onCreate() override;
    void toChangePark();
    void goOwnPark();
};

}  // namespace velmora
