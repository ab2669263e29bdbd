// Skater: its messages to the other players of a room, and the copies of the skaters that other clients simulate.
//
// Every call comes from another client, so each is taken only from the skater's driver (or, for the battle's start,
// from the room's master), and only with arguments of the right types, finite and within their ranges.
#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/TrickInfo.h"
#include "game/modes/BattleManager.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/online/GameRooms.h"
#include "game/online/RoomView.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/skater/ThirdPersonNetwork.h"
#include "game/ui/UIController.h"
#include "game/ui/UISkate.h"

namespace velmora {
namespace {

using rooms::Values;
using From = RoomView::From;

// When a copy of a skater appears with a newer view, each client answers by announcing its own
// player and bots through SyncMineSkater. On the receiving side receiveEditSkater finds the copy a
// place in the list, and SetOtherPeer turns off its physics and scoring and lets
// ThirdPersonNetwork move it. From then on clips, chat, clothes, tricks, falls and scores arrive
// through the handlers that onCreate binds. The shared list DB::Skaters ties it together: its
// order gives the battle slots, and its size decides whether several of the messages are sent at
// all.
constexpr float kCatchUpFade = 0.1f;      // seconds, into the clip that a newcomer's copy of a skater starts with
constexpr float kMostBattleScore = 1e9f;  // far beyond any minute of tricks

bool isBattle() {
    return DB::instance().gameMode == DB::GameMode::BATTLE;
}

}  // namespace

void Skater::onCreate() {
    view = Owner().Require<RoomView>();
    thirdPersonNetwork = Owner().Require<ThirdPersonNetwork>();
    // Movement does not go through the calls below: the view passes its state to and from
    // ThirdPersonNetwork.
    view->writeState = [this] { return thirdPersonNetwork->WriteState(); };
    view->readState = [this](const Values& state) { return thirdPersonNetwork->ReadState(state); };
    view->onInstantiate = [this] { SyncEditSkater(); };
    bindRoomCalls();
}

// The names are plain strings that must match those given to Call, including receiveTrickInfo,
// receiveRgd and receiveScore in the landing and jump code. A handler checks its arguments before
// it touches the skater.
void Skater::bindRoomCalls() {
    view->Bind("receiveEditSkater", From::Driver, [this](int, const Values& args) {
        // The order and types must match the list in SyncMineSkater: wear, display name, user
        // name, class, index, pid, bot flag and total.
        const auto read = ReadArgs<std::string, std::string, std::string, std::string, int, int, bool, int>(args);
        if (!read) return Log::Warning("receiveEditSkater: not a skater");
        std::apply([this](auto&&... each) { receiveEditSkater(each...); }, *read);
    });
    view->Bind("receiveAnimation", From::Driver, [this](int, const Values& args) {
        const auto read = ReadArgs<std::string, float>(args);
        if (!read || !skst) return;
        const auto [name, time] = *read;
        if (!skst->Knows(name) || time < 0 || time > 10) return;
        // The values are passed as parameters and not captured, because a coroutine keeps its
        // parameters while the lambda object, with its captures, is gone before the wait ends.
        StartRoutine([](Skater* self, std::string clip, float fade, float wait) -> Routine {
            co_await WaitSeconds(wait);
            // The wait is five frames long, measured by the frame in which the call arrived, about
            // 0.08 s at 60 frames a second. The state component is tested again after it.
            if (self->skst) self->skst->toCrossFade(clip, fade);
        }(this, name, time, Time::Delta() * 5));
    });
    view->Bind("receiveChat", From::Driver, [this](int, const Values& args) {
        if (const auto read = ReadArgs<std::string, std::string>(args))
            std::apply([this](auto&&... each) { receiveChat(each...); }, *read);
    });
    view->Bind("receiveWear", From::Driver, [this](int, const Values& args) {
        const auto read = ReadArgs<std::string>(args);
        if (!read) return;
        // Stored even when there is no editor yet to show it.
        UserWear = std::get<0>(*read);
        if (skedi) skedi->SetAllTexStr(UserWear, false);
    });
    view->Bind("receiveDisplayName", From::Driver, [this](int, const Values& args) {
        const auto read = ReadArgs<std::string>(args);
        if (!read) return;
        txmName->text = std::get<0>(*read);
        if (skeui) skeui->ResetPlayerList(true);
    });
    view->Bind("receiveTrickInfo", From::Driver, [this](int, const Values& args) {
        const auto read = ReadArgs<int, int>(args);
        if (!read) return;
        const auto [id, sc] = *read;
        // The sender uses -1 for a trick that has ended or been lost in a fall.
        TrickInfoOnAir = id == -1 ? nullptr : DB::instance().dbTrick->GetTrickInfo(id);
        scorePeerOnAir = std::max(sc, 0);
    });
    view->Bind("receiveRgd", From::Driver, [this](int, const Values& args) {
        const auto read = ReadArgs<bool, Vec3>(args);
        if (!read) return;
        const auto [isr, vel] = *read;
        // Sets the flag directly instead of calling rgd, which would toggle by this copy's
        // kinematic body, switch its collider on or off and send a message of its own.
        onRagdoll_ = isr;
        // Each axis is limited on its own: (250, 0, -3) becomes (100, 0, -3).
        if (skst) skst->ToRagdoll(isr, glm::clamp(vel, Vec3(-100), Vec3(100)));
    });
    view->Bind("receiveScore", From::Driver, [this](int, const Values& args) {
        const auto read = ReadArgs<float>(args);
        if (!read || !score) return;
        score->ReceivePeerScore(std::clamp(std::get<0>(*read), 0.f, kMostBattleScore));
    });
    view->Bind("prepareBattle", From::Master, [this](int, const Values&) {
        Log::Info("prepareBattle()");
        // Bots and copies ignore the call, so a client acts on it only through its own player's
        // skater. The same holds for startBattle.
        if (!IsAi && !IsOtherPeer && battleManager) battleManager->PrepareBattle();
    });
    view->Bind("startBattle", From::Master, [this](int, const Values&) {
        Log::Info("startBattle()");
        if (!IsAi && !IsOtherPeer && battleManager) battleManager->StartBattle();
    });
}

bool Skater::isInARoomWithOthers() const {
    return IsInRoom() && DB::instance().Skaters.size() > 1;
}

bool Skater::isBattleInRoom() const {
    return isBattle() && IsInRoom();
}

// ---- Announcing ----

void Skater::SyncMineSkater() {
    DB& db = DB::instance();
    Pid = GameRooms().LocalActor();
    const auto& skaters = db.Skaters;
    // A skater that is not in the list gets the list's size as its index, which takeBattleSlot
    // treats as a request to go at the end.
    const int index = static_cast<int>(
        std::ranges::find(skaters, this, [](const Handle<Skater>& s) { return s.Get(); }) - skaters.begin());
    if (IsAi && skai) {
        const BotInfo& bot = skai->botInfo;
        view->Call("receiveEditSkater", {bot.StrWear, bot.UserDisplayName, bot.UserName, bot.Class, index, Pid, IsAi,
                                         GetTotalScoreTricks()});
    } else {
        view->Call("receiveEditSkater", {db.StrWear, db.UserDisplayName, db.UserID, DB::GetClass(db.CurrentRankHistory),
                                         index, Pid, IsAi, GetTotalScoreTricks()});
    }
    // Only the player's own id is kept, not a bot's; SyncEditSkater compares newcomers with it.
    if (!IsAi) db.ViewId = view->viewId;
}

int Skater::GetTotalScoreTricks() {
    // Computed once and then kept. On a copy this holds the total that its driver announced. A
    // total of 0 is worked out again on every call.
    if (totalScoreTricks > 0) return totalScoreTricks;
    const DBTrick& tricks = *DB::instance().dbTrick;
    int total = 0;
    if (IsAi) {
        for (std::size_t i = 0; i < queueBotAir_.size(); ++i)
            total += tricks.GetScoreByLv(queueBotAir_[i]->ID, i < queueBotAirLv_.size() ? queueBotAirLv_[i] : 1);
    } else {
        for (const TrickInfo* trick : tricks.queueTrickA) total += tricks.GetScore(trick->ID);
    }
    return totalScoreTricks = total;
}

void Skater::SyncEditSkater() {
    DB& db = DB::instance();
    // Only a copy with a higher view id than the player's gets an answer: with an id of 5, a copy
    // numbered 8 does and one numbered 3 does not.
    if (view->IsMine() || db.ViewId >= view->viewId) return;
    try {
        // Loops over a copy of the list, so a change to the original during the calls cannot
        // invalidate the iteration.
        for (const Handle<Skater>& each : std::vector(db.Skaters)) {
            if (!each || each->IsOtherPeer) continue;
            each->SyncMineSkater();
            // Clips go out only while somebody is there to see them, so the newcomer has seen none of them yet.
            if (each->skst && !each->skst->NextClip().empty())
                each->view->Call("receiveAnimation", {each->skst->NextClip(), kCatchUpFade});
        }
    } catch (const std::exception& error) {
        Log::Error("the skaters could not be announced: {}", error.what());
        // A client that could not announce its skaters would be missing or incomplete for the
        // others, so it leaves the room.
        if (uiController) uiController->progressManager->forceLeft();
    }
}

// ---- A copy of another client's skater ----

void Skater::receiveEditSkater(const std::string& wear, const std::string& dname, const std::string& uname,
                               const std::string& c, int index, int p, bool isai, int total) {
    DB& db = DB::instance();
    Log::Info("receiveEditSkater(){} dname:{} index:{} pid:{} isai:{} total:{}", Owner().name, dname, index, p,
              isai ? "True" : "False", total);
    Log::Info("Skaters.Count: {}", db.Skaters.size());
    // SyncMineSkater runs again for each newcomer, so a copy already in the list gets the same
    // announcement more than once; the repeats end here, before they can take a second slot or
    // raise the player count.
    if (db.GetSkater(Owner()) || p <= 0 || total < 0) return;
    // The slot is settled before anything else changes, so a refused skater is merely switched off
    // and has no entry in the list.
    const std::optional<int> slot = isBattle() ? takeBattleSlot(index) : std::nullopt;
    if (isBattle() && !slot) {
        // More skaters than the battle holds: the room is not of this battle's size, or its sender is wild.
        Log::Warning("receiveEditSkater: no slot {} left for {}", index, dname);
        return Owner().SetActive(false);
    }
    if (!isBattle()) db.Skaters.emplace_back(this);

    // Must come before the fields below are filled: it starts the skater if need be, which
    // supplies the editor used for the clothes.
    SetOtherPeer();
    Object& attach = *Owner().GetScene().Find("Attach");
    // Only the master keeps the count of players, adding one for each skater accepted.
    if (isBattle() && GameRooms().IsMaster())
        if (ProgressManager* progress = attach.Get<ProgressManager>()) progress->AddPlayerCount(1);
    skedi->SetAllTexStr(wear, false);
    UserWear = wear;
    txmName->text = dname;
    txmRank->text = "";
    UserName = uname;
    UserClass = c;
    Pid = p;
    IsAi = isai;
    totalScoreTricks = total;
    if (isBattle()) {
        if (BattleManager* battle = attach.Get<BattleManager>()) {
            battle->Entry(*slot, dname);
            // The sender may count its slot otherwise than the master, which has the last word.
            if (!GameRooms().IsMaster()) battle->FollowRoster();
        }
    } else if (skeui) {
        skeui->ResetPlayerList(true);
    }
}

// The slot that the sender names, if it is free. One beyond the list, or none, goes after those already there, as the
// sender counts: the free slots before it are kept for skaters still to be announced. A taken slot, or one that finds
// no room at the end, goes to the first free one. Never more than the battle holds.
std::optional<int> Skater::takeBattleSlot(int index) {
    // With room for four and a list of A, empty, C: index 1 takes the gap; index 0 is taken and
    // falls back to that gap; index 3 is appended as slot 3 and leaves the gap open. When all four
    // places are filled, the result is empty.
    std::vector<Handle<Skater>>& skaters = DB::instance().Skaters;
    const auto count = std::ssize(skaters);
    const bool hasRoom = count < DB::instance().NumBtlPlayers;
    const auto append = [&] {
        skaters.emplace_back(this);
        // The count was read before the append, so it is the index of the new entry.
        return static_cast<int>(count);
    };
    if (index >= 0 && index < count) {
        // An empty handle marks a free slot.
        if (!skaters[static_cast<std::size_t>(index)]) {
            skaters[static_cast<std::size_t>(index)] = this;
            return index;
        }
        Log::Info("receiveEditSkater: slot {} is taken", index);
    } else if (hasRoom) {
        return append();
    }
    const auto empty = std::ranges::find_if(skaters, [](const Handle<Skater>& s) { return !s; });
    if (empty != skaters.end()) {
        *empty = this;
        return static_cast<int>(empty - skaters.begin());
    }
    // Reached with room left only when the named slot was taken and the list has no gap.
    if (hasRoom) return append();
    return std::nullopt;
}

// Turns this skater into a puppet. Gravity, colliders, grinding, scoring and its own updates go
// off, because its movement comes from the network and local physics would pull against it.
void Skater::SetOtherPeer() {
    IsOtherPeer = true;
    if (!skedi) StartSkater();
    // Runs before the switches below, so that they have the last word over whatever it sets up.
    Init();
    Rigi->SetUseGravity(false);
    Rigi->SetKinematic(true);
    colMain_->SetEnabled(false);
    CenterOfBalance->SetActive(true);
    UnderOfBalance->Require<Collider>().SetEnabled(false);
    UnderOfBalance->SetActive(false);
    Object& guard = *Owner().FindChild("penetrateGuard");
    guard.Require<Collider>().SetEnabled(false);
    guard.SetActive(false);
    grind->SetEnabled(false);
    score->SetEnabled(false);
    SetEnabled(false);
    // Set before the component is enabled, so that its first update already follows.
    thirdPersonNetwork->isFollowing = true;
    thirdPersonNetwork->SetEnabled(true);

    if (isBattle()) return;
    // Outside a battle the copy borrows the UI of the first skater simulated here, which lets its
    // chat lines and name changes appear on this player's screen. Without such a skater the
    // pointers stay as they were, hence the null tests in the handlers.
    for (const Handle<Skater>& each : DB::instance().Skaters) {
        if (!each || each->IsOtherPeer) continue;
        skeui = each->skeui;
        skeuirep = each->skeuirep;
        break;
    }
}

void Skater::receiveChat(const std::string& uid, const std::string& mes) {
    Log::Info("receiveChat() {} / {}", mes, Owner().name);
    // UserName was filled from the sender's user id in the announcement, so a driver can write
    // only under the name it announced.
    if (uid != UserName) return Log::Warning("a line for another player's bar, from {}", UserName);
    if (skeui) skeui->ShowChatMessage(uid, mes);
}

// ---- Sending ----

void Skater::SyncAnmation(const std::string& name, float time) {
    // A view id of 0 means the skater has no place in a room yet.
    if (!view || view->viewId == 0) return;
    // Nobody else is listed to see the clip; SyncEditSkater later sends the current one to a
    // newcomer.
    if (DB::instance().Skaters.size() < 2) return;
    view->Call("receiveAnimation", {name, time});
}

void Skater::SendChat(const std::string& mes) {
    const DB& db = DB::instance();
    // The player's own line is shown directly, and the others get it through receiveChat.
    if (skeui) skeui->ShowChatMessage(db.UserID, mes);
    Log::Info("SendChat() {} / {}", mes, Owner().name);
    view->Call("receiveChat", {db.UserID, mes});
}

void Skater::SendWear() {
    // Nothing is lost when the player is alone, since SyncMineSkater sends the current clothes to
    // whoever joins later.
    if (DB::instance().Skaters.size() > 1) view->Call("receiveWear", {DB::instance().StrWear});
}

void Skater::SendDisplayName() {
    view->Call("receiveDisplayName", {DB::instance().UserDisplayName});
}

}  // namespace velmora
