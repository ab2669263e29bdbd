// One visit to the player's park.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct VisitorInfo {
    VisitorInfo(std::string uname, std::string dname, std::string wear, std::string trick, int ex, std::int64_t t,
                bool op);

    std::string VisitorName;  // a user id
    std::string VisitorDisplayName;
    std::string VisitorWear;
    std::string VisitorTrick;
    int Ex;                      // what the visit brought the owner
    std::int64_t VisitTimeLong;  // a TimeStamp on the server's clock
    std::string VisitTime;       // the same as date-time text; empty when the number is no date
    bool IsOpen;                 // the visitor's own park is released
};

}  // namespace velmora
