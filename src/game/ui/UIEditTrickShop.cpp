// UIEditTrick: spending X on new tricks, on their level caps and on their levels.
#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/Language.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UITrickRows.h"

namespace velmora {
namespace {

// A nollie has the same name as its twin.
std::string nameInDialogs(const TrickInfo& trick) {
    // A nollie called Kickflip reads "N Kickflip" in the dialogs, which tells it from the trick of
    // the same name.
    return trick.Type == TrickInfo::TrickType::NOLLIE ? "N " + trick.Name : trick.Name;
}

// In the texts, {0} is the trick's name and {1} its cost.
std::string about(const TrickInfo& trick, std::string_view english, std::string_view japanese) {
    // The text is picked by language while running, so fmt::runtime() is needed in place of the
    // compile-time check of the format string. A text may leave {0} or {1} out, since fmt ignores
    // arguments that are not used, but an index of 2 or more would throw.
    return fmt::format(fmt::runtime(Localized(english, japanese)), nameInDialogs(trick), CostOfTrick(trick));
}

std::string saveFailed() {
    return Localized("Failed to data connection.", "通信に失敗しました");
}

}  // namespace

// Builds the rows once; with rows already there, a call returns at once. They are appended in id
// order from 0 to kOllieId, so that listUtgb_[id] is the row of that trick, which get() relies on
// when it refreshes one.
void UIEditTrick::MakeListToGet() {
    if (!listUtgb_.empty()) return;
    for (int id = 0; id <= DBTrick::kOllieId; ++id) {
        const TrickInfo& trick = DB::instance().dbTrick->TrickInfoes[id];
        Object& content = scrollGetTrick->content->Owner();
        auto& row = Scene::Current().Instantiate(kGetBarPrefab, &content)->Require<UITrickGetBar>();
        row.SetInfo(trick);
        // Both actions keep a reference to the element of TrickInfoes and not a copy, so that
        // table must stay in place for as long as the rows can be tapped.
        row.ActTapTrick = [this, &trick] { tapOffer(trick); };
        row.ActTapGet = [this, &trick] { askToGet(trick); };
        listUtgb_.emplace_back(row);
    }
}

void UIEditTrick::openGetList() {
    showGetList(true);
    // Counting starts again here, so the first advertisement is requested on the fifth tap after
    // the list was opened.
    cntTapTrickShow_ = 0;
}

// It takes the place of the slots. Either way the side panels close.
void UIEditTrick::showGetList(bool isShow) {
    endSlotChoice();
    showHowTo(false);
    goGetTrick->SetActive(isShow);
    goTable->SetActive(!isShow);
}

void UIEditTrick::tapOffer(const TrickInfo& trick) {
    constexpr int kDemonstrationsPerAd = 5;
    constexpr float kAdSpan = 100;  // s
    demonstrate(trick);
    // The count is raised before the test: taps 1 to 4 leave a remainder and ask for nothing,
    // while taps 5, 10 and 15 make a request.
    if (++cntTapTrickShow_ % kDemonstrationsPerAd == 0) uiController->RequestInterstitial(kAdSpan, true);
}

void UIEditTrick::askToGet(const TrickInfo& trick) {
    constexpr int kMostCopies = 11;
    const int copies = DB::instance().dbTrick->Tricks[trick.ID];
    // With 0 copies the question below offers the trick itself, with 1 to 10 it offers a higher
    // level cap, and from 11 on the player is refused. The ollie is refused whatever its count.
    if (trick.ID == DBTrick::kOllieId || copies >= kMostCopies) {
        uiController->uiHeader->ShowOver(true);
        return tell(about(trick, "You cannot get {0} anymore.", "{0}はこれ以上獲得できません。"));
    }
    // Checked before the question, so a player who is short of X gets that message and is not
    // asked at all.
    if (!canAfford(trick)) return;

    ask(copies > 0 ? about(trick, "Would you like to spend X{1} to raise the {0} LV cap by 1 ? ",
                           "X{1}を消費して{0}のLV上限を1上げますか？")
                   : about(trick, "Would you like to get\n{0} ?\nIt is exchange with X{1}",
                           "X{1}を消費して{0}を獲得しますか？"),
        [this, &trick] { get(trick); });
}

void UIEditTrick::get(const TrickInfo& trick) {
    DBTrick& tricks = *DB::instance().dbTrick;
    // Read before GetSaveTrick() is called, because onGot has to know whether the trick was owned
    // before the purchase and not after it. The closure holds this local by reference, so it may
    // run only until get() returns.
    const bool isNew = tricks.Tricks[trick.ID] == 0;
    const auto onGot = [&] {
        uiController->uiHeader->ResetHeaderInfo();
        tell(isNew ? about(trick, "You got {0}", "{0}を獲得しました")
                   : about(trick, "Your {0} LV cap is raised by 1 !", "{0} のLV上限が1上がりました"));
        // After a purchase the row on offer, the owned list and the slots are all redrawn, since
        // the three show the same trick.
        listUtgb_[trick.ID]->ResetTypeBg(trick.ID);
        MakeList();
        showQueue();
    };
    tricks.GetSaveTrick(trick.ID, CostOfTrick(trick), onGot, [this] { tell(saveFailed()); });
}

// Works on the trick in the slot last selected. The result of GetTrickA() is dereferenced at once,
// so currentSelectIndex_ must name a slot that gives a trick.
void UIEditTrick::toLvUp() {
    const DBTrick& tricks = *DB::instance().dbTrick;
    const TrickInfo& trick = *tricks.GetTrickA(currentSelectIndex_);
    // The level is tested before the ollie, so an ollie at the top level gets the first message
    // and a lower one the second.
    if (tricks.GetLv(trick.ID, false) >= DBTrick::kTopLevel)
        return tell(Localized("Already level is max.", "すでにLevelMaxです。"));
    if (trick.ID == DBTrick::kOllieId)
        return tell(Localized("This trick cannot be level up.", "このTrickはLevelUpできません。"));

    ask(about(trick, "Would you like to level up\nthis trick to the max？\nIt is exchange with X {1}",
              "X{1}を消費してこのTrickのLevelを最大まで上げますか？"),
        [this, &trick] { levelUp(trick); });
}

// The payment and the level are stored together, so that neither can be kept without the other.
void UIEditTrick::levelUp(const TrickInfo& trick) {
    // Unlike in askToGet(), the price is checked only after the player has said yes, so the
    // question with the cost appears even to someone who cannot pay.
    if (!canAfford(trick)) return;
    DB& db = DB::instance();
    // ToLvMax() changes the experience in memory during the purchase. If Purchase() then reports
    // failure, this copy is put back, so that the player does not go on with a level that was not
    // paid for.
    const std::string before = db.dbTrick->StrTrickExp;
    if (!db.Purchase(CostOfTrick(trick), [&] { db.dbTrick->ToLvMax(trick.ID); })) {
        db.dbTrick->SetTrickExpByStr(before);
        return tell(saveFailed());
    }
    showQueue();
    uiController->uiHeader->ResetHeaderInfo();
}

bool UIEditTrick::canAfford(const TrickInfo& trick) {
    const int held = DB::instance().GetTotalX();
    // Holding exactly the cost is enough: with X 50, a cost of 50 passes and one of 51 does not.
    // In the message below the cost fills the first pair of braces and the X held the second, so a
    // translation must keep that order.
    if (held >= CostOfTrick(trick)) return true;
    tell(fmt::format(fmt::runtime(Localized("Not enough X.\nThis costs X {}, and you have X {}.",
                                            "Xが足りません。\n必要: X {}　所持: X {}")),
                     CostOfTrick(trick), held));
    return false;
}

// The back key closes a dialog without clearing its actions, so these two leave none of another's behind.
void UIEditTrick::ask(const std::string& question, Action yes) {
    UIDialog& dialog = *uiController->dialog;
    dialog.ActYes = std::move(yes);
    dialog.ActNo = nullptr;
    dialog.PutDialogYesNo(question);
    // Puts the copy of the counters over the dialog, so that the player can see the X held while
    // deciding.
    uiController->uiHeader->ShowOver(true);
}

void UIEditTrick::tell(const std::string& message) {
    uiController->dialog->ActOk = nullptr;
    uiController->dialog->PutDialogOk(message);
}

}  // namespace velmora
