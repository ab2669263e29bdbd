// Our signatures, judged by botocore's for the same requests, credentials and moment.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/cloud/aws/Signing.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

// The request holds only what a caller supplies. The loop signs a copy of it, so the JSON for the
// judge is built from headers that our signing has not touched.
struct SigningCase {
    const char* name;
    const char* service;
    AwsRequest request;
};

// Runs the command through the shell and gathers its standard output in pieces of up to 511
// characters. Trailing newlines go, since print adds one that the header value lacks. A command
// that cannot be started gives an empty string, which then fails the caller's comparison.
std::string run(const std::string& command) {
    std::string printed;
    FILE* output = popen(command.c_str(), "r");
    char buffer[512];
    while (output && fgets(buffer, sizeof buffer, output)) printed += buffer;
    if (output) pclose(output);
    while (!printed.empty() && printed.back() == '\n') printed.pop_back();
    return printed;
}

std::string hex(std::string_view bytes) {
    std::string text;
    // Without the cast, a byte from 0x80 up would be negative where char is signed. With it,
    // "\xff\xd8" gives "ffd8".
    for (const char c : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(c));
    return text;
}

TEST(AwsSigning, SignsAsBotocoreDoes) {
    const AwsCredentials credentials{"ASIAEXAMPLEKEY", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", "session/token+=="};
    // The same instant is written out as 20261229T235958Z in the judge's input, so the two must
    // change together.
    const auto moment = std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + std::chrono::hours(23) +
                        std::chrono::minutes(59) + std::chrono::seconds(58);

    // The image body needs its explicit length of 4: built from the literal alone, the string
    // would end at the zero byte, after two bytes.
    const std::vector<SigningCase> cases = {
        {"a table put",
         "dynamodb",
         {"POST",
          "dynamodb.us-east-2.amazonaws.com",
          "/",
          {{"Content-Type", "application/x-amz-json-1.0"}, {"X-Amz-Target", "DynamoDB_20120810.PutItem"}},
          R"({"TableName":"SkateVisit","Item":{"OwnerName":{"S":"u  1"}}})"}},
        {"an object get, of a key that needs encoding",
         "s3",
         {"GET",
          "vm-json-park.s3.us-east-2.amazonaws.com",
          "/" + UriEncode("pj_ユーザー 1+2=(3)*.json", true),
          {},
          ""}},
        {"an object put with no content type, on a port of its own",
         "s3",
         {"PUT",
          "127.0.0.1:4568",
          "/vm-img-face/" + UriEncode("f_a/b~c.jpg", true),
          {},
          std::string("\xff\xd8\0\x01", 4)}},
        {"an object put with a content type",
         "s3",
         {"PUT",
          "vm-json-video.s3.us-east-2.amazonaws.com",
          "/vj_1.json",
          {{"Content-Type", "application/json"}},
          "{}"}},
        {"an invoke",
         "lambda",
         {"POST",
          "lambda.us-east-2.amazonaws.com",
          "/2015-03-31/functions/getUtcTime/invocations",
          {{"X-Amz-Invocation-Type", "RequestResponse"}},
          ""}},
    };

    const TempFolder folder;
    for (const SigningCase& given : cases) {
        SCOPED_TRACE(given.name);
        // The body travels as hex because dump() throws on strings that are not valid UTF-8, which
        // the image bytes are not. Headers start as an explicit object, so a case without any
        // sends {} and not null.
        nlohmann::json input{{"service", given.service},
                             {"region", "us-east-2"},
                             {"method", given.request.method},
                             {"url", "https://" + given.request.host + given.request.path},
                             {"headers", nlohmann::json::object()},
                             {"body_hex", hex(given.request.body)},
                             {"key_id", credentials.keyId},
                             {"secret", credentials.secret},
                             {"token", credentials.token},
                             {"time", "20261229T235958Z"}};
        for (const auto& [name, value] : given.request.headers) input["headers"][name] = value;
        const Path inputFile = folder / "request.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the judge reads it. Each case overwrites the last one's file.
        std::ofstream(inputFile) << input.dump();

        AwsRequest ours = given.request;
        SignRequest(ours, given.service, "us-east-2", credentials, moment);
        const auto authorization =
            std::ranges::find(ours.headers, "Authorization", &std::pair<std::string, std::string>::first);
        // The iterator is dereferenced next, so a missing header has to end the test here.
        ASSERT_NE(authorization, ours.headers.end());

        EXPECT_EQ(authorization->second,
                  run("python3 " + std::string(VELMORA_SIGNATURE_JUDGE) + " < " + inputFile.string()));
    }
}

}  // namespace
}  // namespace velmora
