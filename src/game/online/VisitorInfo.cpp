/*
 * Keeps one visit's data and turns its stamp into text once, at construction; a later change to
 * VisitTimeLong does not reach VisitTime.
 */
#include "game/online/VisitorInfo.h"

#include "game/data/DateText.h"

namespace velmora {

VisitorInfo::VisitorInfo(std::string uname, std::string dname, std::string wear, std::string trick, int ex,
                         std::int64_t t, bool op)
    : VisitorName(std::move(uname)),
      VisitorDisplayName(std::move(dname)),
      VisitorWear(std::move(wear)),
      VisitorTrick(std::move(trick)),
      Ex(ex),
      VisitTimeLong(t),
      IsOpen(op) {
    if (const std::optional<UtcTime> time = ParseTimeStamp(t)) VisitTime = DateTimeText(*time);
}

}  // namespace velmora
