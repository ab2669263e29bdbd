/*
 * Converts jibs to rows and back. EncodeJib turns each coordinate into a scaled integer, and
 * DecodeJib divides it back. DecodeOlderJib reads comma-separated texts instead and can repair
 * lost decimal points on the way. Both decoders end in toJib, so the bounds on position and scale
 * hold whichever form was read.
 */
#include "game/park/JibCodec.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "game/data/TextTools.h"

namespace velmora {
namespace {

constexpr float kFarthest = 10000;  // m; a float is still good to a millimetre there
constexpr float kSmallestScale = 0.01f;
constexpr float kLargestScale = 200;

// Tenths of a degree for angles, hundredths for the rest. Writing and reading share this factor,
// so changing it changes what saved rows mean.
float unitsOf(VecType type) {
    return type == VecType::Rotation ? 10 : 100;
}

// Works on the size and puts the sign back, so a mirrored jib stays mirrored: -500 becomes -200.
float boundedScale(float scale) {
    return std::copysign(std::clamp(std::abs(scale), kSmallestScale, kLargestScale), scale);
}

Jib toJib(const JJ& row, Vec3 position, Vec3 angles, Vec3 scale) {
    position = glm::clamp(position, -kFarthest, kFarthest);
    scale = {boundedScale(scale.x), boundedScale(scale.y), boundedScale(scale.z)};
    return {row.a, row.b, position, angles, scale, row.f, row.g, row.h, row.i};
}

// A number that will not read may just have rubbish on its end.
float readPart(std::string_view part, VecType type) {
    if (const std::optional<float> value = ParseFloat(part)) return *value;
    if (part.find("E-") != part.npos || part.find("e-") != part.npos) return 0;

    // Keeps five characters, or four for a scale, and one more for a minus sign: the position
    // "12.345xyz" is cut to "12.34". A text too short to cut counts as 0.
    const std::size_t longest = type == VecType::Scale ? 5 : 6;
    if (part.size() <= longest) return 0;
    return ParseFloat(part.substr(0, part.starts_with('-') ? longest : longest - 1)).value_or(0);
}

// The tests cascade, each seeing the last one's result: 1234 becomes 12.34, then 1.234. Negative
// values pass unchanged.
float repairScale(float value) {
    if (value > 1000) value /= 100;
    if (value > 100) value /= 10;
    if (value > 11) value /= 10;
    return value == 0 ? kSmallestScale : value;
}

Vec3 repaired(Vec3 v, VecType type, const RepairLimits& limits) {
    if (type == VecType::Scale) return {repairScale(v.x), repairScale(v.y), repairScale(v.z)};
    if (type == VecType::Rotation) return {v.x > 3494 && v.x < 3496 ? -10.5f : v.x, v.y, v.z};

    // Each axis is divided at most three times: with a bound of 120, 14300 goes through 1430 and
    // 143 to 14.3.
    for (int axis = 0; axis < 3; ++axis) {
        for (int divisions = 0; divisions < 3 && std::abs(v[axis]) > limits.bound; ++divisions) v[axis] /= 10;
    }
    // Height has tighter limits than the bound and gets one more division: 96 in a new park
    // becomes 9.6.
    if (v.y > limits.highest || v.y < limits.lowest) v.y /= 10;
    return v;
}

}  // namespace

JJ EncodeJib(const Jib& jib) {
    const auto encode = [](Vec3 v, VecType type) {
        return std::tuple(fToIntMul(v.x, type), fToIntMul(v.y, type), fToIntMul(v.z, type));
    };
    JJ row{.a = jib.idPrefab,
           .b = jib.idDeploy,
           .f = jib.idMatBank,
           .g = jib.idMatEdge,
           .h = jib.idMatRail,
           .i = jib.idMatContainer};
    std::tie(row.px, row.py, row.pz) = encode(jib.pos, VecType::Position);
    std::tie(row.rx, row.ry, row.rz) = encode(jib.rot, VecType::Rotation);
    std::tie(row.sx, row.sy, row.sz) = encode(jib.sca, VecType::Scale);
    return row;
}

Jib DecodeJib(const JJ& row) {
    return toJib(row, IntDivToVec(row.px, row.py, row.pz, VecType::Position),
                 IntDivToVec(row.rx, row.ry, row.rz, VecType::Rotation),
                 IntDivToVec(row.sx, row.sy, row.sz, VecType::Scale));
}

std::optional<Jib> DecodeOlderJib(const JJ& row, const std::optional<RepairLimits>& repair) {
    const std::optional<Vec3> position = strToVec(row.c, VecType::Position, repair);
    const std::optional<Vec3> angles = strToVec(row.d, VecType::Rotation, repair);
    const std::optional<Vec3> scale = strToVec(row.e, VecType::Scale, repair);
    if (!position || !angles || !scale) return std::nullopt;
    return toJib(row, *position, *angles, *scale);
}

int fToIntMul(float ff, VecType iType) {
    // Whole turns are dropped and the sign is kept: 370 degrees becomes 10 and is stored as 100.
    if (iType == VecType::Rotation && std::abs(ff) > 360) ff = std::fmod(ff, 360.f);
    const int units = RoundToInt(ff * unitsOf(iType));
    // A first row with a scale of 0 would mark the text as being in the older form.
    return iType == VecType::Scale && units == 0 ? 1 : units;
}

Vec3 IntDivToVec(int ix, int iy, int iz, VecType vecType) {
    return Vec3(ix, iy, iz) / unitsOf(vecType);
}

std::optional<Vec3> strToVec(std::string_view str, VecType vecType, const std::optional<RepairLimits>& repair) {
    const auto parts = Split(str, ',');
    if (parts.size() < 3 || parts.size() > 6) return std::nullopt;

    // Some devices wrote a comma for the decimal point as well.
    const bool decimalCommas = parts.size() == 6;
    // With six parts, "1,5,2,0,3,25" reads as 1.5, 2.0 and 3.25. With four or five, the first
    // three count and the rest are ignored. Rounding comes before repair.
    Vec3 v;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string part =
            decimalCommas ? fmt::format("{}.{}", parts[2 * axis], parts[2 * axis + 1]) : std::string(parts[axis]);
        v[axis] = roundDouble(readPart(part, vecType));
    }
    return repair ? repaired(v, vecType, *repair) : v;
}

std::string vecToStr(Vec3 value) {
    return fmt::format("{},{},{}", fToS(value.x), fToS(value.y), fToS(value.z));
}

std::string fToS(float v) {
    return fmt::format("{}", roundDouble(v));
}

float roundDouble(float fnum) {
    return static_cast<float>(RoundToInt(fnum * 100)) / 100;
}

}  // namespace velmora
