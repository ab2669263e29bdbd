// The items of the cloud tables that DB keeps lists of. Dates that are numbers are TimeStamps (DateText.h), and days
// are "yyyyMMdd"; both are on the server's clock.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// "ParkNew": one release of a park.
struct DDBParkNew {
    std::string Day;               // hash key
    std::int64_t ReleaseDate = 0;  // range key
    std::string OwnerName;         // a user id
    std::string OwnerDisplayName;
    std::string OwnerWear;
    std::string OwnerTrick;
    std::string OwnerDevice;
    int WorkAmount = 0;  // the owner's saved edit actions
};

// "ParkPick": a featured park.
struct DDBParkPick {
    std::string OwnerName;  // hash key; a user id
    std::string OwnerDisplayName;
    std::string OwnerWear;
    std::string OwnerTrick;
    std::string OwnerDevice;
    int WorkAmount = 0;
    int Order = 0;  // lower comes first
    std::int64_t ReleaseDate = 0;
};

// "SkateVideo": a released replay.
struct DDBVideo {
    std::string DayDiv;            // hash key
    std::int64_t ReleaseDate = 0;  // range key
    std::string MakeDate;
    std::string UserName;  // a short user id
    std::string UserDisplayName;
    std::string Detail;
    int CustomLevel = 0;
    std::string VideoID;  // UserName, "_" and the release id
};

// "SkateVideoView": someone watched or liked a video.
// "SkateVisit": a player's time in another's park, sent each time its EX has grown.
struct DDBVisit {
    std::string OwnerName;       // hash key; the park owner's user id
    std::int64_t VisitDate = 0;  // range key
    std::string VisitorName;     // a user id
    std::string VisitorDisplayName;
    std::string VisitorWear;
    std::string VisitorTrick;
    std::string VisitorParkOpen;  // "True" or "False"
    int Ex = 0;                   // earned in the visit so far
};

// "SkateError": an error that a player's game logged.
struct DDBErrorReport {
    std::string Version;          // hash key
    std::int64_t CreateDate = 0;  // range key
    std::string UserName;         // a short user id
    std::string UserDisplayName;
    std::string Condition;
    std::string StackTrace;
    std::string GameMode;
    std::string Device;
    std::string OS;
    int LoginCount = 0;
};

struct DDBVideoView {
    std::string OwnerName;      // hash key; a short user id
    std::int64_t ViewDate = 0;  // range key
    int ReleaseID = 0;
    std::string ViewerName;
    int Good = 0;  // 1 for a like
};

// "SkateCompensation": a grant from the operators, or the player's request for one.
struct DDBCompensation {
    // What the row is, and what collecting it does.
    enum State : int {
        kRequest = -1,   // written by the game; nothing
        kX = 0,          // adds X to the free X
        kTaken = 1,      // says so
        kXAndPark = 10,  // adds X, and restores the park from the operators' file
        kCoin = 20,      // adds X coins
    };

    std::string UserName;  // hash key; a short user id
    int X = 0;             // range key; X, or coins for a coin grant
    int Progress = kRequest;
};

}  // namespace velmora
