// ProgressManager: battle rooms. Finding or making a room that suits the battle size, the player's wealth and class;
// its park, its count of skaters and its bot records in the room's properties; the bots; and what happens when a
// player leaves or the master changes.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/modes/BattleManager.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/RoomInfoTemp.h"
#include "game/modes/SkaterAI.h"
#include "game/modes/TimeManager.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/online/RoomView.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIController.h"
#include "game/ui/UISkate.h"

namespace velmora {
namespace {

using enum DB::GameMode;

// The value is a std::int32_t that counts bots as well as people, unlike
// RoomInfoTemp::CountPlayers, so the two can't be compared.
constexpr const char* kCountKey = "playerCountIncludeBot";
constexpr const char* kBotStockKey = "BotStock";
constexpr int kRichX = 100000;  // above it, a player battles only the rich
// People, not skaters: both limits are below the size of the battle they belong to, and the places
// left over are for bots.
constexpr int kTenRoomPeople = 5, kTeamRoomPeople = 2;
constexpr int kParksTen = 5, kParksTeams = 4;

// How a class shows in a room's name: `search` is what must follow the room's kind for a match,
// and `name` is the same text with the `_p` that the park's number is put after.
struct Band {
    std::string_view letters, search, name;
};
// The band without letters has to stay last, since bandOf passes over it in its loop and falls
// back on it through back().
constexpr std::array kBands{
    Band{"N", "_N_", "_N_p"},    Band{"FG", "_FG_", "_FG_p"}, Band{"DE", "_DE_", "_DE_p"},
    Band{"BC", "_BC_", "_BC_p"}, Band{"", "_SA_", "_SA_p"},  // A, S or any other
};

const Band& bandOf(const std::string& letter) {
    // The length test matters because find also succeeds for an empty string and for a whole "FG".
    // So "E" gives the "DE" band, while "S", "" and "FG" all give the last one.
    for (const Band& band : kBands)
        if (!band.letters.empty() && band.letters.find(letter) != std::string_view::npos && letter.size() == 1)
            return band;
    return kBands.back();
}

std::string roomKind() {
    const DB& db = DB::instance();
    // Wealth is judged before size: 100001 gives "vmbattle" for both sizes, while exactly 100000
    // still gives "tbattle" or "battle".
    if (db.GetTotalX() > kRichX) return "vmbattle";
    return db.NumBtlPlayers == 6 ? "tbattle" : "battle";
}

// The room's count of skaters, when it is a number.
std::optional<int> readCount(const rooms::Properties& properties) {
    // A count of the wrong type reads the same as a missing one. OnJoinedRoomBattle tells the two
    // apart by asking whether the key is there at all.
    const auto count = properties.find(kCountKey);
    if (count == properties.end() || !std::holds_alternative<std::int32_t>(count->second)) return std::nullopt;
    return std::get<std::int32_t>(count->second);
}

// The number of bots that the room's creator adds at once, by a draw from 1 to 54: most rooms start small.
int firstBots(int ch, bool isTeams) {
    // Each pair is the highest draw for its number of bots: 10 draws of the 54 give none, 9 give
    // one, and only 2 give eight. Three against three folds the entries by five, so a draw of 43,
    // entry 5, gives no bots, and 4 is the most; with the creator that makes 5 of 6.
    constexpr std::array<std::pair<int, int>, 9> kUpTo{
        {{10, 0}, {19, 1}, {27, 2}, {34, 3}, {40, 4}, {45, 5}, {49, 6}, {52, 7}, {54, 8}}};
    for (std::size_t i = 0; i < kUpTo.size(); ++i)
        if (ch <= kUpTo[i].first) return isTeams ? static_cast<int>(i % 5) : kUpTo[i].second;
    return 0;
}

}  // namespace

// ---- Into a battle ----

void ProgressManager::startBattle() {
    battleManager = Owner().Get<BattleManager>();
    timeManager = Owner().Get<TimeManager>();
    // Connecting starts from an idle client only. From there the service's events lead on: the
    // room list to searchBattleRoom, then a join or a creation, and either of them to
    // onJoinedBattleRoom.
    if (!GameRooms().IsIdle()) return forceLeft();
    ConnectToRooms();
}

void ProgressManager::searchBattleRoom() {
    const std::vector<RoomInfoTemp>& listed = DB::instance().TempRoomInfoes;
    if (listed.empty()) return MakeNewRoom();

    myClass = DB::GetClass(DB::instance().CurrentRankHistory);
    // The list tells nothing of class or park except through the name, so the match is made on its
    // beginning. A class "F" player in a ten-skater battle wants "battle_FG_", which
    // "tbattle_FG_p1_" doesn't start with.
    const std::string wanted = roomKind() + std::string(bandOf(myClass).search);
    // The rich share one kind of room for both sizes; a room of the other size would never fill right, and the
    // battle scene is already set out for the size the player chose.
    const int people = DB::instance().NumBtlPlayers == 6 ? kTeamRoomPeople : kTenRoomPeople;
    for (const RoomInfoTemp& room : listed) {
        if (!room.RoomName.starts_with(wanted) || !room.IsOpen || room.CountPlayers >= kTenRoomPeople) continue;
        if (room.MaxPlayers != people) continue;
        numParkBattle = -1;
        // The park is read back from the name that makeBattleRoom wrote: "battle_FG_p3_" and its
        // random tail give 3. The reset to -1 above both drives the loop and shows that no number
        // was found; then a room of our own is made instead.
        for (int park = 0; park < kParksTen && numParkBattle < 0; ++park)
            if (room.RoomName.find("_p" + std::to_string(park) + "_") != std::string::npos) numParkBattle = park;
        if (numParkBattle < 0) return MakeNewRoom();
        return GameRooms().JoinRoom(room.RoomName);
    }
    MakeNewRoom();
}

void ProgressManager::makeBattleRoom() {
    // The room is created only in the success callback, because its creator publishes the bot
    // stock as soon as it is in. The other callback gives the battle up.
    DB::instance().connect->AutoGetBotPlayers(
        WhileAlive([this] {
            DB& db = DB::instance();
            const bool isTeams = db.NumBtlPlayers == 6;
            myClass = DB::GetClass(db.CurrentRankHistory);
            if (isTeams) {
                const float v = Random::Value();
                // The parks are weighted here: park 2 comes up 35 times in 100, park 1 25 times,
                // and parks 0 and 3 20 times each.
                numParkBattle = v < 0.35f ? 2 : v < 0.6f ? 1 : v < 0.8f ? 0 : 3;
            } else {
                numParkBattle = Random::Range(0, kParksTen);
            }
            const int parks = isTeams ? kParksTeams : kParksTen;
            // The same park twice running is avoided by moving on one, wrapping at the end: after
            // a three-against-three battle in park 3, another 3 becomes 0.
            if (numParkBattle == db.NumParkBattle) numParkBattle = (numParkBattle + 1) % parks;

            // The format must agree with searchBattleRoom, which takes kind, band and park from
            // it, for example "tbattle_DE_p2_" and a random tail. The underscore after the number
            // is part of what it looks for.
            const std::string name = roomKind() + std::string(bandOf(myClass).name) + std::to_string(numParkBattle) +
                                     "_" + Connect::GenRandomString(10, false);
            GameRooms().CreateRoom(name, {.maxPlayers = isTeams ? kTeamRoomPeople : kTenRoomPeople});
        }),
        WhileAlive([this] { forceLeft(); }));
}

void ProgressManager::onJoinedBattleRoom() {
    DB& db = DB::instance();
    rooms::RoomClient& client = GameRooms();
    // Done by the creator while it is alone. A leaver's skater is then dealt with by
    // onPlayerLeftBattle, which destroys it, or leaves it in place in a full three-against-three
    // battle.
    if (client.IsMaster() && client.Players().size() == 1) client.SetRemoveObjectsOfLeavers(false);
    const JsonBattle& battle = *db.jsonBattle;
    // The number came from a room's name or a draw and is about to index `parks`, so it is checked
    // against what the battle data really holds.
    if (numParkBattle < 0 || numParkBattle >= static_cast<int>(battle.parks.size())) {
        Log::Error("the battle room's park {} is not one of ours", numParkBattle);
        return forceLeft();
    }
    Log::Info("battle park {}", numParkBattle);
    db.dbJib->JsonParkBattle = battle.parks[static_cast<std::size_t>(numParkBattle)];
    db.NumParkBattle = numParkBattle;
    parkEditor->Init();
    CallLater("OnJoinedRoomBattle", 0.1f, &ProgressManager::OnJoinedRoomBattle);
}

void ProgressManager::OnJoinedRoomBattle() {
    DB& db = DB::instance();
    rooms::RoomClient& client = GameRooms();
    const rooms::Properties& properties = client.RoomProperties();
    // A room that another master made says how many it holds and who its bots are; one that says it wrongly is not
    // one to battle in. The room's creator finds neither yet.
    const std::optional<int> count = readCount(properties);
    roomPlayerCount = count.value_or(0);
    Log::Info("playerCountIncludeBot: {}", roomPlayerCount);
    // A joiner needs a count that leaves a place beyond its own: 0 to 4 in a battle of 6. Only the
    // master may find no count, and only if the key is missing altogether; one of the wrong type
    // is refused for the master too.
    const bool isCountSound =
        count ? *count >= 0 && *count < db.NumBtlPlayers - 1 : client.IsMaster() && !properties.contains(kCountKey);
    if (!isCountSound || !cameraController || !goCanvasSkate || !goCanvasJoy || !battleManager) {
        Log::Error("the battle room's count of skaters is not one to join");
        return forceLeft();
    }

    if (client.IsMaster()) {
        client.SetRoomProperties({{kBotStockKey, db.GetStrBotStock()}, {kCountKey, roomPlayerCount}});
    } else {
        const auto stock = properties.find(kBotStockKey);
        if (stock == properties.end() || !std::holds_alternative<std::string>(stock->second) ||
            !db.SetBotStockByStr(std::get<std::string>(stock->second))) {
            Log::Error("the battle room's bot records are not nine sound ones");
            return forceLeft();
        }
    }

    // A client that is master of a room which already counts skaters adds no first bots.
    if (client.IsMaster() && roomPlayerCount == 0) {
        const int bots = firstBots(Random::Range(1, 55), db.NumBtlPlayers == 6);
        for (int i = 0; i < bots; ++i) PutBot(true);
        if (bots > 0) cameraController->WaitSkateUpdate = 1;
    }

    Object* made = roomObjects->Instantiate(RoomObjects::kNetworkedPrefab, db.GetRandomPosition(0, 0), kNoRotation);
    if (!made) return forceLeft();
    skater = made->Require<Skater>();
    // The skaters already counted get empty places ahead of our own: with a count of 3 and an
    // empty list, ours lands at index 3 until the roster is followed.
    if (!client.IsMaster()) db.Skaters.resize(db.Skaters.size() + static_cast<std::size_t>(roomPlayerCount));
    db.Skaters.emplace_back(skater);
    // Skaters announced before now took the first places; the master's roster puts them where they are.
    if (!client.IsMaster()) battleManager->FollowRoster();

    skater->SyncMineSkater();
    made->name = db.UserDisplayName;
    goCanvasSkate->SetActive(true);
    goCanvasJoy->SetActive(true);
    uiController->ShowBattleUI();
    skater->SetMySkater();
    skater->SetData(cameraController, uiController, &goCanvasSkate->Require<UISkate>(), nullptr);
    skater->MenuToSkate();
    cameraController->Init(*skater);
    uiController->SetS(*skater);

    // The index is looked up afresh, since following the roster may have moved our skater from the
    // end of the list.
    const auto own = std::ranges::find(db.Skaters, skater.Get(), [](const Handle<Skater>& s) { return s.Get(); });
    battleManager->Entry(static_cast<int>(own - db.Skaters.begin()), db.UserDisplayName);
    if (client.IsMaster()) AddPlayerCount(1);
    Owner().Require<GameSound>().StartWait();
}

void ProgressManager::AddPlayerCount(int n) {
    DB& db = DB::instance();
    roomPlayerCount += n;
    rooms::RoomClient& client = GameRooms();
    client.SetRoomProperties({{kBotStockKey, db.GetStrBotStock()},
                              {kCountKey, roomPlayerCount},
                              {BattleManager::kRosterKey, battleManager ? battleManager->RosterText() : ""}});
    // With 6 skaters the room closes at a count of 5. A negative `n` lowers the count, but nothing
    // here opens the room again.
    if (roomPlayerCount >= db.NumBtlPlayers - 1) client.SetRoomOpen(false);
}

void ProgressManager::PublishRoster() {
    if (battleManager) GameRooms().SetRoomProperties({{BattleManager::kRosterKey, battleManager->RosterText()}});
}

void ProgressManager::onRoomPropertiesChanged(const rooms::Properties& changed) {
    // The master wrote the roster and has no need to follow it. A change that arrives before our
    // skater exists isn't lost, as OnJoinedRoomBattle follows the roster itself once it is listed.
    if (DB::instance().gameMode != BATTLE || GameRooms().IsMaster() || !battleManager || !skater) return;
    if (changed.contains(BattleManager::kRosterKey)) battleManager->FollowRoster();
}

void ProgressManager::putBattleBot(bool isyet) {
    DB& db = DB::instance();
    Object* made = roomObjects->Instantiate(RoomObjects::kNetworkedPrefab, kZero, kNoRotation, /*isRoomObject=*/true);
    if (!made) {
        // Set before EndBattle, so that the flag is already up while the battle is being ended.
        db.IsForceLeft = true;
        if (battleManager) battleManager->EndBattle();
        return;
    }
    Skater& bot = made->Require<Skater>();
    try {
        db.Skaters.emplace_back(bot);
        AddPlayerCount(1);
        bot.IsAi = true;
        bot.StartSkater();
        bot.Tra->SetPosition(db.GetRandomPosition(0, 0) - Vec3(0, 7, 0));
        if (isyet) bot.Rigi->SetVelocity(bot.Tra->Forward() * 10.f);
        bot.SyncMineSkater();
        if (battleManager)
            battleManager->Entry(static_cast<int>(db.Skaters.size()) - 1, bot.skai->botInfo.UserDisplayName);
    } catch (const std::exception& error) {
        Log::Error("a battle bot could not be made: {}", error.what());
        db.IsForceLeft = true;
        if (battleManager) battleManager->EndBattle();
    }
}

void ProgressManager::onPlayerLeftBattle(const rooms::Player& player) {
    DB& db = DB::instance();
    // In a full three-against-three battle the leaver's skater stays in the list, and neither the
    // count nor the roster changes.
    if (db.NumBtlPlayers == 6 && db.Skaters.size() == 6) return Log::Info("Skip Remove Player in 3vs3");
    int removed = 0;
    std::erase_if(db.Skaters, [this, &player, &removed](const Handle<Skater>& each) {
        // Empty places are kept, unlike in onPlayerLeft, because they stand for counted skaters
        // that haven't shown up yet.
        if (!each || each.Get() == skater.Get() || each->IsAi || each->Pid != player.actor) return false;
        each->Owner().Destroy();
        ++removed;
        return true;
    });
    // Each client removes the skater from its own list, but the shared count is lowered by the
    // master alone; otherwise one leaver would be subtracted several times.
    if (GameRooms().IsMaster())
        for (int i = 0; i < removed; ++i) AddPlayerCount(-1);
    if (battleManager && !battleManager->IsFinished) battleManager->RelistBeforeBattle();
}

void ProgressManager::onMasterSwitched(int actor) {
    rooms::RoomClient& client = GameRooms();
    const bool isMaster = client.IsMaster();
    Log::Info("the master is now actor {} ({})", actor, isMaster ? "this client" : "another client");
    if (DB::instance().gameMode != BATTLE || !isMaster) return;

    // The count as the last master left it, unless it is wild; and never fewer than the skaters that are listed, so
    // that the room closes once the battle is full.
    DB& db = DB::instance();
    const int listed =
        static_cast<int>(std::ranges::count_if(db.Skaters, [](const Handle<Skater>& s) { return bool(s); }));
    const std::optional<int> count = readCount(client.RoomProperties());
    // For a battle of 10, a published 7 with 8 skaters listed gives 8; a published 40 is taken as
    // 0, so the listed number decides.
    roomPlayerCount = std::max(count && *count >= 0 && *count <= db.NumBtlPlayers ? *count : 0, listed);
    client.SetRoomProperties(
        {{kCountKey, roomPlayerCount}, {BattleManager::kRosterKey, battleManager ? battleManager->RosterText() : ""}});
    if (roomPlayerCount >= db.NumBtlPlayers - 1) client.SetRoomOpen(false);

    const bool finished = battleManager && battleManager->IsFinished;
    const bool isLineUp = cameraController->mode == CameraController::ModeCamera::BATTLEPAUSE && db.Skaters.size() <= 6;
    // The loop runs over a copy, so its iterators hold even if restarting a bot changes the list.
    for (const Handle<Skater>& each : std::vector(db.Skaters)) {
        if (!each || !each->IsAi) continue;
        each->ReStartAsBot();
        // Restarted bots must not drive off during a line-up or after the end. `false` leaves
        // their velocity alone instead of holding them still.
        if (finished || isLineUp) each->skai->ToPause(false);
    }
    if (!finished && timeManager && !timeManager->IsOnBattle()) timeManager->battleParkIn();
}

}  // namespace velmora
