// Runs one online battle in the battle scene: waits for the roster to fill (adding bots while nobody comes), prepares
// it (the split into sides in three against three), shows the entry list and the line-up, starts the battle on every
// client at once, keeps the standings while skaters score, and at the end shows the results, grants EX and trick
// experience, records the rank and goes back to the own park.
//
// Every client runs one. The room's master decides the timing: it runs the waiting clock, the delayed steps and the
// bots, and tells the others to prepare and to start with the calls "prepareBattle" and "startBattle". It also keeps
// the order of the roster, and with it the sides: it writes the view of each slot to the room's "Roster", which the
// others follow, since skaters announced at the same moment on two clients can take their slots in either order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class CameraController;
class ProgressManager;
class Skater;
class TimeManager;
class UIBattle;

class BattleManager : public Component {
public:
    // ---- Set by the scene ----

    Handle<CameraController> cameraController;
    Handle<UIBattle> uiBattle;
    Handle<ProgressManager> progressManager;
    Handle<TimeManager> timeManager;

    std::vector<Handle<Skater>> sortedPlayers;  // by battle score, best first
    int rankMine = 0;                           // from 1; 0 until known
    int AddEx = 0;
    bool IsFinished = false;
    std::array<int, 3> Achieves{};  // EX for ranks 1 to 3 of ten skaters
    float scoreMyTeam = 0, scoreOtherTeam = 0;
    int indRes = -1;  // after a three-against-three result, the losers' first slot

    // A skater has entered at that slot: the player's, a bot, or another player's.
    void Entry(int slot, const std::string& displayName);
    void PrepareBattle();
    void StartBattle();
    void ReList();
    void SetWhoInfo(int slot, int gain);
    float GetScoreGapTeam(int slot) const;
    std::vector<int> GetRankOrder();
    void RelistBeforeBattle();
    // The room property that holds the master's roster: the view of each slot, 0 for an empty one.
    static constexpr const char* kRosterKey = "Roster";
    std::string RosterText() const;
    // On a client that is not the master: the roster in the master's order, as far as this client knows its skaters;
    // those the master has not listed yet go after. False, and nothing changes, when the room has no sound roster.
    bool FollowRoster();
    void Bump(const std::string& me, const std::string& meNum, const std::string& you, const std::string& youNum,
              int result);
    void EndBattle();

private:
    void onStart() override;
    void onFrame() override;
    void onAppPause(bool paused) override;

    void waitTick();
    bool checkRoster(bool keepSides);
    void splitIntoSides();
    void showEntry();
    void poseSides(bool isResult);
    void placeAtStartLines();
    void onGo();
    void onFinish();
    void onEnd();
    void reward();
    void endBattle();
    bool isMaster() const;
    bool isOwnSideLow() const;  // the player's side is slots 0-2

    Vec3 myPosPose{38, 0, -3}, otPosPose{38, 0, 3};
};

}  // namespace velmora
