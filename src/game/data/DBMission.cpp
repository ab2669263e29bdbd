/*
 * Holds the fixed mission table and the player's scores, and works out from the two how far the
 * player has come. The constructor fills the table once; the scores arrive from a stored text
 * through SetRecordByStr, and SaveRecord replaces one and stores the whole list. GetNowMission
 * compares both by mission id, so it gives a true answer only once the scores are loaded.
 */
#include "game/data/DBMission.h"

#include <algorithm>

#include "game/data/SaveKeys.h"
#include "game/data/TextTools.h"
#include "game/data/store/ZDatabase.h"

namespace velmora {
namespace {

// Four groups of five, each ending in two long missions.
std::vector<MissionInfo> missionTable() {
    // clang-format off
    return {
        // id stage target  time    EX  first clear
        { 0, "01",     50,    7,    2,   20},
        { 1, "02",    500,   10,    2,   20},
        { 2, "03",   1500,   15,    2,   20},
        { 3, "04",   1500,   30,    6,   50},
        { 4, "05",  10000,  100,   10,  100},
        { 5, "06",   3500,   12,    2,   30},
        { 6, "07",   3000,   14,    2,   30},
        { 7, "08",   9000,   12,    2,   30},
        { 8, "09",  15000,   30,    6,   75},
        { 9, "10",  35000,  100,   10,  150},
        {10, "11",   5000,    7,    2,   40},
        {11, "12",  15000,   12,    2,   40},
        {12, "13",  22000,   25,    2,   40},
        {13, "14",  20000,   30,    6,  100},
        {14, "15",  50000,  100,   10,  200},
        {15, "16",  20000,   15,    2,   50},
        {16, "17",  18000,   10,    2,   50},
        {17, "18",  24000,   20,    2,   50},
        {18, "19",  58000,   30,    6,  125},
        {19, "20", 150000,  100,   10,  250},
    };
    // clang-format on
}

}  // namespace

DBMission::DBMission() : MissionInfoes(missionTable()) {}

const MissionInfo* DBMission::GetMissionInfo(int id) const {
    const auto row = std::ranges::find(MissionInfoes, id, &MissionInfo::ID);
    return row == MissionInfoes.end() ? nullptr : &*row;
}

void DBMission::SaveRecord(int ind, int score) {
    // An index outside 0-24 throws here, before anything is written.
    Records.at(ind) = score;
    ZDatabase::WriteEnc(SaveKey::kMissionRecord, IntListText(Records));
}

bool DBMission::SetRecordByStr(std::string_view str) {
    return ParseIntListInto(str, Records);
}

int DBMission::GetNowMission() const {
    for (const MissionInfo& mission : MissionInfoes) {
        // Reaching the target exactly clears a mission. With 50 in mission 0 and 499 in mission 1,
        // the answer is 2, whatever the later scores are.
        if (Records[mission.ID] < mission.MissionScore) return mission.ID + 1;
    }
    return static_cast<int>(MissionInfoes.size());
}

}  // namespace velmora
