/*
 * Hands literal replies to ConnectLambda::ReadUtcMilliseconds and compares the time it returns, or
 * the lack of one.
 */
#include <gtest/gtest.h>

#include "game/online/ConnectLambda.h"

namespace velmora {
namespace {

TEST(ServerTime, TheSecondMembersValueIsTheTimeInMilliseconds) {
    // The member's name plays no part: "body" and "now" both work, with the number quoted or bare
    // and with blanks or line breaks between members.
    const struct {
        const char* reply;
        // Whole numbers of this size fit a double exactly, so comparing for equality is sound.
        std::optional<double> milliseconds;
    } kCases[] = {
        {R"({"statusCode":200,"body":"1767000000123"})", 1767000000123},
        {R"({"ok":true,"now":1767000000123,"zone":"UTC"})", 1767000000123},
        {R"({"statusCode": 200, "body": "1767000000123"})", 1767000000123},
        {"{\"ok\": true,\n  \"now\": 1767000000123\n}", 1767000000123},
        {R"({"ok": true, "now": " 17 67"})", std::nullopt},
        {R"({"ok":true,"now":1767000000})", std::nullopt},  // seconds
        {R"({"now":1767000000123})", std::nullopt},         // one member
        {R"({"ok":true,"now":"17670000x0123"})", std::nullopt},
        {R"({"ok":true,"now"})", std::nullopt},
        {"", std::nullopt},
        {"<html>busy</html>", std::nullopt},
    };
    for (const auto& [reply, milliseconds] : kCases)
        EXPECT_EQ(ConnectLambda::ReadUtcMilliseconds(reply), milliseconds) << reply;
}

}  // namespace
}  // namespace velmora
