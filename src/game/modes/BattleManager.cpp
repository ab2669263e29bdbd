/*
 * Runs a battle from the waiting room to the result. Delayed calls lead from waitTick through
 * PrepareBattle and showEntry to StartBattle, which hands onGo, onFinish and onEnd to the clock.
 * The roster in DB is shared by all steps, and in three against three its order is the split:
 * slots 0 to 2 against 3 to 5. The master fills up with bots, publishes the order and tells the
 * other people's clients when to prepare and start. ReList derives the ranking and side totals
 * from the scores, and has to run before the result is posed and rewarded.
 */
#include "game/modes/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/Language.h"
#include "game/data/TextTools.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/modes/TimeManager.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/online/RoomView.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIBattle.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"

namespace velmora {
namespace {

using ModeCamera = CameraController::ModeCamera;

constexpr Color kOwnSide{0, 0.7f, 1, 1};
constexpr Color kOtherSide{1, 0, 0, 1};
constexpr float kTeamNameSize = 0.45f;  // m: a quarter taller than a name tag's usual size
constexpr int kTeamExReward = 10;
constexpr int kTeamScaleFloor = 60000;  // the trick totals below which the team displays are scaled up
constexpr float kLineUpSpacing = 1.5f;
// A point to look at, not a direction. Its height is not used, because face puts in the skater's
// own.
constexpr Vec3 kLineUpFacing{38, 0, 0};

std::vector<Handle<Skater>>& roster() {
    return DB::instance().Skaters;
}

int battleSize() {
    return DB::instance().NumBtlPlayers;
}

// The mode follows from the size alone: any other size is played with each skater ranked singly.
bool isTeams() {
    return battleSize() == 6;
}

// Rounds half to even, as the standings do.
int nearest(float value) {
    // For example, 2.5 gives 2 and 3.5 gives 4, under the default rounding mode.
    return static_cast<int>(std::nearbyint(value));
}

void forEachBot(const std::function<void(Skater&)>& visit) {
    // Goes over a copy, so `visit` may change the roster without upsetting the loop. Bots that
    // another client simulates are left out.
    for (const Handle<Skater>& each : std::vector(roster()))
        if (each && each->IsAi && !each->IsOtherPeer && each->skai) visit(*each);
}

void face(Skater& skater, Vec3 point) {
    const Vec3 at = skater.Tra->Position();
    // Looking at a point on the skater's own level turns it about the vertical axis only, without
    // tilting it.
    skater.Tra->LookAt({point.x, at.y, point.z});
    skater.yy = skater.Tra->EulerAngles().y;
}

// Battle size 10: a random place of the arena, facing its middle.
void toRandomPlace(Skater& skater) {
    skater.Tra->SetPosition(DB::instance().GetRandomPosition(0, 0));
    face(skater, kZero);
}

}  // namespace

// ---- Start-up ----

void BattleManager::onStart() {
    IsFinished = false;
    indRes = -1;
    uiBattle->Init();

    const int sum = DB::GetSumRank(DB::instance().CurrentRankHistory);
    const int t = (sum - 10) / 10;
    // Integer division throughout. A rank sum of 10 gives t = 0 and b = 9, so the first three
    // places earn 27, 18 and 9; a sum of 100 gives t = 9 and b = 5, so 15, 10 and 5.
    const int b = (19 - t) / 2;
    Achieves = {3 * b, 2 * b, b};
    Log::Info("sum rank {}, EX base {}", sum, b);
    timeManager->ActBattleWait = WhileAlive([this] { waitTick(); });
}

bool BattleManager::isMaster() const {
    return GameRooms().IsMaster();
}

void BattleManager::waitTick() {
    if (!isMaster()) return;
    // The size counts empty slots too; PrepareBattle drops those later, and ends this waiting by
    // clearing ActBattleWait.
    if (static_cast<int>(roster().size()) < battleSize()) return progressManager->PutBot(false);
    CallLater("PrepareBattle", 1, &BattleManager::PrepareBattle);
}

void BattleManager::Entry(int slot, const std::string& displayName) {
    // A roster of exactly the battle size still passes. Slots count from 0 and list rows from 1,
    // hence the slot + 1 below.
    if (battleSize() < static_cast<int>(roster().size())) return;
    uiBattle->SetList(slot + 1, displayName, "-----");
    uiBattle->ShowMes(Localized(displayName + " is come in.", displayName + " が入場しました"), kWhite);
    if (isMaster()) timeManager->battleParkIn();
}

// ---- Preparing ----

// Empty slots are dropped; with nobody left, the battle ends in error. Once three against three is split, a slot
// that empties stays where it is, so that nobody changes sides.
bool BattleManager::checkRoster(bool keepSides) {
    std::vector<Handle<Skater>>& skaters = roster();
    if (std::ranges::none_of(skaters, [](const Handle<Skater>& s) { return bool(s); })) {
        DB::instance().IsForceLeft = true;
        EndBattle();
        return false;
    }
    // Dropping a slot moves the later ones down. In a split roster, losing slot 1 would move slot
    // 3 to slot 2 and so to the other side, which is why StartBattle asks to keep the sides.
    if (!keepSides && std::ranges::any_of(skaters, [](const Handle<Skater>& s) { return !s; })) {
        Log::Info("Remain Null in Skaters");
        std::erase_if(skaters, [](const Handle<Skater>& s) { return !s; });
    }
    return true;
}

void BattleManager::PrepareBattle() {
    // While showEntry is pending the preparation has already been done, and a second run would
    // split and announce again.
    if (IsPending("showEntry")) return;
    // After this the master's roster has no empty slot, so the calls to the other clients below
    // can use each entry untested.
    if (!checkRoster(false)) return;
    timeManager->ActBattleWait = nullptr;
    // The master's order, sides and all, is in the room before the others are told to prepare.
    if (isTeams()) splitIntoSides();
    if (isMaster()) {
        progressManager->PublishRoster();
        for (const Handle<Skater>& each : roster())
            if (!each->IsAi) each->view->Call("prepareBattle", {});
    }
    Log::Info("prepareBattle");
    progressManager->uiController->ShowSkateUI(false);
    if (isMaster()) forEachBot([](Skater& bot) { bot.skai->ToPause(false); });

    Owner().Require<GameSound>().EndWait();
    uiBattle->ShowMes(Localized("START THE BATTLE", "バトルを開始します"), kWhite);
    uiBattle->LoadEntryThumbnail();
    Log::Info("{} people in the room", GameRooms().Players().size());
    CallLater("showEntry", 2, &BattleManager::showEntry);
}

// The two sides of three against three, as even as the trick lists allow: the best, the fourth and the sixth against
// the second, the third and the fifth. The master splits; the others follow its roster, or split alike without one.
void BattleManager::splitIntoSides() {
    std::vector<Handle<Skater>>& skaters = roster();
    // When FollowRoster answers false it has left the roster untouched, still without empty slots,
    // so the sort can read every entry.
    if (isMaster() || !FollowRoster()) {
        std::vector<Handle<Skater>> byTricks = skaters;
        // Totals of 60, 50, 40, 30, 20 and 10 give sides of 60 + 30 + 10 = 100 and 50 + 40 + 20 =
        // 110. The sort is stable, so equal totals keep their roster order. With fewer than six
        // skaters the order stays as it was.
        std::ranges::stable_sort(byTricks, std::greater{},
                                 [](const Handle<Skater>& s) { return s->GetTotalScoreTricks(); });
        if (byTricks.size() == 6)
            skaters = {byTricks[0], byTricks[3], byTricks[5], byTricks[1], byTricks[2], byTricks[4]};
    }

    int sum = 0;
    for (std::size_t i = 0; i < skaters.size(); ++i) {
        if (!skaters[i]) continue;  // one the master listed that has not been announced here yet
        skaters[i]->BtlTeam = i < 3;
        skaters[i]->CntBump = 0;
        sum += skaters[i]->GetTotalScoreTricks();
    }
    // Has to follow the reordering, since isOwnSideLow looks up the own skater's slot in the final
    // roster.
    if (!isOwnSideLow()) uiBattle->ExchangeColor();
    // Adds a hundredth of what is lacking: 40000 becomes 40000 + 20000 / 100 = 40200.
    if (sum < kTeamScaleFloor) sum += (kTeamScaleFloor - sum) / 100;
    uiBattle->ScoreTrickAllSum = sum;
}

bool BattleManager::isOwnSideLow() const {
    const std::vector<Handle<Skater>>& skaters = roster();
    const Skater* own = progressManager->skater.Get();
    const auto at = std::ranges::find(skaters, own, [](const Handle<Skater>& s) { return s.Get(); });
    return at - skaters.begin() < 3;
}

void BattleManager::showEntry() {
    if (isTeams()) {
        const bool lowIsOwn = isOwnSideLow();
        const std::vector<Handle<Skater>>& skaters = roster();
        for (std::size_t i = 0; i < skaters.size(); ++i) {
            if (!skaters[i]) continue;
            // Sides are seen from the own skater. If it stands in slot 4, lowIsOwn is false, so
            // slots 3 to 5 compare equal and take the own colour on this client.
            const bool isOwnSide = (i < 3) == lowIsOwn;
            skaters[i]->txmName->color = isOwnSide ? kOwnSide : kOtherSide;
            skaters[i]->txmName->size = kTeamNameSize;
        }
        poseSides(false);
    }
    cameraController->SetMode(ModeCamera::BATTLEPAUSE);
    uiBattle->ShowEntryList(true);
    // The other clients schedule nothing here; the master's startBattle call brings them on.
    if (isMaster()) CallLater("StartBattle", 5, &BattleManager::StartBattle);
}

// Usually adds nothing, as showEntry has already scheduled the start on the master. The pending
// test also keeps later frames from scheduling it again, and StartBattle ends the condition by
// hiding the list.
void BattleManager::onFrame() {
    // A client that became the master while the entry list shows starts the battle.
    if (isMaster() && uiBattle->IsShowEntryList() && !IsPending("StartBattle"))
        CallLater("StartBattle", 3, &BattleManager::StartBattle);
}

// Three against three, at the line-up and at the result: each client places the skaters that it simulates.
void BattleManager::poseSides(bool isResult) {
    const std::vector<Handle<Skater>>& skaters = roster();
    const bool lowIsOwn = isOwnSideLow();
    Vec3 own = myPosPose, other = otPosPose;
    // Every client puts the master's side at the first point.
    const bool othersHavePeople = std::ranges::any_of(skaters, [&](const Handle<Skater>& s) {
        // The slot number comes from the element's address, which works because the lambda takes
        // the handle by reference.
        const auto i = &s - skaters.data();
        return s && !s->IsAi && ((i < 3) != lowIsOwn);
    });
    if (!isMaster() && othersHavePeople) std::swap(own, other);

    const Vec3 offsets[] = {kZero, {0, 0, kLineUpSpacing}, {0, 0, -kLineUpSpacing}};
    for (std::size_t i = 0; i < skaters.size() && i < 6; ++i) {
        Skater* skater = skaters[i].Get();
        // A skater of another client is placed over there; moving it here would compete with its
        // owner.
        if (!skater || skater->IsOtherPeer) continue;
        const bool isOwnSide = (i < 3) == lowIsOwn;
        skater->Tra->SetPosition((isOwnSide ? own : other) + offsets[i % 3]);
        face(*skater, kLineUpFacing);
        skater->Halt();
        // Holds the line-up still against the physics until StartBattle releases it. At the
        // result, winning and losing decide this further down.
        if (!isResult) skater->Rigi->SetKinematic(true);
        if (isResult && !skater->IsAi) skater->txmName->text = DB::instance().UserDisplayName;
    }

    // Skips slots that are out of range, empty or simulated elsewhere, so the callers below can
    // name any slot. A turn of 0 keeps the heading.
    const auto play = [&skaters](std::size_t slot, std::string_view clip, float turn) {
        if (slot >= skaters.size() || !skaters[slot] || skaters[slot]->IsOtherPeer) return;
        Skater& skater = *skaters[slot];
        skater.skst->toCrossFade(clip, 0.1f);
        if (turn != 0) skater.Tra->Rotate({0, turn, 0});
    };
    if (!isResult) {
        if (!isMaster()) return;
        // The factor 2.9 keeps the slot at 0, 1 or 2 even for a random value of 1. The next slot
        // wraps within the side, 2 to 0 here and 5 to 3 below, so the two clips always go to
        // different skaters.
        const auto r = static_cast<std::size_t>(std::floor(Random::Value() * 2.9f));
        play(r, "RunWait", 0);
        play((r + 1) % 3, "Pose", 210);
        const auto r2 = static_cast<std::size_t>(3 + std::floor(Random::Value() * 2.9f));
        play(r2, "RunWait", 0);
        play(r2 == 5 ? 3 : r2 + 1, "Pose", 150);
        return;
    }

    // Equal totals count as a win for slots 3 to 5. The reward uses the same comparison, so pose
    // and payment agree; both need the totals that onEnd has just had ReList compute.
    const bool lowWon = scoreMyTeam > scoreOtherTeam;
    const std::size_t winners = lowWon ? 0 : 3, losers = lowWon ? 3 : 0;
    indRes = static_cast<int>(losers);
    // The master handles the bots along with its own skater, so it goes through both sides. Any
    // other client has only its own skater to set.
    if (isMaster()) {
        for (std::size_t i = winners; i < winners + 3 && i < skaters.size(); ++i)
            if (skaters[i] && !skaters[i]->IsOtherPeer) skaters[i]->Rigi->SetKinematic(true);
        play(winners, "RunWait", 0);
        play(winners + 1, "Pose", 210);
        for (std::size_t i = losers; i < losers + 3 && i < skaters.size(); ++i)
            if (skaters[i] && !skaters[i]->IsOtherPeer) skaters[i]->rgd();
        return;
    }
    Skater& mine = *progressManager->skater;
    const bool ownWon = lowIsOwn == lowWon;
    ownWon ? mine.Rigi->SetKinematic(true) : mine.rgd();
}

// ---- Starting ----

void BattleManager::StartBattle() {
    // In three against three empty slots may remain after this, so the loops that follow test each
    // entry.
    if (!checkRoster(isTeams())) return;
    if (isMaster()) {
        progressManager->PublishRoster();
        for (const Handle<Skater>& each : roster())
            if (each && !each->IsAi) each->view->Call("startBattle", {});
        forEachBot([](Skater& bot) {
            bot.skai->EndPause();
            if (!isTeams()) toRandomPlace(bot);
        });
    }
    Skater& mine = *progressManager->skater;
    if (!isTeams()) toRandomPlace(mine);
    Owner().Require<GameSound>().StartBattle();
    if (isTeams()) {
        if (isMaster()) {
            placeAtStartLines();
        } else {
            // The line-up left the own skater kinematic, and it could not move until this is
            // undone. On the master, placeAtStartLines does the same for every skater it
            // simulates.
            mine.Rigi->SetKinematic(false);
            mine.Rigi->SetUseGravity(true);
            toRandomPlace(mine);
        }
    }

    uiBattle->ShowEntryList(false);
    progressManager->uiController->ShowSkateUI(true);
    cameraController->SetMode(ModeCamera::SKATE);
    timeManager->StartTimer();
    timeManager->ActBattleGo = WhileAlive([this] { onGo(); });
    timeManager->ActOnFinish = WhileAlive([this] { onFinish(); });
    timeManager->ActEndFinish = WhileAlive([this] { onEnd(); });
}

// Three against three, on the master: each side on its own line across the arena, dropped in from a little above.
void BattleManager::placeAtStartLines() {
    struct Line {
        float height, distance;
    };
    // Height and distance by park number; a number outside the table gets 1 and 42. In park 2,
    // slot 4 starts at 3 across and -40 along, at least 4 up, with the random part adding to the
    // height.
    constexpr Line kLines[] = {{3, 45}, {1, 37}, {4, 40}, {1, 35}};
    const int park = DB::instance().NumParkBattle;
    const Line line = park >= 0 && park < std::ssize(kLines) ? kLines[park] : Line{1, 42};
    constexpr float kAcross[] = {0, 3, -3};

    const std::vector<Handle<Skater>>& skaters = roster();
    for (std::size_t i = 0; i < skaters.size() && i < 6; ++i) {
        Skater* skater = skaters[i].Get();
        if (!skater || skater->IsOtherPeer) continue;
        skater->Rigi->SetKinematic(false);
        skater->Rigi->SetUseGravity(true);
        const float z = i < 3 ? line.distance : -line.distance;
        skater->Tra->SetPosition(Vec3(kAcross[i % 3], line.height + 10 * Random::Value(), z));
        // Clears the motion left from before, so that the skater drops in from rest.
        skater->Rigi->SetVelocity(kZero);
        skater->skst->ToState(SkaterState::State::AIR, true);
        // Comes after the move, because the heading is worked out from the new position.
        face(*skater, kZero);
    }
}

// ---- The clock's moments ----

void BattleManager::onGo() {
    ReList();
    for (const Handle<Skater>& each : roster())
        if (each) each->score->StartAttackBattle();
}

void BattleManager::onFinish() {
    IsFinished = true;
    progressManager->uiController->ShowSkateUI(false);
    if (progressManager->skater) progressManager->skater->txmRank->text.clear();
    uiBattle->RemoveList();
    if (isMaster()) forEachBot([](Skater& bot) { bot.skai->ToPause(false); });
}

void BattleManager::onEnd() {
    // Every score is closed before ReList runs, so that the ranking and side totals used by the
    // result and the reward are the final ones.
    for (const Handle<Skater>& each : roster())
        if (each) each->score->EndAttack();
    ReList();
    if (isTeams()) {
        cameraController->SetMode(ModeCamera::BATTLEPAUSE);
        uiBattle->ShowResultThree();
        poseSides(true);
    } else {
        // GetRankOrder runs ReList again, but rankMine was already set by the call above, so it
        // does not matter which argument is evaluated first.
        uiBattle->ShowResult(GetRankOrder(), rankMine);
    }
    Owner().Require<GameSound>().stop();
    // ReList only assigns ranks from 1 up, so 0 means that the own skater was never ranked. It
    // counts as tenth, which earns nothing from Achieves.
    if (rankMine == 0) rankMine = 10;
    reward();
}

void BattleManager::reward() {
    DB& db = DB::instance();
    AddEx = 0;
    if (!isTeams()) {
        if (rankMine >= 1 && rankMine <= 3) AddEx = Achieves[rankMine - 1];
    } else {
        const bool ownWon = isOwnSideLow() == (scoreMyTeam > scoreOtherTeam);
        if (ownWon) {
            AddEx = kTeamExReward;
        } else if (rankMine >= 2) {
            // On the losing side the rank recorded in the history is one worse, so 4 becomes 5, up
            // to 10. Someone who ranked first keeps the 1. This must precede UpdRankHistory.
            rankMine = std::min(rankMine + 1, 10);
        }
    }
    if (AddEx > 0) {
        db.AddExNum(AddEx);
        db.dbTrick->AddExp(AddEx);
    }
    db.UpdRankHistory(rankMine);
    // The end button appears on both outcomes, after a failure once the dialog is confirmed, so
    // the player can always leave the result.
    db.connect->SaveBattleResult(WhileAlive([this] { uiBattle->ShowEndButton(); }), WhileAlive([this] {
                                     UIDialog& dialog = *progressManager->uiController->dialog;
                                     dialog.ActOk = WhileAlive([this] { uiBattle->ShowEndButton(); });
                                     dialog.PutDialogOk(Localized("Failed to data connection.", "通信に失敗しました"));
                                 }));
}

// ---- The standings ----

void BattleManager::ReList() {
    std::vector<Handle<Skater>>& skaters = roster();
    const bool hasEmpty = std::ranges::any_of(skaters, [](const Handle<Skater>& s) { return !s; });
    // Before the battle an empty slot is one still to be announced; in three against three it may also be one that
    // emptied during the battle, which counts for nothing.
    if (hasEmpty && !(isTeams() && timeManager->IsOnBattle())) return;
    // The ranking is sorted in a copy: reordering the roster itself would change slots and sides.
    // Equal totals keep their roster order.
    sortedPlayers.clear();
    std::ranges::copy_if(skaters, std::back_inserter(sortedPlayers), [](const Handle<Skater>& s) { return bool(s); });
    std::ranges::stable_sort(sortedPlayers, std::greater{},
                             [](const Handle<Skater>& s) { return s->score->TotalScoreBattle; });
    const Skater* own = progressManager->skater.Get();

    if (!isTeams()) {
        for (std::size_t i = 0; i < sortedPlayers.size(); ++i) {
            Skater& skater = *sortedPlayers[i];
            const float total = skater.score->TotalScoreBattle;
            const int row = static_cast<int>(i) + 1;
            // Totals up to 20 show as 0, while 20.6 shows as 21.
            uiBattle->SetList(row, skater.txmName->text, total <= 20 ? "0" : std::to_string(nearest(total)));
            skater.txmRank->text = std::to_string(row);
            uiBattle->SetColor(row, &skater == own ? UIBattle::kHighlight : kWhite);
            if (&skater == own) rankMine = row;
        }
        return;
    }
    // In three against three the own rank is the place among the skaters of both sides together.
    for (std::size_t i = 0; i < sortedPlayers.size(); ++i)
        if (sortedPlayers[i].Get() == own) rankMine = static_cast<int>(i) + 1;
    // scoreMyTeam is the total of slots 0 to 2 on every client, also where the own skater is on
    // the other side. Compare it together with isOwnSideLow.
    scoreMyTeam = scoreOtherTeam = 0;
    for (std::size_t i = 0; i < skaters.size(); ++i)
        if (skaters[i]) (i < 3 ? scoreMyTeam : scoreOtherTeam) += skaters[i]->score->TotalScoreBattle;
    uiBattle->SetTeamScore(0, nearest(scoreMyTeam));
    uiBattle->SetTeamScore(1, nearest(scoreOtherTeam));
}

void BattleManager::SetWhoInfo(int slot, int gain) {
    if (gain > 0) uiBattle->SetWho(slot, gain);
}

float BattleManager::GetScoreGapTeam(int slot) const {
    // The result is the opposing total over the slot's own, so the side behind gets more than 1.
    // With 1000 against 1500, slot 0 gets 1.5 and slot 3 about 0.67; 1000 against 1100 lies in the
    // even band and gives 1. The floor of 100 also rules out a division by zero.
    if (scoreMyTeam < 100 || scoreOtherTeam < 100) return 1;
    float r = slot < 3 ? scoreOtherTeam / scoreMyTeam : scoreMyTeam / scoreOtherTeam;
    if (r > 0.8f && r < 1.2f) r = 1;
    return std::clamp(r, 0.5f, 2.f);
}

std::vector<int> BattleManager::GetRankOrder() {
    // Gives roster slots, best first: totals of 50, 90 and 70 give 1, 2, 0.
    ReList();
    const std::vector<Handle<Skater>>& skaters = roster();
    std::vector<int> order;
    for (const Handle<Skater>& each : sortedPlayers) {
        const auto at = std::ranges::find(skaters, each.Get(), [](const Handle<Skater>& s) { return s.Get(); });
        if (at != skaters.end()) order.push_back(static_cast<int>(at - skaters.begin()));
    }
    return order;
}

std::string BattleManager::RosterText() const {
    std::vector<int> views;
    // An empty slot is written as 0 rather than left out, so the later ones keep their positions
    // and sides.
    for (const Handle<Skater>& each : roster()) views.push_back(each && each->view ? each->view->viewId : 0);
    return IntListText(views);
}

bool BattleManager::FollowRoster() {
    const rooms::Properties& properties = GameRooms().RoomProperties();
    const auto found = properties.find(kRosterKey);
    if (found == properties.end() || !std::holds_alternative<std::string>(found->second)) return false;
    const auto views = ParseIntList(std::get<std::string>(found->second), 0);
    // Zeros are removed before looking for repeats, since several slots may be empty: 12, 0, 0 is
    // accepted, but 12, 0, 12 is not, as one skater cannot fill two slots.
    const auto isSound = [&] {
        if (!views || std::ssize(*views) > battleSize()) return false;
        std::vector<int> listed = *views;
        std::erase(listed, 0);
        std::ranges::sort(listed);
        return std::ranges::adjacent_find(listed) == listed.end() &&
               std::ranges::all_of(listed, [](int view) { return view > 0; });
    };
    if (!isSound()) {
        Log::Warning("the battle room's roster is not one to follow");
        return false;
    }

    std::vector<Handle<Skater>>& skaters = roster();
    // With 21, 11, 31 listed and skaters 11, 21, 41 here, the result is 21, 11, an empty slot, 41:
    // a listed skater that is missing keeps its place, and an unlisted one goes to the end.
    std::vector<Handle<Skater>> ordered(views->size()), unlisted;
    for (const Handle<Skater>& each : skaters) {
        if (!each) continue;
        const auto at = std::ranges::find(*views, each->view ? each->view->viewId : 0);
        if (at == views->end()) {
            unlisted.push_back(each);
        } else {
            ordered[static_cast<std::size_t>(at - views->begin())] = each;
        }
    }
    ordered.insert(ordered.end(), unlisted.begin(), unlisted.end());
    // An order that already matches counts as followed, and the list need not be shown anew.
    if (ordered == skaters) return true;
    skaters = std::move(ordered);
    RelistBeforeBattle();
    return true;
}

void BattleManager::RelistBeforeBattle() {
    uiBattle->ResetListBySkaters();
    if (isTeams()) return;
    const std::vector<Handle<Skater>>& skaters = roster();
    // Before the battle the number shown is the roster position, not a rank by score.
    for (std::size_t i = 0; i < skaters.size(); ++i)
        if (skaters[i]) skaters[i]->txmRank->text = std::to_string(i + 1);
}

void BattleManager::Bump(const std::string& me, const std::string& meNum, const std::string& you,
                         const std::string& youNum, int result) {
    uiBattle->ShowBump(me, meNum, you, youNum, result);
}

// ---- The end ----

void BattleManager::EndBattle() {
    GameRooms().Disconnect();
    // Leaving the scene waits a moment after the disconnect; onAppPause calls endBattle directly
    // instead.
    CallLater("endBattle", 0.05f, &BattleManager::endBattle);
}

void BattleManager::endBattle() {
    progressManager->RemoveAllSkaters();
    DB::instance().gameMode = DB::GameMode::MYPARK;
    // The skaters are removed in either case, but the scene is loaded only when another one is
    // open.
    if (Owner().GetScene().Name() != "SoloPark") Scene::Load("SoloPark");
}

void BattleManager::onAppPause(bool paused) {
    if (!paused) return;
    GameRooms().Disconnect();
    endBattle();
}

}  // namespace velmora
