// The thread that carries every HTTP exchange with the real services, all at once on one connection pool. The main
// thread hands it work as tasks and never waits for it, except for a moment when it is destroyed.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "services/cloud/Cloud.h"
#include "services/cloud/aws/Signing.h"

namespace velmora {

// An answer, or why there is none ("Network", "Timeout", "BadReply" or "TooLarge").
struct HttpExchange {
    std::optional<CloudError> failure;
    long status = 0;
    std::map<std::string, std::string, std::less<>> headers;  // names in lower case
    std::string body;
};

struct HttpCall {
    std::string url;  // scheme and host; the path comes from the request
    bool loopback = false;
    AwsRequest request;                          // complete, signed when it needs to be
    std::size_t largestReply;                    // bytes
    std::function<void(HttpExchange)> answered;  // on the transport's thread
};

class AwsTransport {
public:
    // `timeout` bounds each exchange from its first connection attempt to the end of its reply.
    explicit AwsTransport(std::chrono::milliseconds timeout);
    // Drops every exchange in flight without answering it.
    ~AwsTransport();

    AwsTransport(const AwsTransport&) = delete;
    AwsTransport& operator=(const AwsTransport&) = delete;

    // Runs `task` on the transport's thread, soon. Safe on any thread.
    void Post(std::function<void()> task);
    // Starts an exchange. Only on the transport's thread, from a task or an answer.
    void Send(HttpCall call);

private:
    struct Transfer;

    void run();
    void finish(CURL* easy, CURLcode code);

    std::chrono::milliseconds timeout_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;

    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace velmora
