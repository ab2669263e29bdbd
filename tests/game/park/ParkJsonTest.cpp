/*
 * Checks how a park goes from structs to JSON text and back. Jibs are encoded as whole numbers, a
 * hundred to the unit for positions and scales and ten to the degree for rotations. The writer has
 * one fixed form, while the reader takes members in any order. Text that is no park gives an empty
 * result, but too many jibs or too large a number is cut to a bound. The last test covers the
 * older vectors, kept as text with commas, and their optional repair.
 */
#include <gtest/gtest.h>

#include "game/park/JibCodec.h"
#include "game/park/ParkJson.h"

namespace velmora {
namespace {

using enum VecType;

TEST(ParkJson, TheTextIsWrittenInOneFormAndReadInAny) {
    const JibListForJson park{2, {EncodeJib({10, 0, {0, 0, 53}, kZero, {20, 2, 2}, 2, 8})}};
    EXPECT_EQ(WriteParkJson(park),
              R"({"idmg":2,"parkInfo":[{"a":10,"b":0,"c":"","d":"","e":"","f":2,"g":8,"h":0,"i":0,)"
              R"("px":0,"py":0,"pz":5300,"rx":0,"ry":0,"rz":0,"sx":2000,"sy":200,"sz":200}]})");
    // Members that are left out read as zero or empty, null does for an empty string, and the
    // unknown "new" is skipped.
    EXPECT_EQ(ReadParkJson(
                  R"( {"parkInfo": [{"sz": 200, "sy": 200, "sx": 2000, "pz": 5300, "g": 8, "f": 2, "a": 10, "c": null,
                                              "new": [1]}], "idmg": 2} )"),
              park);
    EXPECT_EQ(WriteParkJson({}), R"({"idmg":0,"parkInfo":[]})");
}

TEST(ParkJson, WhatIsNoParkIsRefusedAndWhatIsTooMuchIsBounded) {
    // The brackets sit in a member that the reader would otherwise skip, so skipping has to limit
    // its depth too.
    const std::string nested = R"({"parkInfo":[],"x":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string("{}"), std::string(R"({"parkInfo":3})"),
          std::string(R"({"parkInfo":[7]})"), std::string(R"({"parkInfo":[{"a":"x"}]})"),
          std::string(R"({"parkInfo":[{"a":1)"), nested, R"({"parkInfo":[]})" + std::string(kLargestParkText, ' ')}) {
        EXPECT_FALSE(ReadParkJson(text)) << text.substr(0, 40);
    }

    // Unlike the texts above, an overlong list is not refused: the first 1000 places are kept.
    EXPECT_EQ(ReadParkJson(WriteParkJson({0, std::vector<JJ>(1500)}))->parkInfo.size(), 1000u);
    // "sy" is absent and so reads as 0, which is raised to 0.01. A negative scale is allowed: -100
    // becomes -1.
    const Jib wild = DecodeJib(ReadParkJson(R"({"parkInfo":[{"px":-1e300,"sx":99999999999,"sz":-100}]})")->parkInfo[0]);
    EXPECT_EQ(wild.pos.x, -10000);
    EXPECT_EQ(wild.sca, Vec3(200, 0.01f, -1));
}

TEST(ParkJson, NumbersAreRoundedInSinglePrecisionWithHalvesToEven) {
    // 0.125 gives 12.5 and goes down to 12, while 2.675 gives 267.5 and goes up to 268. A full
    // turn stays 3600, but 370 wraps to 10 degrees, or 100. A scale of 0.004 would round to 0 and
    // is held at 1.
    const std::tuple<float, VecType, int> cases[] = {
        {0.125f, Position, 12},    {-0.125f, Position, -12}, {2.675f, Position, 268},
        {360, Rotation, 3600},     {370, Rotation, 100},     {-370, Rotation, -100},
        {359.95f, Rotation, 3600}, {0.15f, Rotation, 2},     {0.004f, Scale, 1},
    };
    for (const auto& [value, type, encoded] : cases) EXPECT_EQ(fToIntMul(value, type), encoded) << value;
    EXPECT_EQ(vecToStr({-14.304f, 15.96f, 2}), "-14.3,15.96,2");
}

TEST(ParkJson, TheOlderFormIsReadAndRepaired) {
    // Six pieces are read as decimal commas, so "1,5,2,25,3,0" is 1.5, 2.25 and 3. Two or seven
    // are refused. Repair scales down what is out of range: 1596 becomes 15.96 under one set of
    // limits and 159.6 under the other. The rotation 3495 becomes 349.5, the same as -10.5.
    const struct {
        const char* text;
        VecType type;
        std::optional<RepairLimits> repair;
        std::optional<Vec3> vector;
    } cases[] = {
        {"-14.3,15.96,-2.1", Position, {}, Vec3(-14.3f, 15.96f, -2.1f)},
        {"1,5,2,25,3,0", Position, {}, Vec3(1.5f, 2.25f, 3)},
        {"1.2345xyz,1E-x,oops,9", Position, {}, Vec3(1.23f, 0, 0)},
        {"1596,8,-3", Position, kNewParkLimits, Vec3(15.96f, 8, -3)},
        {"1596,200,-3", Position, kEditedParkLimits, Vec3(159.6f, 20, -3)},
        {"150,100,0", Scale, {}, Vec3(150, 100, 0)},
        {"150,100,0", Scale, kNewParkLimits, Vec3(1.5f, 10, 0.01f)},
        {"3495,0,0", Rotation, kNewParkLimits, Vec3(-10.5f, 0, 0)},
        {"1,2", Position, {}, {}},
        {"1,2,3,4,5,6,7", Position, {}, {}},
    };
    for (const auto& [text, type, repair, vector] : cases) {
        const std::optional<Vec3> read = strToVec(text, type, repair);
        // Both must agree on having a value before either is dereferenced.
        ASSERT_EQ(read.has_value(), vector.has_value()) << text;
        EXPECT_TRUE(!read || NearlyEqual(*read, *vector)) << text;
    }
}

}  // namespace
}  // namespace velmora
