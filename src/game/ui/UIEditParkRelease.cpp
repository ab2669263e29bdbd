// UIEditPark: releasing the saved park to other players, with a picture that the player frames.
#include "engine/scene/Object.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/replay/CameraController.h"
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
    // TODO(ConnectDynamoDB): when DB::ListParkInfoPick is empty, fill it first with Connect::GetOtherUsers(false, {},
    // ...) behind a loading dialog, telling of a failure with UIDialog::PutDialogFailed.
    setThumCap();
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

// The board stays, so that the player may try again or cancel.
void UIEditPark::toCapture() {
    // TODO(ConnectStrage): upload the saved park with Connect::SaveParkJson behind a loading dialog. Once it is sent,
    // DB::SetLastRelease at once, hide the capture board, and 0.1 s later take the park's picture
    // (PictureController::TakePark), which writes the release item; 1 s after that, give the boards back as
    // toCaptureCancel does, with a loading dialog until the result's dialog replaces it.
    tell(Localized("Failed to data connection. Park information was not sent.",
                   "通信に失敗しました\nパーク情報を送れませんでした"));
}

}  // namespace velmora
