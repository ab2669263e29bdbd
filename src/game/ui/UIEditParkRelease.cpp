// UIEditPark: releasing the saved park to other players, with a picture that the player frames.
#include "engine/scene/Object.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/online/Connect.h"
#include "game/replay/CameraController.h"
#include "game/ui/PictureController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditPark.h"

namespace velmora {

// A park is worth showing once it has been worked on, and a player may show one a day.
void UIEditPark::toRelease() {
    constexpr int kLeastParkWork = 6;  // edits; a generated park counts five
    DB& db = DB::instance();
    if (db.GetParkMove() < kLeastParkWork)
        return tell(Localized("Let's customize and release the park", "パークを改造して公開しましょう"));
    if (!db.IsParkReleaseDate())
        return tell(
            Localized("Release is up to once per day. Please wait until one day has passed since the last release.",
                      "パークの公開は1日に1回までです。前回の公開から1日経つまでお待ち下さい"));
    // The featured parks tell whether the owner's release is a featured one.
    if (!db.ListParkInfoPick.empty()) return setThumCap();
    UIDialog& dialog = *uiController->dialog;
    dialog.PutDialogLoading();
    db.connect->GetOtherUsers(false, {}, WhileAlive([this, &dialog] {
                                  dialog.RemoveDialogLoading();
                                  setThumCap();
                              }),
                              WhileAlive([&dialog] {
                                  dialog.RemoveDialogLoading();
                                  dialog.PutDialogFailed();
                              }));
}

void UIEditPark::setThumCap() {
    for (Object* board : {RightBoard.Get(), goOutline.Get(), UndoRedoBoard.Get(), AddBoard.Get()})
        board->SetActive(false);
    cameraController->SetSlider(false);
    UIDialog& dialog = *uiController->dialog;
    dialog.ActOk = [this] { captureBoard->SetActive(true); };
    dialog.PutDialogOk(Localized("Please take capture for a thumbnail. It will be published automatically afterwards",
                                 "サムネイルを撮影します\nその後自動で公開されます"));
}

void UIEditPark::toCaptureCancel() {
    captureBoard->SetActive(false);
    RightBoard->SetActive(true);
    UndoRedoBoard->SetActive(true);
    cameraController->SetSlider(true);
}

// The board stays after a failure, so that the player may try again or cancel. The release time is stored once the
// park file is up, whatever then becomes of the picture and the release item.
void UIEditPark::toCapture() {
    UIDialog& dialog = *uiController->dialog;
    dialog.PutDialogLoading();
    isReleasing_ = true;
    DB::instance().connect->SaveParkJson(WhileAlive([this, &dialog] {
                                             DB::instance().SetLastRelease();
                                             dialog.RemoveDialog();
                                             captureBoard->SetActive(false);
                                             CallLater("capturePark", 0.1f, &UIEditPark::capturePark);
                                         }),
                                         WhileAlive([this] {
                                             isReleasing_ = false;
                                             tell(Localized("Failed to data connection. Park information was not sent.",
                                                            "通信に失敗しました\nパーク情報を送れませんでした"));
                                         }));
}

// The picture goes up first, and the release item follows it whether the picture made it or not.
void UIEditPark::capturePark() {
    uiController->pictureController->TakePark([](const std::string& jpeg) {
        Connect& connect = *DB::instance().connect;
        connect.SaveThumbnail("p_", jpeg, connect.WhileAlive([&connect] { connect.SendParkInfo(); }));
    });
    CallLater("endCap", 1, &UIEditPark::endCap);
}

void UIEditPark::endCap() {
    isReleasing_ = false;
    RightBoard->SetActive(true);
    UndoRedoBoard->SetActive(true);
    cameraController->SetSlider(true);
    captureBoard->SetActive(false);
    UIDialog& dialog = *uiController->dialog;
    if (!dialog.IsDialogActive()) dialog.PutDialogLoading();
}

}  // namespace velmora
