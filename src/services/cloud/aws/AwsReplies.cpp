/*
 * Turns finished HTTP exchanges into values or a CloudError. An exchange first passes Succeeded; a
 * failed one goes to JsonError or XmlError, which hand on a transport failure as it is and
 * otherwise look for the service's own error code. The body of a good one is moved out whole, or
 * parsed as JSON and checked member by member before use. ReadIdentityId and ReadCredentials see
 * only a body, so judging the HTTP status is left to their caller. Nothing is shared between
 * calls, so their order does not matter.
 */
#include "services/cloud/aws/AwsReplies.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace velmora::aws {
namespace {

using Json = nlohmann::json;

// With the third argument false the parser reports bad text as a discarded value instead of
// throwing, and that becomes nullopt here.
std::optional<Json> parseJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// The first name that holds a string wins, so the order of the list is a preference. A missing
// member and one of another type both give an empty string, which callers treat as absent.
std::string textMember(const Json& json, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const auto found = json.find(name);
        if (found != json.end() && found->is_string()) return found->get<std::string>();
    }
    return {};
}

std::optional<Json> tableReply(const HttpExchange& exchange, CloudError& error) {
    if (!Succeeded(exchange)) {
        error = JsonError(exchange);
        return std::nullopt;
    }
    std::optional<Json> json = parseJson(exchange.body);
    if (!json || !json->is_object()) {
        error = {"BadReply", "the table service's answer is not a JSON object"};
        return std::nullopt;
    }
    return json;
}

// One malformed entry rejects the whole reply, while an attribute of an unsupported kind is merely
// skipped. {"Items":[{"a":{"S":"x"},"b":{"BOOL":true}}]} gives one item that holds only "a".
std::optional<std::vector<CloudItem>> decodeItems(const Json& reply) {
    const auto items = reply.find("Items");
    if (items == reply.end() || !items->is_array()) return std::nullopt;
    std::vector<CloudItem> result;
    for (const Json& entry : *items) {
        if (!entry.is_object()) return std::nullopt;
        CloudItem& item = result.emplace_back();
        for (const auto& [name, value] : entry.items()) {
            if (!value.is_object()) return std::nullopt;
            if (const auto s = value.find("S"); s != value.end() && s->is_string()) {
                item[name] = CloudValue::S(s->get<std::string>());
            } else if (const auto n = value.find("N"); n != value.end() && n->is_string()) {
                // A number stays the text that the service sent, so no digits are lost in a
                // conversion.
                item[name] = {CloudValue::Kind::Number, n->get<std::string>()};
            }
        }
    }
    return result;
}

}  // namespace

bool Succeeded(const HttpExchange& exchange) {
    return !exchange.failure && exchange.status >= 200 && exchange.status < 300;
}

CloudError JsonError(const HttpExchange& exchange) {
    if (exchange.failure) return *exchange.failure;
    const std::optional<Json> json = parseJson(exchange.body);
    std::string code;
    if (const auto header = exchange.headers.find("x-amzn-errortype"); header != exchange.headers.end()) {
        // The header may carry more after a colon: "SomeError:detail" gives "SomeError". Without a
        // colon, find returns npos and substr keeps it all.
        code = header->second.substr(0, header->second.find(':'));
    }
    if (code.empty() && json && json->is_object()) {
        code = textMember(*json, {"__type", "code", "Code"});
        // Without a '#', npos + 1 wraps round to 0 and the code stays whole.
        code = code.substr(code.find('#') + 1);  // "com.amazonaws.dynamodb.v20120810#ResourceNotFoundException"
    }
    if (code.empty()) return {"BadReply", "HTTP " + std::to_string(exchange.status)};
    return {code, json && json->is_object() ? textMember(*json, {"message", "Message"}) : std::string()};
}

CloudError XmlError(const HttpExchange& exchange) {
    if (exchange.failure) return *exchange.failure;
    const auto element = [&](std::string_view name) -> std::string {
        const std::string open = "<" + std::string(name) + ">";
        const auto start = exchange.body.find(open);
        // The first closing tag counts, wherever it stands, hence the test for end < start below.
        // For "<Code>NoSuchKey</Code>" start is 0, end is 15 and the opening tag has 6 characters,
        // so 9 characters are taken from position 6.
        const auto end = exchange.body.find("</" + std::string(name) + ">");
        if (start == std::string::npos || end == std::string::npos || end < start) return {};
        return exchange.body.substr(start + open.size(), end - start - open.size());
    };
    const std::string code = element("Code");
    // A 404 whose body names no code counts as a missing object too; one that names another code
    // keeps that code.
    if (code == "NoSuchKey" || (code.empty() && exchange.status == 404)) return {"NotFound", element("Message")};
    if (code.empty()) return {"BadReply", "HTTP " + std::to_string(exchange.status)};
    return {code, element("Message")};
}

std::optional<CloudError> WriteAnswer(const HttpExchange& exchange) {
    CloudError failure;
    // A write has no value to return, yet a successful status alone is not enough: the body must
    // still be a JSON object.
    if (!tableReply(exchange, failure)) return failure;
    return std::nullopt;
}

CloudResult<std::vector<CloudItem>> ItemsAnswer(const HttpExchange& exchange) {
    CloudResult<std::vector<CloudItem>> result;
    if (const std::optional<Json> reply = tableReply(exchange, result.error)) {
        result.value = decodeItems(*reply);
        if (!result.value) result.error = {"BadReply", "the table service's items do not read"};
    }
    return result;
}

CloudResult<std::string> ObjectAnswer(HttpExchange exchange) {
    CloudResult<std::string> result;
    if (Succeeded(exchange)) {
        result.value = std::move(exchange.body);
    } else {
        result.error = XmlError(exchange);
    }
    return result;
}

CloudResult<std::string> FunctionAnswer(HttpExchange exchange) {
    CloudResult<std::string> result;
    if (!Succeeded(exchange)) {
        // A function that failed still arrives here with a 2xx status, so the header has to be
        // looked at before the body is taken for a result.
        result.error = JsonError(exchange);
    } else if (exchange.headers.contains("x-amz-function-error")) {
        // The function ran and failed; the body tells how.
        result.error = {"FunctionError", std::move(exchange.body)};
    } else {
        result.value = std::move(exchange.body);
    }
    return result;
}

std::optional<std::string> ReadIdentityId(std::string_view body) {
    const std::optional<Json> reply = parseJson(body);
    if (!reply || !reply->is_object()) return std::nullopt;
    std::string id = textMember(*reply, {"IdentityId"});
    if (id.empty()) return std::nullopt;
    return id;
}

std::optional<IssuedCredentials> ReadCredentials(std::string_view body) {
    const std::optional<Json> reply = parseJson(body);
    if (!reply || !reply->is_object()) return std::nullopt;
    const auto found = reply->find("Credentials");
    if (found == reply->end() || !found->is_object()) return std::nullopt;
    const Json& given = *found;
    // Whole seconds since 1970, within what the clock can hold (until 2262): beyond that, a time neither converts nor
    // compares.
    using Clock = std::chrono::system_clock;
    constexpr auto kLatest = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count();
    const auto expiration = given.find("Expiration");
    if (expiration == given.end() || !expiration->is_number()) return std::nullopt;
    const auto seconds = expiration->get<double>();
    // Written as a negation so that NaN is refused as well. The range must be checked before the
    // cast below, which is undefined for a double that the integer cannot hold.
    if (!(seconds >= 0 && seconds < static_cast<double>(kLatest))) return std::nullopt;

    // The session token may be missing; it is then empty, and SignRequest leaves its header out.
    AwsCredentials credentials{textMember(given, {"AccessKeyId"}), textMember(given, {"SecretKey"}),
                               textMember(given, {"SessionToken"})};
    if (credentials.keyId.empty() || credentials.secret.empty()) return std::nullopt;
    // The cast drops a fraction, so the time can only come out early, never late.
    const auto expires = Clock::time_point(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
    return IssuedCredentials{std::move(credentials), expires};
}

}  // namespace velmora::aws
