// The twenty missions, and the player's best score in each.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct MissionInfo {
    int ID = 0;  // also selects the built-in park
    std::string StrStage;
    int MissionScore = 0;   // the target
    int TimeRemit = 0;      // s
    int BaseAchieveEx = 0;  // for a finished run
    int Reward = 0;         // EX for the first clear
};

class DBMission {
public:
    DBMission();

    const std::vector<MissionInfo> MissionInfoes;  // in id order
    std::array<int, 25> Records{};                 // by id; the stored form has five to spare

    // Null when there is no such mission.
    const MissionInfo* GetMissionInfo(int id) const;
    // The caller decides whether the score is a record.
    void SaveRecord(int ind, int score);
    // False, with nothing changed, unless the text has a number for every record.
    bool SetRecordByStr(std::string_view str);
    // The first mission not yet cleared, counted from 1; the last when all are.
    int GetNowMission() const;
};

}  // namespace velmora
