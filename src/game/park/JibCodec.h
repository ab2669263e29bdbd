// Between a placed jib and its row in a park text, in the integer form and in the older string form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/park/Jib.h"
#include "game/park/ParkJson.h"

namespace velmora {

enum class VecType { Position = 'p', Rotation = 'r', Scale = 's' };

// Versions that wrote the string form could lose a decimal point. A value outside these limits is taken to be one of
// those, and divided back.
struct RepairLimits {
    float bound;  // m from the origin
    float lowest;
    float highest;
};
inline constexpr RepairLimits kNewParkLimits{120, -3, 10};
inline constexpr RepairLimits kEditedParkLimits{480, -10, 115};

// Always in the integer form.
JJ EncodeJib(const Jib& jib);

// The position and the scale are kept within what physics and drawing can bear.
Jib DecodeJib(const JJ& row);
// Nothing when one of the row's texts does not hold three to six parts.
std::optional<Jib> DecodeOlderJib(const JJ& row, const std::optional<RepairLimits>& repair);

// ---- The integer form ----

int fToIntMul(float ff, VecType iType);
Vec3 IntDivToVec(int ix, int iy, int iz, VecType vecType);

// ---- The older string form: "-14.3,15.96,-2.1" ----

std::optional<Vec3> strToVec(std::string_view str, VecType vecType, const std::optional<RepairLimits>& repair);
std::string vecToStr(Vec3 value);
std::string fToS(float v);
// To two decimals.
float roundDouble(float fnum);

}  // namespace velmora
