/*
 * Fills two lists of rows from the park lists held by DB and turns a tap on a row into a visit. A
 * page first makes its rows, then hands their pictures to the request, and names the rows once the
 * request succeeds. A tapped row passes its park's fields to the pop-up, whose go button either
 * resumes skating, leads home or downloads the other park. The game mode, the current owner and
 * the park lists live in DB, which both components read and write. Request callbacks go through
 * WhileAlive, since an answer can come long after the tap.
 */
#include "game/ui/UIOtherPark.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIVisitor.h"

namespace velmora {
namespace {

using enum DB::GameMode;

// The featured list is built in, and so is loaded once a scene; the new one is read again after this long.
void setTabLabel(Label& label, bool isShown) {
    // Opacity alone marks the tab: full for the page shown, half for the others.
    label.color.a = isShown ? 1.f : 0.5f;
}

}  // namespace

// ---- The browser ----

void UIOtherPark::onCreate() {
    btnTabNew->onClick.Add(this, &UIOtherPark::toTabNew);
    btnTabPick->onClick.Add(this, &UIOtherPark::toTabPick);
    btnTabToll->onClick.Add(this, &UIOtherPark::toTabToll);
    btnAmuse->onClick.Add(this, &UIOtherPark::pushBtnAmuse);
}

// Hiding leaves the rows and their pictures in place, so a later opening finds them again.
void UIOtherPark::ShowOtherParks(bool isshow) {
    goOther->SetActive(isshow);
    if (isshow) toTabPick();
}

bool UIOtherPark::IsActive() const {
    return goOther->IsActive();
}

// A browser with no page active also answers 0, so 0 alone does not prove that the toll page is
// up.
int UIOtherPark::IsTab() const {
    if (goPick->IsActive()) return 2;
    return goNew->IsActive() ? 1 : 0;
}

// Pages are compared by address, so `page` has to be one of these three objects; another one would
// leave all three off. The labels read the pages' state back and therefore come after the loop.
void UIOtherPark::showPage(Object& page) {
    for (Object* each : {goNew.Get(), goPick.Get(), goToll.Get()}) each->SetActive(each == &page);
    setTabLabel(*txTabNew, goNew->IsActive());
    setTabLabel(*txTabPick, goPick->IsActive());
    setTabLabel(*txTabToll, goToll->IsActive());
}

void UIOtherPark::toTabNew() {
    showPage(*goNew);
    DB& db = DB::instance();
    // The rows exist from the first attempt on, whether or not it succeeded. From then on DB's
    // update check alone decides whether the list is loaded again, and both callbacks below report
    // their outcome to it.
    if (IsLoadedNewList() && !db.IsTimeUpdateParkList()) return;

    UIDialog& dialog = *uiController->dialog;
    dialog.PutDialogLoading();
    // The request is given imgThms, so the rows must be made before it starts.
    makeList(*goContentNew, imgThms, rowsNew_, kNewRows);
    db.connect->GetOtherUsers(true, imgThms, WhileAlive([this, &dialog] {
                                  dialog.RemoveDialogLoading();
                                  DB::instance().SetTimeUpdateParkList(true);
                                  fillRows(rowsNew_, true);
                              }),
                              WhileAlive([&dialog] {
                                  dialog.RemoveDialogLoading();
                                  dialog.PutDialogFailed();
                                  DB::instance().SetTimeUpdateParkList(false);
                              }));
}

void UIOtherPark::toTabPick() {
    showPage(*goPick);
    // Rows made by an earlier visit end the call here, so coming back to this page shows them
    // without another request.
    if (IsLoadedPickList()) return;

    UIDialog& dialog = *uiController->dialog;
    makeList(*goContentPick, imgThmsPick, rowsPick_, kPickRows);
    DB::instance().connect->GetOtherUsers(false, imgThmsPick, WhileAlive([this, &dialog] {
                                              dialog.RemoveDialogLoading();
                                              fillRows(rowsPick_, false);
                                          }),
                                          WhileAlive([&dialog] { dialog.PutDialogFailed(); }));
}

void UIOtherPark::toTabToll() {
    // Does nothing unless one of the two list pages is showing, so a tap while the toll page is up
    // changes nothing.
    if (!goPick->IsActive() && !goNew->IsActive()) return;
    showPage(*goToll);
}

// The amusement park is a scene of its own, with nobody else in it: any room is left behind.
void UIOtherPark::pushBtnAmuse() {
    rooms::RoomClient& rooms = GameRooms();
    // A client can be outside a room and still be busy; the second test makes sure that one is
    // disconnected too.
    if (rooms.IsInRoom() || !rooms.IsIdle()) rooms.Disconnect();
    goOther->SetActive(false);
    uiController->ResetAd();
    DB& db = DB::instance();
    // The owner and the mode are kept in DB, outside the scene, and have to be set before
    // Scene::Load.
    db.CurrentParkOwnerName = db.UserID;
    db.connect->ClearVisitCache();
    uiController->RemoveSkaters();
    db.gameMode = TOLL;
    Scene::Load("AmusementPark");
}

// Destroys the old rows' objects before dropping their handles, then makes `num` new ones. The
// list is filled again in place, so `rows` and `listImg` stay in step: entry i of both belongs to
// row i.
void UIOtherPark::makeList(Widget& goList, std::vector<Handle<Picture>>& listImg, std::vector<ParkRow>& rows, int num) {
    for (const ParkRow& row : rows) {
        if (row.button) row.button->Owner().Destroy();
    }
    rows.clear();
    listImg.clear();
    // The page is recognised by the address of its content widget, so `goList` must be the very
    // widget that the handle refers to.
    const bool isNew = &goList == goContentNew.Get();
    for (int i = 0; i < num; ++i) {
        ParkRow row = pfbThm(goList);
        // The tap captures the row's index and not a park, because the parks are not known until
        // the request succeeds. tapRow looks the park up at the time of the tap.
        row.button->onClick.Add(this, [this, isNew, i] { tapRow(isNew, i); });
        listImg.push_back(row.picture);
        rows.push_back(std::move(row));
    }
}

void UIOtherPark::fillRows(std::vector<ParkRow>& rows, bool isNew) {
    const DB& db = DB::instance();
    const std::size_t count = isNew ? db.ListParkInfoNew.size() : db.ListParkInfoPick.size();
    // With 48 rows and 30 parks, rows 0 to 29 are named and shown and rows 30 to 47 hidden. With
    // 60 parks, the last 12 get no row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].button) continue;
        rows[i].button->Owner().SetActive(i < count);
        if (i < count)
            rows[i].name->text =
                isNew ? db.ListParkInfoNew[i].OwnerDisplayName : db.ListParkInfoPick[i].OwnerDisplayName;
    }
}

// A row beyond the parks that came does nothing.
void UIOtherPark::tapRow(bool isNew, int i) {
    const DB& db = DB::instance();
    const std::vector<ParkRow>& rows = isNew ? rowsNew_ : rowsPick_;
    const std::size_t at = static_cast<std::size_t>(i);
    // The row's picture may still be without a texture. The sprite is then null, and ShowPopup
    // asks for the picture by the owner's name.
    const TexturePtr sprite = at < rows.size() && rows[at].picture ? rows[at].picture->texture : nullptr;
    UIPopGoPark& pop = *uiController->uiPopGoPark;
    // The pop-up holds a single action, so whoever opens it sets its own. It runs when the player
    // really leaves for a park, not when the pop-up is merely closed.
    pop.ActChangePark = [this] { goOther->SetActive(false); };
    if (isNew && at < db.ListParkInfoNew.size()) {
        const DDBParkNew& park = db.ListParkInfoNew[at];
        pop.ShowPopup(true, park.OwnerName, park.OwnerDisplayName, park.OwnerWear, park.OwnerTrick, sprite);
    } else if (!isNew && at < db.ListParkInfoPick.size()) {
        const DDBParkPick& park = db.ListParkInfoPick[at];
        pop.ShowPopup(true, park.OwnerName, park.OwnerDisplayName, park.OwnerWear, park.OwnerTrick, sprite);
    }
}

// ---- The pop-up ----

void UIPopGoPark::onCreate() {
    btnGoPark->onClick.Add(this, &UIPopGoPark::toChangePark);
    btnClose->onClick.Add(this, &UIPopGoPark::ToPopClose);
    skaterEdit->SetSkater();
}

void UIPopGoPark::ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                            const std::string& trick, TexturePtr sprite) {
    float poseDelay = 0.05f;
    // The name alone decides whether anything is refreshed. For the owner already shown, the other
    // arguments are ignored, and the picture is not fetched a second time.
    if (uname != currentUserName) {
        // Cleared first, so that the last owner's park is not seen under the new name while a
        // fetch runs.
        imgPark->texture = nullptr;
        currentUserName = uname;
        txName->text = dname;
        CurrentStrWear = wear;
        CurrentStrTrick = trick;
        skaterEdit->SetAllTexStr(wear, false);
        if (isOpen && sprite) {
            imgPark->texture = std::move(sprite);
        } else if (isOpen) {
            DB::instance().connect->GetParkImage(imgPark, uname);
        }
        // An owner without a released park gets the notice in place of the go button, and no
        // picture is fetched.
        rectTxPark->Owner().SetActive(isOpen);
        btnGoPark->Owner().SetActive(isOpen);
        goNotOpen->SetActive(!isOpen);
        poseDelay = 0.02f;
    }
    // The visitor list dims the menu itself.
    goBlack->SetActive(!uiController->uiVisitor->IsActive());
    goPop->SetActive(true);
    // The pose is set by a delayed call, after the pop-up has been activated: 0.02 for a new
    // owner, 0.05 for the one shown before.
    CallLater("setPose", poseDelay, &UIPopGoPark::setPose);
}

void UIPopGoPark::setPose() {
    skaterEdit->SetPose();
}

bool UIPopGoPark::IsPop() const {
    return goPop->IsActive();
}

void UIPopGoPark::ToPopClose() {
    goPop->SetActive(false);
}

void UIPopGoPark::toChangePark() {
    DB& db = DB::instance();
    UIController& controller = *uiController;
    UIDialog& dialog = *controller.dialog;
    // The browser is still open under the pop-up: its page tells where the owner's file is kept.
    const bool isPick = controller.uiOtherPark->IsActive() && controller.uiOtherPark->IsTab() == 2;
    ToPopClose();
    if (controller.uiVisitor->IsActive()) controller.uiVisitor->Close();

    const bool isInRoom = IsInRoom();
    // The player is already in this park, and being in a room or not agrees with IsAllowMO, so
    // skating resumes with no loading. With IsAllowMO at 1 but no room, the same owner still takes
    // the longer way below.
    if (currentUserName == db.CurrentParkOwnerName &&
        ((db.IsAllowMO == 1 && isInRoom) || (db.IsAllowMO == -1 && !isInRoom))) {
        if (ActChangePark) ActChangePark();
        return controller.OpenSkate();
    }

    dialog.PutDialogLoading();
    // The loading dialog is up by now; goOwnPark takes it down on each of its paths.
    if (currentUserName == db.UserID) return goOwnPark();

    if (db.gameMode != MYPARK) controller.ShowInterstitial();
    // Copied, because the pop-up may show somebody else before the download ends.
    const std::string owner = currentUserName;
    // From the featured page, owner "u1" is read from "pjp_u1.json"; from the new page or the
    // visitor list, from "pj_u1.json".
    db.connect->GetParkJson((isPick ? "pjp_" : "pj_") + owner + ".json", WhileAlive([this, owner, &dialog] {
                                DB& db = DB::instance();
                                // The current owner changes only once the file has come, so a
                                // failed download leaves DB pointing at the park the player is in.
                                db.CurrentParkOwnerName = owner;
                                db.connect->ClearVisitCache();
                                db.connect->Visit(1);
                                dialog.RemoveDialogLoading();
                                if (ActChangePark) ActChangePark();
                                uiController->GoOtherPark(1, false);
                            }),
                            WhileAlive([&dialog] {
                                dialog.RemoveDialogLoading();
                                dialog.PutDialogFailed();
                            }));
}

void UIPopGoPark::goOwnPark() {
    DB& db = DB::instance();
    UIController& controller = *uiController;
    UIDialog& dialog = *controller.dialog;
    // Leaving another player's park for one's own needs a yes first; until then neither DB nor the
    // open list is changed.
    if (db.gameMode == OTHERPARK) {
        dialog.RemoveDialogLoading();
        dialog.ActYes = WhileAlive([this] {
            DB& db = DB::instance();
            uiController->ShowInterstitial();
            db.CurrentParkOwnerName = db.UserID;
            db.connect->ClearVisitCache();
            if (ActChangePark) ActChangePark();
            uiController->GoOtherPark(0, true);
        });
        return dialog.PutDialogYesNo(
            Localized("This is MyPark.\nWould you like to go back to MyPark？", "自分のパークです\n帰りますか？"));
    }
    dialog.RemoveDialogLoading();
    if (db.gameMode != MYPARK) return;
    db.CurrentParkOwnerName = db.UserID;
    if (ActChangePark) ActChangePark();
    // With IsAllowMO at 1 the own park is entered anew through GoOtherPark; otherwise the player
    // is already in it and just skates on.
    if (db.IsAllowMO == 1) return controller.GoOtherPark(0, true);
    controller.OpenSkate();
}

}  // namespace velmora
