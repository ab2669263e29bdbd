// UIEditPark: the add board, and buying a kind that has run out.
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/Language.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditPark.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIParkJibAddThm.h"

namespace velmora {

void UIEditPark::toAdd() {
    if (parkEditor->jibList->GetJibsCount() >= ParkEditor::NumJibMax) return tellMaximum();
    // The same button opens and closes the board, so all that follows depends on the state before
    // the press.
    const bool isOpening = !AddBoard->IsActive();
    cameraController->SetSlider(!isOpening);
    txXHeaderNum->text = std::to_string(DB::instance().GetTotalX());
    showButtons(!isOpening);
    // showButtons has just hidden this one along with the rest when opening, and it is needed to
    // close the board.
    btnAdd->Owner().SetActive(true);
    AddBoard->SetActive(isOpening);
    addPop->SetActive(false);
}

void UIEditPark::addJibSelect(int k) {
    // The slot's picture is named after its kind.
    const std::string picture = thmsAddObject.at(k)->imgThm->Path();
    // The path must end in three digits: "Thumbnail/jib/007" gives 7, and "Thumbnail/jib/511"
    // gives 511.
    const int kind = std::stoi(picture.substr(picture.size() - 3));
    if (!parkEditor->HasRoomFor(kind)) return tellMaximum();
    imgAddPopThm->Show(picture);
    idAdd = kind;

    const JibStockInfo& row = *DB::instance().dbJib->GetStockInfo(idAdd);
    const bool isUnlimited = row.Stock >= JibStockInfo::kUnlimited;
    const bool isFree = row.Remain > 0 || isUnlimited;
    // toAddPopYes reads the price back from this label, even when it is hidden, so it must hold a
    // plain number. With Remain 2 it says 0; with Remain 0 and Cost 30, in a limited kind, it says
    // 30.
    txAddPopXNum->text = std::to_string(isFree ? 0 : row.Cost);
    const bool showsPrice = !isUnlimited && row.Remain <= 0;
    goAddPopXThm->SetActive(showsPrice);
    txAddPopXNum->Owner().SetActive(showsPrice);
    addPop->SetActive(true);
}

void UIEditPark::toAddPopYes() {
    DB& db = DB::instance();
    const int cost = std::stoi(txAddPopXNum->text);
    if (db.GetTotalX() < cost) return tell(Localized("Sorry, your X are not enough.", "Xが足りません"));
    if (cost <= 0) return exeAddJib();

    UIDialog& dialog = *uiController->dialog;
    dialog.PutDialogLoading();
    // The jib is placed only once the purchase is stored. BuyJib comes before exeAddJib, so that
    // the slot's number is redrawn from the stock after the purchase. On failure the wait turns
    // into the failure message, and nothing is added.
    db.UnlockJibSave(
        idAdd, cost,
        [this, &dialog] {
            dialog.RemoveDialog();
            uiController->uiHeader->ResetHeaderInfo();
            DB::instance().dbJib->BuyJib(idAdd);
            exeAddJib();
        },
        [&dialog] { dialog.PutDialogFailed(); });
}

void UIEditPark::exeAddJib() {
    parkEditor->AppearJib(idAdd, true);
    addPop->SetActive(false);
    AddBoard->SetActive(false);
    showButtons(true);
    btnAdd->Owner().SetActive(true);
    cameraController->SetSlider(true);
    // Last, after AppearJib, so that the slot shows the stock as it is once the jib has been
    // placed.
    UpdateAddBoardInfo(idAdd);
}

}  // namespace velmora
