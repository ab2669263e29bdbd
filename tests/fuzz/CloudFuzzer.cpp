// The cloud services' answers: a status, a header and a body, read by every reader of the real back end, and the
// server's time read from a function's answer. Each answer is a value or a named error, never both or neither.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "game/online/ConnectLambda.h"
#include "services/cloud/aws/AwsReplies.h"

namespace {

using namespace velmora;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

template <class T>
void checkResult(const CloudResult<T>& result) {
    check(result.value.has_value() != !result.error.code.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr long kStatuses[] = {200, 204, 400, 403, 404, 413, 500, 503};
    constexpr const char* kHeaders[] = {"x-amzn-errortype", "x-amz-function-error", "content-type"};
    FuzzedDataProvider input(data, size);
    HttpExchange exchange;
    exchange.status = input.ConsumeBool() ? input.PickValueInArray(kStatuses) : input.ConsumeIntegral<long>();
    if (input.ConsumeBool()) exchange.headers[input.PickValueInArray(kHeaders)] = input.ConsumeRandomLengthString(64);
    exchange.body = input.ConsumeRemainingBytesAsString();

    using namespace velmora::aws;
    check(!JsonError(exchange).code.empty() && !XmlError(exchange).code.empty());
    if (const std::optional<CloudError> error = WriteAnswer(exchange)) check(!error->code.empty());
    checkResult(ItemsAnswer(exchange));
    checkResult(ObjectAnswer(exchange));
    checkResult(FunctionAnswer(exchange));
    if (const std::optional<std::string> id = ReadIdentityId(exchange.body)) check(!id->empty());
    if (const std::optional<IssuedCredentials> issued = ReadCredentials(exchange.body)) {
        check(!issued->credentials.keyId.empty() && !issued->credentials.secret.empty());
    }
    if (const std::optional<double> time = ConnectLambda::ReadUtcMilliseconds(exchange.body))
        check(std::isfinite(*time));
    return 0;
}
