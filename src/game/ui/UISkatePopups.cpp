// The HUD's pop-ups: tricks, scores, EX, levels and the fog of a fall.
#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIFlashMenu.h"
#include "game/ui/UISkate.h"

namespace velmora {
namespace {

// PutScore shows its score in this colour outside BATTLE mode; SetTrick's lines are white in both.
constexpr Color kSoloScore{0, 1, 1, 1};
constexpr Color colorBtlScore{0.2f, 0.75f, 1, 1};
constexpr float kFogHidden = -1500;  // its top edge, from the top of the screen
constexpr float kFogFull = 200;

// The prefix sets a nollie apart from the trick that shares its name.
std::string listName(const TrickInfo& trick) {
    return (trick.Type == TrickInfo::TrickType::NOLLIE ? "N " : "") + trick.Name;
}

// Shows the text on a background just wide enough for it.
void fit(Label& label, Widget& background, std::string text, float padding) {
    // The text has to be in place before PreferredWidth() is asked, or the background would be
    // sized for the previous one.
    label.text = std::move(text);
    background.size.x = label.PreferredWidth() + padding;
    background.Owner().SetActive(true);
}

}  // namespace

// The announced trick is hidden first, since the pop-up now moves on to t. Only the trick's own
// worth is scaled by mrat: a score of 150 at 1.5 reads " + 225", while nowScore is shown as it was
// passed, merely rounded.
void UISkate::SetTrick(const TrickInfo& t, float nowScore, float mrat) {
    RemoveNext();
    const int worth = RoundToInt(static_cast<float>(DB::instance().dbTrick->GetScore(t.ID)) * mrat);
    showScore(fmt::format(" + {}   {}", worth, listName(t)), nowScore, kWhite);
}

void UISkate::SetTrickNext(const TrickInfo& t) {
    fit(*txTrickNext, *rectTrickNameNext, (DB::instance().LoginCount <= 1 ? "NEXT  >>  " : ">>  ") + listName(t), 50);
}

// A zero score or a grind in progress leaves the current pop-up and its timer untouched. After a
// fall the pop-up is taken down at once instead of showing a multiplier.
void UISkate::PutScore(bool isSmoots, float bonus, float score) {
    if (score == 0 || skater_->grind->IsGrinding()) return;
    if (skater_->skst->state == SkaterState::State::FALLOVER) return RemoveScore();

    goSmooth->SetActive(isSmoots);
    const bool isBattle = DB::instance().gameMode == DB::GameMode::BATTLE;
    // Rounds to two decimals: a bonus of 1.256 becomes 126, then 1.26. The plain {} adds no
    // trailing zeros, so 1.5 stays "x 1.5".
    showScore(fmt::format(" x {} ", static_cast<float>(RoundToInt(bonus * 100)) / 100), score,
              isBattle ? colorBtlScore : kSoloScore);
    // An earlier RemoveScore may have left a delayed RemoveNext for a new player; it would hide
    // the next trick in the middle of this pop-up.
    CancelCall("RemoveNext");
}

void UISkate::showScore(const std::string& line, float score, Color color) {
    fit(*txTrick, *rectTrickName, line, 50);
    fit(*txScore, *rectScore, std::to_string(RoundToInt(score)), 80);
    txScore->color = color;
    // Restarts the two seconds for each new line; otherwise the timer of the line before would
    // hide this one early.
    CancelCall("RemoveScore");
    CallLater("RemoveScore", 2, &UISkate::RemoveScore);
}

void UISkate::RemoveScore() {
    rectScore->Owner().SetActive(false);
    rectTrickName->Owner().SetActive(false);
    goSmooth->SetActive(false);
    // A new player gets longer to read what comes next.
    DB::instance().LoginCount < 2 ? CallLater("RemoveNext", 2, &UISkate::RemoveNext) : RemoveNext();
}

void UISkate::RemoveNext() {
    rectTrickNameNext->Owner().SetActive(false);
}

void UISkate::PutMissionRecord(int rec) {
    txScoreMis->text = std::to_string(std::max(rec, 0));
    goScoreMis->SetActive(rec >= 0);
}

void UISkate::PutAddEx(int num, int p, int s) {
    txEx->text = fmt::format("EX + {}", num);
    txExDetail->text = fmt::format("POINT {}  SCORE {}", p, s);
    goEx->SetActive(true);
    CallLater("RemoveEx", 5, &UISkate::RemoveEx);

    // Each level-up stays for 2.5 seconds and the next begins 3 seconds after it, so they never
    // overlap: three tricks appear at 0, 3 and 6 seconds.
    float delay = 0;
    for (const int id : DB::instance().dbTrick->AddExp(num)) {
        CallLater("levelUp", delay, [this, id] { levelUp(id); });
        delay += 3;
    }
}

void UISkate::RemoveEx() {
    txEx->text = "EX + 0";
    goEx->SetActive(false);
    if (DB::instance().UntapMenu) FlashMenu->Flashing(!FlashMenu->IsFlashing());
}

void UISkate::levelUp(int id) {
    const DBTrick& tricks = *DB::instance().dbTrick;
    // Read when the delayed call runs, after AddExp has counted the EX, so this is the level
    // reached: 4.3 shows LV 3 before and LV 4 after.
    const int level = FloorToInt(tricks.GetLv(id, true));
    txLvTrick->text = tricks.GetTrickInfo(id)->Name;
    txLvBefor->text = fmt::format("LV {}", level - 1);
    txLvAfter->text = fmt::format("LV {}", level);
    txLvScoreBefor->text = std::to_string(tricks.GetScoreByLv(id, level - 1));
    txLvScoreAfter->text = std::to_string(tricks.GetScoreByLv(id, level));
    goLv->SetActive(true);
    CallLater("RemoveLv", 2.5f, &UISkate::RemoveLv);
}

void UISkate::RemoveLv() {
    txLvTrick->text.clear();
    goLv->SetActive(false);
}

void UISkate::ShowFallFog(bool iss) {
    // Hiding puts the fog back above the screen, so the next fall starts from there. Showing
    // leaves the offset alone, and a repeated call does not restart the descent.
    if (!iss) rectFallFog->SetTopOffset(kFogHidden);
    rectFallFog->Owner().SetActive(iss);
}

void UISkate::onFrame() {
    constexpr float kFogSpeed = 1000;  // units a second
    const float top = rectFallFog->TopOffset();
    // From -1500 to 200 at 1000 units a second takes about 1.7 seconds. The limit is tested before
    // the step, so the fog can end up to one frame's movement below it.
    if (rectFallFog->Owner().IsActive() && top < kFogFull) rectFallFog->SetTopOffset(top + kFogSpeed * Time::Delta());
}

}  // namespace velmora
