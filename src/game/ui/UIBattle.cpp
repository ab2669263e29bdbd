/*
 * Drives the battle screen in its two forms, ten players or three against three, chosen by the
 * player count in DB. onStart fits the widgets to a wide screen and Init wires the buttons.
 * LoadEntryThumbnail fills the entry bars and files each face under its skater's name, where the
 * score pop-ups and both result screens look it up. Skaters are known by slot; in three against
 * three, slots 0-2 use the first handle of each pair, which ExchangeColor can point at the widgets
 * drawn on the other side. The end buttons and a confirmed leave both go through endBattle.
 */
#include "game/ui/UIBattle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Text3D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/modes/BattleManager.h"
#include "game/modes/TimeManager.h"
#include "game/online/Connect.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIBattleBar.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {
namespace {

constexpr int kTen = 10;
constexpr int kSide = 3;  // skaters on a side of three against three
constexpr const char* kNoOne = "-----";

bool isTen() {
    return DB::instance().NumBtlPlayers == kTen;
}

// Null for a slot outside the list as well as for an empty handle, so callers need just one check.
Skater* skaterIn(int slot) {
    const std::vector<Handle<Skater>>& skaters = DB::instance().Skaters;
    return slot >= 0 && slot < static_cast<int>(skaters.size()) ? skaters[slot].Get() : nullptr;
}

std::string nameOf(const Skater& skater) {
    return skater.txmName ? skater.txmName->text : skater.UserName;
}

// Halves to even, as the standings round.
std::string wholeScore(float score) {
    return fmt::format("{}", static_cast<long long>(std::nearbyint(score)));
}

void show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void show(Component* widget, bool shown) {
    if (widget) widget->Owner().SetActive(shown);
}

bool isShown(Component* widget) {
    return widget && widget->Owner().IsActive();
}

}  // namespace

void UIBattle::onStart() {
    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (!db.IsWide) return;
    const float margin = db.WideMargin;
    const auto shift = [](Widget* widget, float by) {
        if (widget) widget->position.x += by;
    };
    // The lambda skips a missing widget, but the handles dereferenced in these calls must be set
    // in both modes.
    for (const Handle<Object>& edge : {goRankList, goRankListR}) shift(edge->Get<Widget>(), margin);
    for (Component* edge : {static_cast<Component*>(btnEnd.Get()), static_cast<Component*>(btnLeave.Get()),
                            static_cast<Component*>(t_txEntrants.Get())})
        shift(edge->Owner().Get<Widget>(), margin);
    shift(goTips->Get<Widget>(), -margin);
    shift(t_rectMyTeam, margin + 20);
    shift(t_rectOtherTeam, margin + 20);
    timeManager->SetWideReso(margin);
}

void UIBattle::Init() {
    constexpr float kLeaveAfter = 3;    // s; the room settles first
    constexpr float kLeaveRaise = 230;  // clear of the side bars
    btnEnd->onClick.Set(this, [this] { endBattle(); });
    t_btnEnd->onClick.Set(this, [this] { endBattle(); });
    btnLeave->onClick.Set(this, [this] { leaveBattle(); });

    goUiP->SetActive(isTen());
    goUiT->SetActive(!isTen());
    if (isTen()) {
        for (int row = 1; row <= kTen; ++row) SetList(row, kNoOne, kNoOne);
    } else {
        // This adds to the present position, so Init is to run once: a second call would raise the
        // button by another 230.
        btnLeave->Owner().Require<Widget>().position.y += kLeaveRaise;
    }
    CallLater("showLeave", kLeaveAfter, [this] { show(btnLeave.Get(), true); });
}

// The back key that closes a dialog does only that, whichever of the two hears it first.
void UIBattle::onFrame() {
    // Last frame's state is needed beside the present one. If the dialog hears the key first, it
    // is closed by now but wasDialog is still true; if this method runs first, isDialog_ is true.
    const bool wasDialog = std::exchange(isDialog_, uiController->dialog->IsDialogActive());
    if (!Input::Current().KeyDown(Key::Back) || wasDialog || isDialog_) return;
    if (isShown(btnLeave.Get())) leaveBattle();
    // Read again because leaveBattle may just have opened the dialog. A back key that closes it
    // before the next onFrame must still find it recorded as open.
    isDialog_ = uiController->dialog->IsDialogActive();
}

void UIBattle::leaveBattle() {
    haltOwnSkater();
    UIDialog& dialog = *uiController->dialog;
    dialog.ActYes = [this] { endBattle(); };
    dialog.PutDialogYesNo(Localized("Would you like to leave the battle park？", "退出しますか？"));
}

// A room that is lost takes the player's skater with it, a moment before the game goes home; the buttons still work.
void UIBattle::haltOwnSkater() {
    if (uiController->skater) uiController->skater->Halt();
}

// EX that the battle brought is told first; the way home goes past an advertisement.
void UIBattle::endBattle() {
    show(btnEnd.Get(), false);
    haltOwnSkater();
    show(goRankListR, false);
    show(goTips, false);
    if (!isTen()) show(t_goResult, false);
    const auto goHome = [this] {
        uiController->ShowInterstitialAfterBattle();
        battleManager->EndBattle();
    };

    const int ex = battleManager->AddEx;
    if (ex <= 0) return goHome();
    show(t_btnEnd.Get(), false);
    UIDialog& dialog = *uiController->dialog;
    // The dialog takes over goHome, so here the battle ends when the player confirms, not when
    // this method returns.
    dialog.ActOk = goHome;
    dialog.PutDialogOk(Localized(fmt::format("Got {} EX", ex), fmt::format("{} EX 獲得", ex)));
}

// With ten players, row is a place from 1 to 10 and gets its name and score. In three against
// three, row is the number of entrants, shown as "2 / 6" for row 2, and the other two arguments
// are ignored.
void UIBattle::SetList(int row, const std::string& name, const std::string& score) {
    constexpr int kSix = 6;
    if (isTen()) {
        if (row < 1 || row > kTen || txRanks.size() < kTen) return;
        txRanks[row - 1]->text = std::to_string(row);
        txNames[row - 1]->text = name;
        txScores[row - 1]->text = score;
    } else if (row >= 1 && row <= kSix) {
        t_txEntrants->text = fmt::format("{} / {}", row, kSix);
    }
}

void UIBattle::ShowMes(const std::string& text, Color color) {
    constexpr float kShownFor = 2;  // s after the latest
    txMessage->text = text;
    txMessage->color = color;
    show(goMessage, true);
    // Restarts the countdown. With messages at 0 s and 1.5 s the second stays until 3.5 s; without
    // the cancel, the first call would hide it at 2 s.
    CancelCall("hideMes");
    CallLater("hideMes", kShownFor, [this] { show(goMessage, false); });
}

// Each pair's first stands for slots 0-2, so a player in slots 3-5 is shown on the side that is drawn as the own.
void UIBattle::ExchangeColor() {
    // The handles are swapped, not what their widgets already show, so this belongs before names,
    // scores and results are written. A second call would swap them back while IsChangeColor
    // stayed true.
    Log::Info("exchange");
    IsChangeColor = true;
    std::swap(t_rectMyTeam, t_rectOtherTeam);
    std::swap(t_txMyScore, t_txOtherScore);
    std::swap(t_goMyWho, t_goOtherWho);
    std::swap(t_rectMyWho, t_rectOtherWho);
    std::swap(t_txMyWhoScore, t_txOtherWhoScore);
    std::swap(t_imgMyWhoThm, t_imgOtherWhoThm);
    std::swap(t_rectMyWhoThm, t_rectOtherWhoThm);
    std::swap(t_rectResMyTeam, t_rectResOtherTeam);
    std::swap(t_txResMyWL, t_txResOtherWL);
    std::swap(t_txResMyScore, t_txResOtherScore);
    std::swap(t_goCrownBlue, t_goCrownRed);
    for (int k = 0; k < kSide; ++k) {
        std::swap(t_BarEntry[k], t_BarEntry[k + kSide]);
        std::swap(t_BarResult[k], t_BarResult[k + kSide]);
    }
}

// Small gains are not worth a pop-up, and while one shows only a clearly larger gain replaces it.
void UIBattle::SetWho(int slot, int gain) {
    constexpr float kShownFor = 1;  // s after the latest gain on that side
    // The limits are shares of the sum of the tricks. With a sum of 10000, a gain below 50 is
    // dropped, one below 100 is dropped while the side's pop-up shows, and from 2500 on it counts
    // as big, which scales the face to 1.3 in place of 0.8.
    const float all = static_cast<float>(ScoreTrickAllSum);
    if (static_cast<float>(gain) < all / 200) return;
    const bool isBig = gain >= ScoreTrickAllSum / 4;
    rmot = isBig ? 0.5f : 0;

    const bool isFirstSide = slot < kSide;
    const Handle<Object>& popUp = isFirstSide ? t_goMyWho : t_goOtherWho;
    if (popUp->IsActive() && static_cast<float>(gain) < all / 100) return;

    (isFirstSide ? t_txMyWhoScore : t_txOtherWhoScore)->text = fmt::format("+{}", gain);
    if (const Skater* skater = skaterIn(slot)) {
        const auto face = dicImgThms.find(skater->UserName);
        if (face != dicImgThms.end() && face->second)
            (isFirstSide ? t_imgMyWhoThm : t_imgOtherWhoThm)->texture = face->second->texture;
    }
    (isFirstSide ? t_rectMyWhoThm : t_rectOtherWhoThm)->Owner().SetLocalScale(Vec3(rmot + 0.8f));

    Widget& frame = *(isFirstSide ? t_rectMyWho : t_rectOtherWho);
    if (isBig)
        frame.size = {gain <= 1000 ? 280.f : gain <= 10000 ? 310.f : 340.f, 75};
    else
        frame.size = {gain < 100 ? 150.f : gain < 1000 ? 190.f : 220.f, 50};

    popUp->SetActive(true);
    // Each side has its own timer, so a gain on one side does not keep the other side's pop-up
    // open.
    const std::string hide = isFirstSide ? "hideWho0" : "hideWho1";
    CancelCall(hide);
    CallLater(hide, kShownFor, [this, isFirstSide] { (isFirstSide ? t_goMyWho : t_goOtherWho)->SetActive(false); });
}

void UIBattle::SetTeamScore(int side, int score, bool /*unused*/) {
    constexpr float kBarHeight = 50;
    constexpr float kWhoBeyond = 20;  // the pop-up stands beyond the bar's end
    // The bar is 150 long where a side has scored as much as all six tricks add up to.
    const float perUnit = std::max(static_cast<float>(ScoreTrickAllSum) / 150, 1.f);
    const float length = static_cast<float>(score) / perUnit;
    // Side 0 means slots 0-2 even after ExchangeColor, since the handles and not the side numbers
    // are swapped.
    const bool isOwn = side == 0;
    (isOwn ? t_txMyScore : t_txOtherScore)->text = std::to_string(score);
    (isOwn ? t_rectMyTeam : t_rectOtherTeam)->size = {length + 1, kBarHeight};
    (isOwn ? t_goMyWho : t_goOtherWho)->Require<Widget>().position.x = length + kWhoBeyond;
}

void UIBattle::ResetListBySkaters() {
    const int rows = std::min(DB::instance().NumBtlPlayers, kTen);
    for (int i = 0; i < rows; ++i) {
        // Rows follow the slots here, not the standings, and an empty slot keeps its number beside
        // the dashes.
        const Skater* skater = skaterIn(i);
        txRanks[i]->text = std::to_string(i + 1);
        txNames[i]->text = skater ? nameOf(*skater) : kNoOne;
        txScores[i]->text = kNoOne;
    }
}

void UIBattle::LoadEntryThumbnail() {
    DB& db = DB::instance();
    show(btnLeave.Get(), false);
    if (!isTen()) show(t_txEntrants.Get(), false);

    // The player count can exceed the number of skaters present, so the smaller of the two bounds
    // the loop.
    const int count = std::min(db.NumBtlPlayers, static_cast<int>(db.Skaters.size()));
    for (int slot = 0; slot < count; ++slot) {
        const Skater* skater = skaterIn(slot);
        UIBattleBar* bar = isTen() ? BarEntry[slot].Get() : t_BarEntry[slot].Get();
        if (!skater || !bar) continue;
        if (DB::IsWearDefault(skater->UserWear))
            bar->imgFace->texture = db.GetDefaultFace();
        else
            db.connect->GetFaceImage(bar->imgFace, skater->UserName, skater->IsAi);
        // The map holds the picture widget and not its texture, so a later look-up gets whatever
        // face the widget shows by then. SetWho and the result screens find no face here until
        // this has run.
        dicImgThms[skater->UserName] = bar->imgFace;

        bar->txName->text = nameOf(*skater);
        bar->txClass->text = "class - " + skater->UserClass;
        if (skater == uiController->skater.Get()) bar->SetTxColor(kHighlight);
    }
    for (std::size_t k = 0; k < txAchieves.size(); ++k)
        if (txAchieves[k]) txAchieves[k]->text = fmt::format("{}EX", battleManager->Achieves[k]);
}

void UIBattle::ShowEntryList(bool show) {
    if (show) uiController->dialog->RemoveDialog();
    if (isTen()) {
        goEntryList->SetActive(show);
        goRankList->SetActive(!show);
    } else {
        t_goEntryList->SetActive(show);
        // The parameter hides the function of the same name, hence the qualified call.
        velmora::show(t_rectMyTeam.Get(), !show);
        velmora::show(t_rectOtherTeam.Get(), !show);
    }
}

bool UIBattle::IsShowEntryList() const {
    return (goEntryList && goEntryList->IsActive()) || (t_goEntryList && t_goEntryList->IsActive());
}

// Rows count from 1 and the label lists from 0. ShowResult later reads the score label's colour to
// tell whose row to highlight.
void UIBattle::SetColor(int row, Color color) {
    if (row < 1 || row > std::min(DB::instance().NumBtlPlayers, kTen)) return;
    for (Label* text : {txRanks[row - 1].Get(), txNames[row - 1].Get(), txScores[row - 1].Get()}) text->color = color;
}

void UIBattle::ShowBump(const std::string& me, const std::string& meNum, const std::string& you,
                        const std::string& youNum, int result) {
    constexpr float kShownFor = 2;  // s after the latest
    txBumpMe->text = me;
    txBumpMeNum->text = meNum;
    txBumpYou->text = you;
    txBumpYouNum->text = youNum;
    // The sign of result colours the player's own side alone; a draw, at 0, leaves it white.
    const Color mine = result > 0 ? colorBumpWin : result < 0 ? colorBumpLose : kWhite;
    for (Label* text : {txBumpMe.Get(), txBumpMeNum.Get()}) text->color = mine;
    for (Label* text : {txBumpYou.Get(), txBumpYouNum.Get()}) text->color = kWhite;
    goBump->SetActive(true);
    CancelCall("hideBump");
    CallLater("hideBump", kShownFor, [this] { goBump->SetActive(false); });
}

// A weak player of the lowest class is told how to climb, unless the park was the one without tips.
void UIBattle::ShowResult(const std::vector<int>& order, int myRank) {
    constexpr int kParkWithoutTips = 4;
    const DB& db = DB::instance();
    Log::Info("ShowResult()");
    goRankList->SetActive(false);

    // The tips are decided when the list first opens. Calls made while it is up go on to refresh
    // the rows and leave the tips as they are.
    if (!goRankListR->IsActive()) {
        goRankListR->SetActive(true);
        const bool tips =
            myRank > 3 && DB::GetClass(db.CurrentRankHistory) == "G" && db.NumParkBattle != kParkWithoutTips;
        goTips->SetActive(tips);
        if (tips) {
            goTipsTxJa->SetActive(db.Lang == "ja");
            goTipsTxEn->SetActive(db.Lang != "ja");
        }
    }

    // order gives the slot at each place, while names and scores are copied from the same row of
    // the running list. That list must therefore hold the final standings before this is called,
    // or a name would stand beside another skater's face and class.
    for (std::size_t i = 0; i < order.size() && i < txNamesR.size(); ++i) {
        const Skater* skater = skaterIn(order[i]);
        if (!skater) continue;
        txNamesR[i]->text = txNames[i]->text;
        txScoresR[i]->text = txScores[i]->text;
        const auto face = dicImgThms.find(skater->UserName);
        if (face != dicImgThms.end() && face->second)
            imgResultFaces[i]->texture = face->second->texture;
        else if (order[i] >= 0 && order[i] < std::ssize(BarEntry) && BarEntry[order[i]])
            imgResultFaces[i]->texture = BarEntry[order[i]]->imgFace->texture;
        txResultClass[i]->text = skater->UserClass;
        const Color color = txScores[i]->color == kHighlight ? kHighlight : kWhite;
        for (Label* text : {txResultClass[i].Get(), txScoresR[i].Get(), txNamesR[i].Get()}) text->color = color;
    }
}

// Both sides ranked within themselves, and the total of each as its share of one bar.
bool UIBattle::ShowResultThree() {
    constexpr float kBarLength = 1400;
    constexpr float kBarHeight = 100;
    const DB& db = DB::instance();
    const auto scoreOf = [](int slot) {
        const Skater* skater = skaterIn(slot);
        return skater ? skater->score->TotalScoreBattle : 0.f;
    };

    float totals[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        std::vector<int> slots{side * kSide, side * kSide + 1, side * kSide + 2};
        // Highest first, and equal scores keep their slot order: 200, 500 and 200 in slots 3, 4
        // and 5 give 4, 3, 5. An empty slot counts as 0.
        std::ranges::stable_sort(slots, [&](int a, int b) { return scoreOf(a) > scoreOf(b); });
        for (int k = 0; k < kSide; ++k) {
            UIBattleBar& bar = *t_BarResult[side * kSide + k];
            const Skater* skater = skaterIn(slots[k]);
            bar.Owner().SetActive(skater != nullptr);
            if (!skater) continue;
            const bool isMine = skater == uiController->skater.Get();
            totals[side] += skater->score->TotalScoreBattle;
            bar.txScore->text = wholeScore(skater->score->TotalScoreBattle);
            bar.txClass->text = "class - " + skater->UserClass;
            bar.txBump->text = fmt::format("bump - {}", skater->CntBump);
            bar.txName->text = isMine ? db.UserDisplayName : nameOf(*skater);
            const auto face = dicImgThms.find(skater->UserName);
            if (face != dicImgThms.end() && face->second) bar.imgFace->texture = face->second->texture;
            if (isMine) bar.SetTxColor(kHighlight);
        }
    }

    const auto [a, b] = totals;
    t_txResMyScore->text = wholeScore(a);
    t_txResOtherScore->text = wholeScore(b);
    // Two sides that scored nothing share the bar equally.
    const float shareA = a + b > 0 ? a / (a + b) : 0.5f;
    // Totals of 3000 and 1000 give a share of 0.75, and so lengths of 1050 and 350.
    t_rectResMyTeam->size = {shareA * kBarLength, kBarHeight};
    t_rectResOtherTeam->size = {(1 - shareA) * kBarLength, kBarHeight};

    const bool aWins = a > b;  // a tie goes to slots 3-5
    (aWins ? t_txResMyWL : t_txResOtherWL)->text = "W I N";
    (aWins ? t_txResOtherWL : t_txResMyWL)->text = "LOSE";
    show(aWins ? t_goCrownBlue : t_goCrownRed, true);
    show(aWins ? t_goCrownRed : t_goCrownBlue, false);
    // The greying comes after the loop that highlights the player's own bar, so on the losing side
    // that bar ends up grey too.
    const int losers = aWins ? kSide : 0;
    for (int k = losers; k < losers + kSide; ++k) {
        t_BarResult[k]->SetTxColor(kGreyed);
        t_BarResult[k]->imgFace->color = kGreyed;
    }
    for (Label* text :
         {(aWins ? t_txResOtherWL : t_txResMyWL).Get(), (aWins ? t_txResOtherScore : t_txResMyScore).Get()})
        text->color = kGreyed;

    t_goResult->SetActive(true);
    show(t_btnEnd.Get(), true);
    // Tells whether slots 0-2 won, not whether the player did; a caller has to set it against the
    // player's own slot.
    return aWins;
}

void UIBattle::ShowEndButton() {
    show(btnEnd.Get(), true);
}

// Hides the running scores of whichever mode is on, and leaves the result screens alone.
void UIBattle::RemoveList() {
    if (isTen()) return goRankList->SetActive(false);
    show(t_rectMyTeam.Get(), false);
    show(t_rectOtherTeam.Get(), false);
}

}  // namespace velmora
