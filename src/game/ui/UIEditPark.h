// The park edit screen: the boards and buttons round the park editor while the player designs the own park. It adds,
// copies, removes and textures jibs, sells the kinds that are limited, saves the park, and begins its release.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class CameraController;
class Label;
class ParkEditor;
class Plate;
class Thumbnail;
class UIController;
class UIParkJibAddThm;
class Widget;

class UIEditPark : public Component {
public:
    static constexpr int kAddSlots = 74;  // the kinds that have a model: slots 45-55 and 58 hold the sections
    enum TexTab { kTabGround, kTabBank, kTabEdge, kTabRail, kTabContainer, kTabCount };

    // ---- Set by the scene ----

    Handle<CameraController> cameraController;
    Handle<UIController> uiController;
    Handle<ParkEditor> parkEditor;
    Handle<Object> goOutline;  // the frame round the screen while a jib is selected
    Handle<Object> RightBoard, onNoSelectBoard, onSelectBoard;
    Handle<Object> AddBoard, TextureBoard, texBankBoard, texRailBoard, texCtnBoard, UndoRedoBoard, captureBoard;
    Handle<Widget> rectBlackL, rectBlackR;  // bars that narrow the capture to the picture's shape
    Handle<Widget> rectRight, rectAdd, rectUndo, rectRedo;
    Handle<Button> btnAdd, btnMove, btnRot, btnScale, btnRelease, btnReserve, btnTexAll, btnTexEach, btnRemove, btnCopy;
    Handle<Button> btnUndo, btnRedo, btnEnd, btnCapture, btnCaptureCancel;
    std::vector<Handle<Button>> btnsThmObject;  // by slot
    std::vector<Handle<Button>> btnsTabTex;     // by tab
    std::vector<Handle<Plate>> imgsTabTex;
    std::vector<Handle<Button>> btnsThmTex;  // by material id; on the ground tab by floor
    std::vector<Handle<Thumbnail>> imgsThmTex;
    Handle<Label> txXHeaderNum;
    Handle<Object> addPop, goAddPopXThm;
    Handle<Thumbnail> imgAddPopThm;
    Handle<Label> txAddPop, txAddPopXNum;
    Handle<Button> btnAddPopYes, btnAddPopNo;

    // ---- State ----

    std::vector<Handle<UIParkJibAddThm>> thmsAddObject;  // by slot
    int nowTabTex = kTabGround;
    int idAdd = 0;
    bool isChangeTex = false;

    // The kind that a slot of the add board offers: the single jibs by their own number, then the sections.
    static int KindOfSlot(int slot);
    // What a slot's picture is named; the kind is in characters 4-6.
    static std::string PictureOfKind(int idp);
    static std::string PictureOfMaterial(int tab, int id);

    // ---- Opening and closing (UIEditPark.cpp) ----

    void Init();
    void StartDesign();
    bool IsActive() const;
    void BackAction();

    // ---- From the park editor ----

    void Select();
    void SelectEndUI();
    void TapGround();
    void EndTex();
    bool OnCapture() const;
    void UpdateAddBoardInfo(int idp);

private:
    void onStart() override;

    // UIEditPark.cpp
    void showButtons(bool isshow);
    void showSaveOrRelease();
    bool hasUnsavedWork() const;
    void showUnRedo();
    void toUnRedo(bool isUndo);
    void toEnd();
    void toCopy();
    void toReserve();
    void tell(const std::string& message);
    void tellMaximum();

    // UIEditParkAdd.cpp
    void toAdd();
    void addJibSelect(int k);
    void toAddPopYes();
    void exeAddJib();

    // UIEditParkTextures.cpp
    void toTexAll();
    void toTexEach();
    void toTex();
    void toChangeTexTab(int ti);
    void toChangeTex(int j);

    // UIEditParkRelease.cpp
    void toRelease();
    void setThumCap();
    void toCapture();
    void toCaptureCancel();
    void capturePark();
    void endCap();

    // From the capture until the release has gone out: the editor is not left meanwhile, or what the release does
    // when it ends would bring the editor's boards back over whatever screen came next.
    bool isReleasing_ = false;
};

}  // namespace velmora
