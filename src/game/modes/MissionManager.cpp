/*
 * Drives one mission attempt as a chain of phases. StartMission sets COUNT, and onFrame leads on
 * through ONTIME and FINISH to RECORD by the time since startSec_, which is set anew wherever a
 * new clock begins. From RECORD on the buttons lead, each through a handler that an earlier step
 * installed, by way of ACHIEVE and END back to NONE. A better record is saved as soon as it is
 * shown, but the EX is granted only when the player takes it.
 */
#include "game/modes/MissionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UISkate.h"
#include "game/ui/UITrickRows.h"

namespace velmora {
namespace {

using enum MissionManager::PhaseMission;

constexpr Color kCountColor{0, 0, 0, 1};
constexpr Color kLastSecondsColor{1, 0, 0, 1};

// The two missions after which a new player who scored poorly is shown the way to the trick list, with the most that
// the queue may be worth for it.
struct Induction {
    int mission;
    int queueBelow;
};
constexpr Induction kInductions[] = {{5, 500}, {6, 800}};

}  // namespace

bool MissionManager::IsWait() const {
    return CurrentPhase == NONE || CurrentPhase == FREE;
}

void MissionManager::StartMission(const MissionInfo& mi) {
    DB& db = DB::instance();
    info_ = mi;
    // Kept from before the attempt, since showRecord compares against it to tell a better record
    // and a first clear. A record of 0 counts as not yet tried.
    preRecord_ = db.dbMis->Records.at(mi.ID);
    isFirstTry_ = preRecord_ == 0;
    missionSec_ = static_cast<float>(mi.TimeRemit);

    hidePanels();
    txCountDown->text = "3";
    txCountDown->color = kCountColor;
    txCountDown->Owner().SetActive(true);
    startSec_ = Time::Now();
    CurrentPhase = COUNT;

    UIController& ui = *uiController;
    ui.ShowSkateUI(false);
    // Handlers left from an earlier attempt would otherwise still act; toAchieve and showRecord
    // install them again.
    for (Button* button : {btnNext.Get(), btnAchieve.Get(), btnEnd.Get()}) button->onClick.Clear();
    ui.ReWaitBanner();
    ui.skater->skeui->EndRunCoffin();

    // A short attempt waits longer for its advertisement.
    constexpr float kLongLimit = 50;
    // An attempt of 30 seconds asks for 100 - 30 = 70, and one of 50 seconds or more for 50.
    // Mission 0 asks for none until it has a record.
    if (mi.ID != 0 || !isFirstTry_)
        ui.RequestInterstitial(missionSec_ <= kLongLimit ? 100 - missionSec_ : kLongLimit, false);
}

// A fall before the clock starts costs nothing: the skater is simply back at the start.
void MissionManager::EndMission() {
    if (CurrentPhase == COUNT) return uiController->skater->ToEntry();
    // Moves the start back by the whole time limit, so that onTime finds the time used up on the
    // next frame and ends the attempt through finish like any other.
    startSec_ = Time::Now() - missionSec_;
}

void MissionManager::Leave() {
    SkaterScore& score = *uiController->skater->score;
    // The returned score is dropped, so an attempt left before its result is shown sets no record.
    if (score.OnRecordMission) score.FinishRecord();
    hidePanels();
    CurrentPhase = NONE;
}

void MissionManager::hidePanels() {
    for (Object* panel : {goTimer.Get(), &txCountDown->Owner(), goFinish.Get(), goExTrick.Get(), goToTrick.Get()})
        panel->SetActive(false);
}

void MissionManager::onFrame() {
    if (CurrentPhase != COUNT && CurrentPhase != ONTIME && CurrentPhase != FINISH) return;
    const float elapsed = Time::Now() - startSec_;
    if (CurrentPhase == COUNT) return countDown(elapsed);
    if (CurrentPhase == ONTIME) return onTime(elapsed);
    if (elapsed > kFinishCaption) showRecord();
}

void MissionManager::countDown(float elapsed) {
    if (elapsed < kCountDown) {
        // At 0.4 s this gives 3 - 0 = 3, and at 2.7 s it gives 3 - 2 = 1.
        txCountDown->text = std::to_string(static_cast<int>(kCountDown - std::floor(elapsed)));
        return;
    }
    // Entered on every frame of the fourth second, so whatever is called here must bear being
    // repeated. Score recording begins now, before the mission clock does.
    if (elapsed < kCountDown + 1) {
        UIController& ui = *uiController;
        txCountDown->text = "START";
        txLastSec->text = std::to_string(info_.TimeRemit);
        goTimer->SetActive(true);
        ui.ShowSkateUI(true);
        ui.skater->skeui->ShowReturnBtns(false);
        ui.BtnMenu->Owner().SetActive(false);
        ui.skater->score->StartRecord();
        return;
    }

    txCountDown->text.clear();
    txCountDown->color = kLastSecondsColor;
    txCountDown->Owner().SetActive(false);
    CurrentPhase = ONTIME;
    // The clock starts afresh, so the count-down takes nothing from the time limit.
    startSec_ = Time::Now();
}

void MissionManager::onTime(float elapsed) {
    constexpr float kLastSeconds = 3;
    const float lastSec = missionSec_ - elapsed;
    // Rounded up, so 2.1 s left reads "3" and the last second reads "1". A negative rest is not
    // written.
    if (lastSec >= 0) txLastSec->text = std::to_string(static_cast<int>(std::ceil(lastSec)));
    if (lastSec < kLastSeconds) {
        txCountDown->text = txLastSec->text;
        txCountDown->Owner().SetActive(true);
    }
    if (lastSec < 0) finish();
}

void MissionManager::finish() {
    UIController& ui = *uiController;
    txCountDown->Owner().SetActive(false);
    goTimer->SetActive(false);
    CurrentPhase = FINISH;
    // From here startSec_ times the "finish" caption; onFrame calls showRecord once kFinishCaption
    // has passed.
    startSec_ = Time::Now();
    goFinish->SetActive(true);
    goTxFinish->SetActive(true);
    goTxSuccess->SetActive(false);
    goTxFailed->SetActive(false);
    ui.ShowSkateUI(false);
    ui.skater->skeui->ShowReturnBtns(true);
    ui.BtnMenu->Owner().SetActive(true);
}

void MissionManager::showRecord() {
    DB& db = DB::instance();
    Skater& skater = *uiController->skater;
    CurrentPhase = RECORD;
    skater.skst->ToState(SkaterState::State::IDLE);
    skater.sound->stop();
    skater.Rigi->SetVelocity(kZero);
    goTxFinish->SetActive(false);

    // Recording is closed only here, not in finish, so it stays open while the caption is up.
    record_ = skater.score->FinishRecord();
    isFirstClear_ = false;
    if (record_ > preRecord_) {
        // A first clear crosses the target: with a target of 500, going from 300 to 520 is one,
        // while going from 520 to 600 is only a better record.
        isFirstClear_ = preRecord_ < info_.MissionScore && info_.MissionScore <= record_;
        db.dbMis->SaveRecord(info_.ID, record_);
    }

    const bool cleared = record_ >= info_.MissionScore;
    txRecord->text = std::to_string(record_);
    txMisScore->text = "/ " + std::to_string(info_.MissionScore);
    txRecord->Owner().SetActive(true);
    txMisScore->Owner().SetActive(true);
    goTxSuccess->SetActive(cleared);
    goTxFailed->SetActive(!cleared);
    btnNext->Owner().SetActive(true);
    btnNext->onClick.Set(this, [this] { toAchieve(); });
}

// A clear earns the base EX, a miss half of it, and the first clear the reward on top.
void MissionManager::toAchieve() {
    CurrentPhase = ACHIEVE;
    goFinish->SetActive(false);
    txRecord->Owner().SetActive(false);
    txMisScore->Owner().SetActive(false);
    // Shown again inside the hidden panel, because showRecord had switched it off.
    goTxFinish->SetActive(true);

    goExTrick->SetActive(true);
    // Whole numbers: a base of 25 pays 12 for a miss and 25 for a clear, and a first clear with a
    // reward of 100 pays 125.
    reward_ = record_ < info_.MissionScore ? info_.BaseAchieveEx / 2 : info_.BaseAchieveEx;
    if (isFirstClear_) reward_ += info_.Reward;
    txAchieve->text = std::to_string(reward_) + " EX";
    txHaveEx->text = std::to_string(DB::instance().CurrentEx);
    fillTricks();
    btnNext->Owner().SetActive(false);
    btnAchieve->Owner().SetActive(true);
    btnAchieve->onClick.Set(this, [this] { takeReward(); });
    btnEnd->onClick.Set(this, [this] { toEnd(); });
}

void MissionManager::fillTricks() {
    const DBTrick& tricks = *DB::instance().dbTrick;
    // Stops at the shorter of the two lists, so spare rows keep what they showed.
    for (std::size_t k = 0; k < tableTricks.size() && k < tricks.queueTrickA.size(); ++k) {
        const TrickInfo& trick = *tricks.queueTrickA[k];
        tableTricks[k]->SetInfo(trick, tricks.GetLv(trick.ID, false), false);
    }
}

void MissionManager::takeReward() {
    DB& db = DB::instance();
    UIController& ui = *uiController;
    CurrentPhase = END;
    // Both grants come before the labels and rows are filled again, since those read the new
    // totals from the database object.
    db.AddExNum(reward_);
    db.dbTrick->AddExp(reward_);
    txHaveEx->text = std::to_string(db.CurrentEx);
    ui.uiMainMenu->SetExOnBtn();
    ui.uiEx->SetExNum(false);
    fillTricks();
    btnAchieve->Owner().SetActive(false);
    btnEnd->Owner().SetActive(true);
}

void MissionManager::toEnd() {
    // Cleared first, so that a second press cannot run the ending twice.
    btnEnd->onClick.Clear();
    DB& db = DB::instance();
    const DBTrick& tricks = *db.dbTrick;
    const auto* induction = std::ranges::find(kInductions, db.CurrentMissionId, &Induction::mission);
    // The test against the end must stay ahead of the last one, which dereferences the match.
    // After a missed mission 5, a queue worth 499 can bring up the prompt, but one worth 500
    // cannot.
    const bool isInduced = record_ < info_.MissionScore && induction != std::end(kInductions) &&
                           tricks.IsUnknowTrick() && !db.IsInducedMission &&
                           tricks.GetTotalScoreQueue() < induction->queueBelow;
    if (isInduced) return showTrickPrompt();
    endAndShowMissions(false);
}

void MissionManager::showTrickPrompt() {
    DB& db = DB::instance();
    const bool isJapanese = db.Lang == "ja";
    goExTrick->SetActive(false);
    goToTrick->SetActive(true);
    goTxToJa->SetActive(isJapanese);
    goTxToEn->SetActive(!isJapanese);
    // Either answer finishes the attempt through endAndShowMissions; until then the phase stays
    // END and IsRunning holds. Only "yes" skips the advertisement, as it goes straight on to the
    // trick list.
    btnToYes->onClick.Set(this, [this] {
        goToTrick->SetActive(false);
        endAndShowMissions(true);
        UIController& ui = *uiController;
        ui.OpenMission(false);
        ui.uiMainMenu->ShowBtns(false);
        ui.OpenEditTrick(true);
    });
    btnToNo->onClick.Set(this, [this] {
        goToTrick->SetActive(false);
        endAndShowMissions(false);
    });
    uiController->skater->ToEntry();
    // Set when the prompt appears, whatever the answer, so toEnd does not offer it again while
    // this holds.
    db.IsInducedMission = true;
}

void MissionManager::endAndShowMissions(bool isNoAd) {
    UIController& ui = *uiController;
    goExTrick->SetActive(false);
    btnEnd->Owner().SetActive(false);
    // Set before the skater is sent to the menu, so IsWait is already true by then.
    CurrentPhase = NONE;
    ui.skater->ToMenu();
    ui.uiMainMenu->ToGoMission();
    ui.cameraController->WaitSkateUpdate = 0;
    if (!isNoAd) ui.ShowInterstitial();
}

}  // namespace velmora
