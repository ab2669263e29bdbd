/*
 * Signs a request by adding its authentication headers. SignRequest stamps the time, adds the
 * headers that the service demands, reduces the request to a canonical text and hashes that into a
 * string to sign. A key derived from the secret in four steps then makes the signature for the
 * Authorization header. Method, host, path, body and other headers must be final beforehand, since
 * a later change would no longer match the signature.
 */
#include "services/cloud/aws/Signing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace velmora {

namespace {

std::string hex(const unsigned char* bytes, std::size_t count) {
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) text += fmt::format("{:02x}", bytes[i]);
    return text;
}

std::string sha256Hex(std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return hex(digest.data(), digest.size());
}

// Returns raw bytes, not hex, so that one result can serve as the key of the next call.
std::string hmac(std::string_view key, std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest.data(), &length);
    return {reinterpret_cast<const char*>(digest.data()), length};
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Trimmed, with each run of spaces inside made one.
std::string canonicalValue(std::string_view value) {
    std::string result;
    bool space = false;
    for (const char c : value) {
        if (c == ' ' || c == '\t') {
            // Spaces at the start leave this false, and those at the end are never followed by a
            // character that would write them: "  a \t b " becomes "a b".
            space = !result.empty();
            continue;
        }
        if (space) result += ' ';
        space = false;
        result += c;
    }
    return result;
}

}  // namespace

// Works byte by byte: "a b/c" becomes "a%20b/c" with keepSlashes and "a%20b%2Fc" without.
std::string UriEncode(std::string_view text, bool keepSlashes) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~' || (keepSlashes && c == '/')) {
            result += c;
        } else {
            result += fmt::format("%{:02X}", byte);
        }
    }
    return result;
}

void SignRequest(AwsRequest& request, std::string_view service, std::string_view region,
                 const AwsCredentials& credentials, std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // Eight digits, 'T', six digits and 'Z' make 16 characters, and the terminating zero is the
    // 17th.
    std::array<char, 17> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%dT%H%M%SZ", &utc);
    const std::string time = stamp.data();
    const std::string day = time.substr(0, 8);

    const bool objects = service == "s3";
    const std::string payloadHash = sha256Hex(request.body);
    // These go in before the list of signed headers is built, so that they are signed too.
    // Authorization is added at the end and is not part of its own signature.
    request.headers.emplace_back("Host", request.host);
    request.headers.emplace_back("X-Amz-Date", time);
    if (!credentials.token.empty()) request.headers.emplace_back("X-Amz-Security-Token", credentials.token);
    if (objects) request.headers.emplace_back("X-Amz-Content-SHA256", payloadHash);

    // 1. The canonical request. Every header that we send is signed.
    std::vector<std::pair<std::string, std::string>> signedHeaders;
    for (const auto& [name, value] : request.headers) signedHeaders.emplace_back(lower(name), canonicalValue(value));
    // Sorted after lowering, because capitals sort before small letters: "X-Amz-Date" would come
    // ahead of "content-type".
    std::ranges::sort(signedHeaders);
    std::string names;
    std::string lines;
    for (const auto& [name, value] : signedHeaders) {
        names += (names.empty() ? "" : ";") + name;
        lines += name + ':' + value + '\n';
    }
    // The object service signs the path as it is sent; the others sign it encoded once more.
    const std::string path = objects ? request.path : UriEncode(request.path, true);
    // The empty line after the path is the place of the query string, so request.path must not
    // carry one.
    const std::string canonical = fmt::format("{}\n{}\n\n{}\n{}\n{}", request.method, path, lines, names, payloadHash);

    // 2. What is signed, and the key of the day, region and service.
    const std::string scope = fmt::format("{}/{}/{}/aws4_request", day, region, service);
    const std::string toSign = fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", time, scope, sha256Hex(canonical));
    // Evaluated from the inside out: day, region, service, then the fixed ending. These must be
    // the same parts, in the same order, as in the scope.
    const std::string key = hmac(hmac(hmac(hmac("AWS4" + credentials.secret, day), region), service), "aws4_request");
    const std::string signature = hmac(key, toSign);

    request.headers.emplace_back(
        "Authorization",
        fmt::format("AWS4-HMAC-SHA256 Credential={}/{}, SignedHeaders={}, Signature={}", credentials.keyId, scope,
                    names, hex(reinterpret_cast<const unsigned char*>(signature.data()), signature.size())));
}

}  // namespace velmora
