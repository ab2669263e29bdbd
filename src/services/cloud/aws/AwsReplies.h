// What the cloud's services answer, read into the game's values. Every answer comes from over the network, so each
// reader takes any bytes at all: what does not read is a "BadReply" error, never anything else.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/cloud/Cloud.h"
#include "services/cloud/aws/AwsTransport.h"
#include "services/cloud/aws/Signing.h"

namespace velmora::aws {

bool Succeeded(const HttpExchange& exchange);

// The table, function and identity services name their errors in JSON, or in a header; the object service in XML.
CloudError JsonError(const HttpExchange& exchange);
CloudError XmlError(const HttpExchange& exchange);

// A table's answer to a write: nothing, or why it failed.
std::optional<CloudError> WriteAnswer(const HttpExchange& exchange);
// A table's answer to a query or a scan. Attributes of other kinds than string and number are left out.
CloudResult<std::vector<CloudItem>> ItemsAnswer(const HttpExchange& exchange);
CloudResult<std::string> ObjectAnswer(HttpExchange exchange);
CloudResult<std::string> FunctionAnswer(HttpExchange exchange);

// The identity service's answers to GetId and GetCredentialsForIdentity; nothing for a body that lacks what they need.
std::optional<std::string> ReadIdentityId(std::string_view body);
struct IssuedCredentials {
    AwsCredentials credentials;
    std::chrono::system_clock::time_point expires;
};
std::optional<IssuedCredentials> ReadCredentials(std::string_view body);

}  // namespace velmora::aws
