// DB: its creation, the player's identity and the settings.
#include "game/data/DB.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DBJib.h"
#include "game/data/DBMission.h"
#include "game/data/DBTrick.h"
#include "game/data/NewPlayer.h"
#include "game/data/SaveKeys.h"
#include "game/data/SavedValue.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"
#include "game/modes/RoomInfoTemp.h"
#include "game/online/CloudItems.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/online/VisitorInfo.h"
#include "game/replay/InfoMyVideo.h"
#include "game/skater/Skater.h"

namespace velmora {
namespace {

int readInt(std::string_view key) {
    const Prefs& prefs = Prefs::Current();
    // An absent key is normal and gets no warning; one that holds something other than an integer
    // does.
    if (prefs.Has(key) && !prefs.HasInt(key)) WarnOfDamage(key);
    return prefs.GetInt(key);
}

// The first launch writes its choice down.
std::string readOrStartText(std::string_view key, const std::string& initial) {
    Prefs& prefs = Prefs::Current();
    if (!prefs.Has(key)) prefs.SetText(key, initial);
    // Checked after the write above, so that a first launch raises no warning over the missing
    // key.
    if (!prefs.HasText(key)) WarnOfDamage(key);
    return prefs.GetText(key, initial);
}

bool readSwitch(std::string_view key) {
    // On at the first launch; a stored text other than that of true reads as off.
    return readOrStartText(key, BoolText(true)) == BoolText(true);
}

// The id goes into file names. The test also catches a wrong pass phrase whose padding happened to look right.
bool isUserId(std::string_view text) {
    return ConsistsOf(text, Connect::kLettersAndDigits);
}

}  // namespace

DB& DB::instance() {
    return Launch::Current().Service<DB>();
}

DB::DB()
    : dbJib(std::make_unique<DBJib>()),
      dbTrick(std::make_unique<DBTrick>()),
      dbMis(std::make_unique<DBMission>()),
      jsonMission0(std::make_unique<JsonMission0>()),
      jsonMission1(std::make_unique<JsonMission1>()),
      jsonMission2(std::make_unique<JsonMission2>()),
      jsonMission3(std::make_unique<JsonMission3>()),
      jsonBattle(std::make_unique<JsonBattle>()),
      StrWear(kDefaultWear),
      StrUnlockWear(kDefaultUnlockWear),
      StrUnlockJib(kDefaultUnlockJib),
      CurrentRankHistory(kEmptyRankHistory) {
    // These steps use what the initialisers have made, such as dbTrick and dbMis in loadTables, so
    // they can only run here in the body.
    fillUnlockGrids();
    loadWindows();
    loadTables();
    loadSettings();
    loadVideos();
}

DB::~DB() = default;

const std::string& DB::MissionPark(int id) const {
    // Static, so that the reference handed out for an unknown id stays valid after the call.
    static const std::string kNone;
    const BuiltInParks* sets[] = {jsonMission0.get(), jsonMission1.get(), jsonMission2.get(), jsonMission3.get()};
    const int set = id / BuiltInParks::kCount;
    // Mission 7 is park 2 of set 1, and 20 gives set 4, past the end. The sign needs a test of its
    // own, because -3 / 5 is 0 and would pass as a valid set.
    return id >= 0 && set < std::ssize(sets) ? sets[set]->parks[id % BuiltInParks::kCount] : kNone;
}

void DB::loadTables() {
    ReadSavedOrWarn(SaveKey::kTrickExp, [&](const std::string& text) { return dbTrick->SetTrickExpByStr(text); });
    ReadSavedOrWarn(SaveKey::kMissionRecord, [&](const std::string& text) { return dbMis->SetRecordByStr(text); });
}

void DB::loadSettings() {
    Device& device = Device::Current();
    NumAsk = readInt(SaveKey::kNumAsk);
    // The mere presence of the key counts; its value is not read.
    IsParkOpen = Prefs::Current().Has(SaveKey::kParkOpen);
    // The device's language decides only while no choice is stored; IsRus below follows the device
    // at every start.
    Lang = readOrStartText(SaveKey::kLanguage, device.language == SystemLanguage::Japanese ? "ja" : "en");
    IsRus = device.language == SystemLanguage::Russian;
    IsSound = readSwitch(SaveKey::kSound);
    IsBot = readSwitch(SaveKey::kBot);
    IsFpsFull = readSwitch(SaveKey::kFps);
    device.targetFrameRate = IsFpsFull ? 60 : 30;
    IsAllowMO = readInt(SaveKey::kMultiplayer);
    AutoManual = readInt(SaveKey::kAutoManual);
    DontShowManual = readInt(SaveKey::kDontShowManual);
}

std::optional<std::string> DB::GetUserName() const {
    // Empty means that no id is stored, and nothing that the stored one can't be used; savedUserId
    // in ConnectLocal.cpp relies on the difference.
    if (!Prefs::Current().Has(SaveKey::kUserId)) return "";
    return ReadSavedOrWarn(SaveKey::kUserId, TextIf(isUserId));
}

void DB::SetUserName(std::string u) {
    UserID = std::move(u);
    ZDatabase::WriteEnc(SaveKey::kUserId, UserID);
}

// Any text passes, and a password that can't be read comes back empty, so the caller can't tell
// that from an empty one.
std::string DB::GetPassword() const {
    return ReadSavedOrWarn(SaveKey::kPassword, [](const std::string& text) { return std::optional(text); })
        .value_or("");
}

void DB::SetPassword(std::string_view d) {
    ZDatabase::WriteEnc(SaveKey::kPassword, d);
}

// Keeps to the keys and forms that loadSettings reads: switches as BoolText, IsAllowMO as an
// integer. The device's frame rate is left as it is.
void DB::SaveSettings() const {
    Prefs& prefs = Prefs::Current();
    prefs.SetText(SaveKey::kLanguage, Lang);
    prefs.SetText(SaveKey::kSound, BoolText(IsSound));
    prefs.SetText(SaveKey::kBot, BoolText(IsBot));
    prefs.SetInt(SaveKey::kMultiplayer, IsAllowMO);
    prefs.SetText(SaveKey::kFps, BoolText(IsFpsFull));
}

void DB::ChangeName(std::string name) {
    UserDisplayName = std::move(name);
    connect->ChangeDisplayName();
    // With fewer than two skaters in the room there is nobody else to send the name to.
    if (!IsInRoom() || Skaters.size() < 2) return;
    // A handle may be empty, so each is tested before it is followed; the player's own skater is
    // the one that is not another peer's.
    const auto own = std::ranges::find_if(Skaters, [](const Handle<Skater>& s) { return s && !s->IsOtherPeer; });
    if (own != Skaters.end()) (*own)->SendDisplayName();
}

void DB::AskReviewReqest() {
    NumAsk = 1;
    Prefs::Current().SetInt(SaveKey::kNumAsk, NumAsk);
}

void DB::SwitchAutoManual(int am) {
    AutoManual = am;
    // Reset on every call, even when `am` is the mode already set.
    dbTrick->ResetRepeRatio();
    Prefs::Current().SetInt(SaveKey::kAutoManual, AutoManual);
}

}  // namespace velmora
