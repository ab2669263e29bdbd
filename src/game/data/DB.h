// The player-data object: everything about the player that outlives a scene, the game's fixed tables, and the links by
// which a scene's components find one another. Until the login has run, the progress holds a new player's values.
//
// Every callback runs before its operation returns, and may be left out.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/data/Unlocks.h"
#include "game/modes/BotInfo.h"

namespace velmora {

class Connect;
class DBJib;
class DBMission;
struct JsonBattle;
struct JsonMission0;
struct JsonMission1;
struct JsonMission2;
struct JsonMission3;
class DBTrick;
class Object;
class Skater;
class Texture;
struct DDBParkNew;
struct DDBParkPick;
struct DDBVideo;
struct DDBVideoView;
struct InfoMyVideo;
struct RoomInfoTemp;
struct VisitorInfo;

class DB {
public:
    enum class GameMode { MYPARK, OTHERPARK, BATTLE, MISSIONPARK, TOLL };
    static std::string_view NameOf(GameMode mode);

    static constexpr int Version = 1498;
    static constexpr UtcTime UNIX_EPOCH{};
    static constexpr int kCoinUnit = 300;  // coins are earned and spent in these

    static DB& instance();
    ~DB();

    // ---- The tables ----

    const std::unique_ptr<DBJib> dbJib;
    const std::unique_ptr<DBTrick> dbTrick;
    const std::unique_ptr<DBMission> dbMis;
    const std::unique_ptr<JsonMission0> jsonMission0;
    const std::unique_ptr<JsonMission1> jsonMission1;
    const std::unique_ptr<JsonMission2> jsonMission2;
    const std::unique_ptr<JsonMission3> jsonMission3;
    const std::unique_ptr<JsonBattle> jsonBattle;
    // The park of mission `id`; empty for one outside 0-19.
    const std::string& MissionPark(int id) const;

    // ---- Identity and settings (DB.cpp) ----

    std::string UserID;  // empty until the login
    std::string UserDisplayName;
    int LoginCount = 1;
    UtcTime DateLastLogin{};

    std::string Lang = "ja";  // anything else is English
    bool IsSound = true;
    bool IsBot = true;
    bool IsFpsFull = true;
    bool IsRus = false;
    int IsAllowMO = 0;   // multiplayer: 1 allowed, -1 refused, 0 not asked yet
    int AutoManual = 0;  // tricks: 0 in turn, 1 by the stick's direction
    int DontShowManual = 0;
    int NumAsk = 0;  // 1 once the store review was asked for
    bool OnDebug = false;

    // The stored user id: empty when there is none, and nothing when there is one that can't be read.
    std::optional<std::string> GetUserName() const;
    void SetUserName(std::string u);
    std::string GetPassword() const;
    void SetPassword(std::string_view d);
    // Stores the five values of the settings panel.
    void SaveSettings() const;
    void ChangeName(std::string name);
    void AskReviewReqest();
    void SwitchAutoManual(int am);

    // ---- Currencies (DBCurrencies.cpp) ----

    int CurrentCoin = 300;
    int PreCoin = 0;  // before the last outfit purchase
    int CurrentFreeX = 10;
    int CurrentChargedX = 0;
    int CurrentEx = 0;
    int SlotNum = 3;  // replay save slots

    bool IsParkOpen = false;  // released at least once
    std::vector<VisitorInfo> Visitors;
    int CurrentVisitor = 0;
    int VisitAddEx = 0;  // since the previous login
    int VisitAddVisitor = 0;

    void FluctCoin(int num, bool isSave);
    int GetTotalX() const;
    // Free X goes first; the caller checks the total. When the save fails, both balances are as they were. Without
    // `isSave` there is no callback.
    void PayX(int num, bool isSave, const Action& actSuccess = {}, const Action& actFailed = {});
    void AddX(int num, bool isFree, const Action& actSuccess = {}, const Action& actFailed = {});
    // Stores the payment together with what `saveGoods` writes. False when that failed: nothing is stored or paid.
    bool Purchase(int costX, const Action& saveGoods);
    // One more replay slot for 50 X. False, with nothing changed, when it could not be saved.
    bool IncreaseSlot();
    // The EX for a stretch of riding; returns the gain.
    int AddEx(int points, float sumscore);
    void AddExNum(int num);
    // Pays EX for COIN and free X, and starts the wait for the next exchange. False, with nothing changed, when it
    // could not be saved.
    bool ExchangeEx(int price, int coins, int x);
    // Counts the Visitors since the previous login, and adds their EX.
    void GetVisitor();

    // ---- Outfit and unlocks (DBUnlocks.cpp) ----

    std::string StrWear;
    std::string StrUnlockWear;
    ItemUnlockGrid SkinItemUnlocks{};
    GalaUnlockGrid SkinGalaUnlocks{};
    const std::array<int, 17> TexturesInt{0, 2, 1, 1, 2, 0, 0, 2, 2, 1, 0, 0, 4, 0, 0, 0, 0};  // the legacy outfit
    std::string StrUnlockJib;

    // With a `sum` of 0 stores the outfit; otherwise pays that many coins and stores the unlock grids.
    void SaveWear(int sum, std::string strW);
    // Takes the loaded texts; the mask only together with an outfit.
    void SetStrWearTemp(std::string_view wear, std::string_view unlockWear);
    // Fills the grids from the mask. Returns -1, or, for a legacy mask, how many items were refunded.
    int SetStrWear();
    bool IsWearUnlock() const;
    static bool IsWearDefault(std::string_view nw);
    // The 13-group form that cloud items and replays carry.
    std::string GetStrWearWithOld() const;
    void SetStrJib(std::string_view ju);
    void UnlockJibSave(int id, int cost, const Action& actSuccess, const Action& actFailed);

    // ---- The server clock and the time windows (DBTime.cpp) ----

    double UtcMilSec = 0;  // the server's clock at the last synchronisation
    double UtcSec = 0;
    float LastGetRealTime = 0;      // Time::Real() then
    double GapDeviceTime = 0;       // ms; the server's clock minus the device's local one
    std::int64_t LastGetViews = 0;  // a TimeStamp

    bool Exed = false;    // EX was exchanged in this window
    int CountBattle = 0;  // battles started in this window
    LocalTime dateLastUpdateParkList = LocalTime::min();

    // The server's clock now, or at the last synchronisation.
    UtcTime GetUtcTime(bool isLoginTime) const;
    int GetUtcDay() const;
    void SetLastGetViews();
    void FluctEx();
    void FluctCountBattle();
    bool IsParkReleaseDate() const;
    void SetLastRelease();
    bool IsParkClose() const;
    bool IsTimeUpdateParkList() const;
    void SetTimeUpdateParkList(bool isSuccess);
    void ResetUpdateParkListTime();

    // ---- Battle ranks (DBRank.cpp). In a history, a place that is missing or no number counts as unfilled. ----

    static constexpr std::size_t kRankHistoryLength = 10;
    std::string CurrentRankHistory;  // newest first; -1 is unfilled

    void UpdRankHistory(int newrank);
    int GetLastRank() const;
    static float GetSumRankRatio(std::string_view ranks);
    static std::string GetClass(std::string_view ranks);
    // How far up its class the history is, 0..99.
    static int GetClassPercent(std::string_view ranks);
    static int GetSumRank(std::string_view ranks);

    // ---- The scene and this run; never stored (DBScene.cpp) ----

    Handle<Connect> connect;
    std::vector<Handle<Skater>> Skaters;  // in battle slot order; an entry may be empty
    GameMode gameMode = GameMode::MYPARK;
    int ParkID = 0;                    // 0 own, 1 visited, 2 battle, 3 mission
    std::string CurrentParkOwnerName;  // a user id
    int CurrentMissionId = -1;
    int NumBtlPlayers = 10;  // or 6, three against three
    int NumParkBattle = -1;
    std::array<BotInfo, 9> BotStock;
    std::vector<RoomInfoTemp> TempRoomInfoes;
    std::vector<Vec3> WarpPositions;  // 2k leads to 2k + 1 and back
    int ViewId = 0;                   // of the player's own networked skater
    bool IsForceLeft = false;         // an error ended a room; the next solo start says so
    // A park switch asked for in the amusement park, which has no park of its own to switch: the solo scene is loaded
    // and makes it at its start. -1 for none.
    int ParkAfterLoad = -1;
    bool IsMulAfterLoad = false;
    bool UntapMenu = false;         // a new player has not opened the menu yet
    int PhaseOnlyFlontFlip = 0;     // the first launch's hint: 0 none, 1 and up counting, -1 done
    bool IsInducedMission = false;  // the hint from the missions to the trick list was shown
    bool IsReplayFirst = false;     // a new player's first replay has no advertisement
    std::string StrIgnoreVisit;     // user ids whose parks record no visits
    int cntEx = 0;
    int timeToMenu = -1;

    bool IsWide = false;
    bool IsPad = false;
    float WideMargin = 0;  // canvas units by which screens inset their edges

    Skater* GetSkater(const Object& go) const;
    void RemoveBots();
    std::string GetStrBotStock() const;
    // The text comes from another player: unless it is nine whole records, nothing changes, and the answer is false.
    bool SetBotStockByStr(std::string_view str);
    // That bot's record; for an empty name, the first that no skater uses. Failing that, a stand-in of class G.
    BotInfo GetBot(std::string_view uname) const;
    // A spawn point in the air around the park's centre (cx, cz).
    Vec3 GetRandomPosition(float cx, float cz) const;
    void SetWarps(std::vector<Vec3> positions);
    bool IsIgnorePark() const;
    void CheckScreenRatio();
    void ReportMenu(bool addCntEx);
    static void ShowMemotyProfiler();

    // ---- Parks and videos, the player's own and the cloud's (DBFiles.cpp) ----

    std::vector<DDBParkNew> ListParkInfoNew;
    std::vector<DDBParkPick> ListParkInfoPick;
    std::vector<DDBVideo> ListShareVideo;
    std::vector<DDBVideoView> Viewers;
    std::map<std::string, std::string> DictJsonVideo;  // fetched replays by object name
    std::map<std::string, bool> DictView;              // viewed videos by id; true once marked good
    std::vector<InfoMyVideo> ListMyVideo;
    int SelectVideoSlot = -1;

    // The first ten characters of UserID, by which videos and reports name the player.
    std::string GetShortUserID() const;
    std::string GetParkJsonName() const;
    Path GetParkJsonPath() const;
    // Throws FileError when there is no such file.
    std::string GetParkJsonBytes() const;
    // Slot -1 is SelectVideoSlot.
    std::string GetReplayJsonName(int n) const;
    Path GetReplayJsonPath(int n) const;
    // The 256 x 256 JPEG beside a slot's replay.
    Path GetVideoThumbnailPath(int n) const;
    std::string GetVideoName(bool isimg, int rid) const;
    std::shared_ptr<const Texture> GetDefaultFace();
    // The park edit actions ever saved.
    int GetParkMove() const;
    void SetParkMove(int num);
    // Stores ListMyVideo, after adding a record for SelectVideoSlot when `info` is given.
    void SaveVideoInfo(const InfoMyVideo* info = nullptr);

private:
    friend class Launch;
    DB();

    void loadWindows();
    void loadTables();
    void loadSettings();
    void loadVideos();
    bool changeX(const Action& change);
    void spendX(int num);
    int convertLegacyWear();
    void fillUnlockGrids();

    std::shared_ptr<const Texture> defFace_;
    float saveScreenWidth_ = 0;
};

// Runs whichever of an operation's two callbacks fits its outcome, if the caller gave it.
inline void ReportOutcome(bool succeeded, const Action& actSuccess, const Action& actFailed) {
    if (const Action& callback = succeeded ? actSuccess : actFailed) callback();
}

}  // namespace velmora
