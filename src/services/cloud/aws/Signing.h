// Signature Version 4: how every request to the real services proves whose credentials it carries.
//
// We sign with our own code rather than the HTTP library's: that one signs wrongly once a request suppresses the
// Content-Type header, as object puts without a content type do.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// Short-lived credentials from the identity pool. Held in memory only; never logged.
struct AwsCredentials {
    std::string keyId;
    std::string secret;
    std::string token;  // the session token; empty for long-lived keys
};

struct AwsRequest {
    std::string method;  // "GET", "PUT" or "POST"
    std::string host;    // as the Host header says it: the name, and ":port" when it is not the scheme's own
    std::string path;    // already percent-encoded, as it goes on the wire
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// Percent-encodes all but the unreserved characters (and '/', when `keepSlashes`), as the signature expects.
std::string UriEncode(std::string_view text, bool keepSlashes);

// Adds the headers Host, X-Amz-Date, X-Amz-Security-Token (with a session token), X-Amz-Content-SHA256 (for "s3")
// and Authorization. `service` is the signing name: "dynamodb", "s3", "lambda".
void SignRequest(AwsRequest& request, std::string_view service, std::string_view region,
                 const AwsCredentials& credentials, std::chrono::system_clock::time_point now);

}  // namespace velmora
