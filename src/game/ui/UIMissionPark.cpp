/*
 * Shows the mission list and the pop-up for a single mission, from which a ride is started. Every
 * mission after the first stays locked until the one before it is cleared, and list and pop-up
 * both get this from IsCleared(). Show() fills the pop-up and keeps the mission in idTemp_ and
 * info_, which the ride buttons use afterwards, so it has to come before them.
 */
#include "game/ui/UIMissionPark.h"

#include "engine/core/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/DBTrick.h"
#include "game/modes/MissionManager.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {
namespace {

using enum MissionManager::PhaseMission;

// The long missions, the fourth and fifth of each five, may also be ridden without the clock.
bool hasFreeRide(int idm) {
    // Bit n stands for mission n, counted from 0; the bits set are 3, 4, 8, 9, 13, 14, 18 and 19.
    // Mission 8 shifts down to a 1 and has a free ride, mission 7 to a 0.
    constexpr unsigned kFreeRides = 0xC6318;
    // A negative id is turned away before the shift, which would be undefined for it. Ids must
    // also stay below the width of the mask.
    return idm >= 0 && ((kFreeRides >> idm) & 1) != 0;
}

}  // namespace

bool IsCleared(int idm) {
    const DBMission& missions = *DB::instance().dbMis;
    const MissionInfo* info = missions.GetMissionInfo(idm);
    // An unknown id counts as not cleared, and its record is not looked up. A record equal to the
    // score is enough.
    return info && missions.Records.at(idm) >= info->MissionScore;
}

// The marker rings the first mission that is not cleared, and takes the shape of its button.
void UIMissionPark::ShowMissionParks(bool isshow) {
    goMission->SetActive(isshow);
    // Hidden first and shown again only if the loop below finds an uncleared mission, so it stays
    // away once all are cleared.
    rectRedMarker->Owner().SetActive(false);
    for (std::size_t idm = 0; idm < goCrowns.size(); ++idm) goCrowns[idm]->SetActive(IsCleared(static_cast<int>(idm)));
    for (std::size_t idm = 0; idm < goLocks.size(); ++idm)
        goLocks[idm]->SetActive(idm > 0 && !IsCleared(static_cast<int>(idm) - 1));

    for (int idm = 0; idm < std::ssize(btns); ++idm) {
        if (IsCleared(idm)) continue;
        rectRedMarker->Owner().SetParent(&btns[idm]->Owner(), /*keepWorldPose=*/false);
        rectRedMarker->Owner().SetActive(true);
        return;
    }
}

bool UIMissionPark::IsActive() const {
    return goMission->IsActive();
}

void UIPopMissionPark::onCreate() {
    for (Button* button : {btnGoMis.Get(), btnDblMis.Get()}) button->onClick.Add(this, &UIPopMissionPark::toMission);
    btnDblFree->onClick.Add(this, &UIPopMissionPark::toFree);
    btnClose->onClick.Add(this, &UIPopMissionPark::Close);
}

std::string UIPopMissionPark::PicturePath(int idm) {
    return "Texture/mission/mis_" + std::to_string(idm);
}

void UIPopMissionPark::Show(int idm) {
    const DBMission& missions = *DB::instance().dbMis;
    const MissionInfo* info = missions.GetMissionInfo(idm);
    // An unknown id leaves the pop-up as it was, with the previous mission still in info_ and
    // idTemp_.
    if (!info) return;
    info_ = *info;
    const int record = missions.Records.at(idm);

    imgThm->Show(PicturePath(idm));
    txStage->text = info_.StrStage;
    txMisScore->text = std::to_string(info_.MissionScore);
    txTime->text = std::to_string(info_.TimeRemit);
    txReward->text = std::to_string(info_.Reward);
    txRecord->text = std::to_string(record);
    goCrown->SetActive(record >= info_.MissionScore);

    // One of three parts is shown: the notice when locked, the pair of buttons when there is a
    // free ride, or the single button. Mission 8 shows the pair once mission 7 is cleared; mission
    // 7, once open, shows the single one.
    const bool isLocked = idm > 0 && !IsCleared(idm - 1);
    goNoPark->SetActive(isLocked);
    goDoubleBtn->SetActive(!isLocked && hasFreeRide(idm));
    btnGoMis->Owner().SetActive(!isLocked && !hasFreeRide(idm));

    idTemp_ = idm;
    goPop->SetActive(true);
}

bool UIPopMissionPark::IsPop() const {
    return goPop->IsActive();
}

void UIPopMissionPark::Close() {
    goPop->SetActive(false);
}

bool UIPopMissionPark::isOnline() const {
    if (Device::Current().networkReachable) return true;
    uiController->dialog->PutDialogOk("Internet connection failed.");
    return false;
}

void UIPopMissionPark::toMission() {
    if (!isOnline()) return;
    DB::instance().dbTrick->ResetTrickQuere();
    // Clears the FREE that an earlier free ride may have left, before the park is changed and the
    // mission started.
    uiController->missionManager->CurrentPhase = NONE;
    changePark(false);
}

void UIPopMissionPark::toFree() {
    if (!isOnline()) return;
    // The player is already in this mission's park, so the pop-up just closes and skating resumes
    // without another load.
    if (idTemp_ == DB::instance().CurrentMissionId) {
        Close();
        return uiController->OpenSkate();
    }
    uiController->missionManager->CurrentPhase = FREE;
    changePark(true);
}

void UIPopMissionPark::changePark(bool isFree) {
    DB& db = DB::instance();
    Close();
    // The mission id and its park data are in place before GoOtherPark() is called. StartMission()
    // follows for the timed ride only; a free ride ends with the change of park.
    db.CurrentMissionId = idTemp_;
    db.dbJib->JsonParkMission = db.MissionPark(idTemp_);
    uiController->GoOtherPark(3, false);
    if (!isFree) uiController->missionManager->StartMission(info_);
}

}  // namespace velmora
