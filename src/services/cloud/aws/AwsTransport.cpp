/*
 * Runs HTTP exchanges through one libcurl multi handle on a thread of its own. Post queues a task
 * under the mutex and wakes the thread; the task calls Send, which builds a Transfer and adds it
 * to the multi handle. The loop in run then drives the transfers, and finish hands each completed
 * one to its callback. Only tasks_ and stopping_ are guarded by the mutex: multi_ and transfers_
 * belong to the thread, which is why Send must run there and the destructor joins before touching
 * them.
 */
#include "services/cloud/aws/AwsTransport.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

namespace velmora {

namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(10);  // a reachable service connects far sooner
constexpr int kIdlePoll = 1000;                             // ms; a posted task wakes the thread sooner

CloudError failureOf(CURLcode code, bool tooLarge) {
    const std::string message = curl_easy_strerror(code);
    // When onBody stops a transfer, libcurl reports a plain write error, which would otherwise end
    // up as "Network". The flag therefore comes before the code.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) return {"TooLarge", "the reply is larger than expected"};
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return {"Timeout", message};
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_BAD_CONTENT_ENCODING: return {"BadReply", message};
        default: return {"Network", message};
    }
}

std::string lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

// Owns what libcurl points to while an exchange runs: the header list, the request body and the
// target of both callbacks. It must stay at one address and outlive its easy handle, hence the
// unique_ptr in transfers_.
struct AwsTransport::Transfer {
    HttpCall call;
    curl_slist* headers = nullptr;
    HttpExchange exchange;
    bool tooLarge = false;

    ~Transfer() { curl_slist_free_all(headers); }

    static std::size_t onBody(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The limit itself is still allowed: with largestReply 10 and 8 bytes held, a chunk of 2
        // fits and a chunk of 3 ends the transfer. libcurl passes 1 as the element size, so count
        // is in bytes.
        if (transfer.exchange.body.size() + count > transfer.call.largestReply) {
            transfer.tooLarge = true;
            return 0;  // which ends the transfer
        }
        transfer.exchange.body.append(data, count);
        return count;
    }

    static std::size_t onHeader(char* data, std::size_t, std::size_t count, void* self) {
        auto& exchange = static_cast<Transfer*>(self)->exchange;
        const std::string_view line(data, count);
        if (line.starts_with("HTTP/")) exchange.headers.clear();  // a new response, after a 100 Continue
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            // Names are stored in lower case because the readers look them up that way. When a
            // header repeats, its last value stays.
            exchange.headers[lower(trimmed(line.substr(0, colon)))] = trimmed(line.substr(colon + 1));
        }
        return count;
    }
};

AwsTransport::AwsTransport(std::chrono::milliseconds timeout) : timeout_(timeout) {
    static std::once_flag initialised;
    // The global set-up is done once per process, however many transports are made.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("cannot start the cloud's HTTP client");
    // Started last, since run uses multi_ at once.
    thread_ = std::thread(&AwsTransport::run, this);
}

AwsTransport::~AwsTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // After the join nothing else uses the handles. They are then released from the inside out:
    // easy handles, the Transfers whose header lists they used, and the multi handle. Tasks still
    // queued are dropped unrun.
    thread_.join();
    for (const auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void AwsTransport::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // A wake-up that arrives while the thread is not polling makes its next poll return at once,
    // so a task queued just after the swap in run is not left waiting.
    curl_multi_wakeup(multi_);
}

void AwsTransport::Send(HttpCall call) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        // This answer comes before Send returns, so a caller must be ready for its callback to run
        // inside the call.
        call.answered({CloudError{"Network", "cannot start a request"}});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->call = std::move(call);
    // Refers to the Transfer's own copy, after the move, because the body pointer given to libcurl
    // below must stay valid until the exchange ends.
    const AwsRequest& request = transfer->call.request;

    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // Nothing goes out that was not signed, or that the service would read as part of the request.
    for (const char* unwanted : {"Content-Type:", "Expect:", "Accept:"}) {
        const bool set = std::ranges::any_of(
            request.headers, [&](const auto& header) { return lower(header.first + ':') == lower(unwanted); });
        if (!set) transfer->headers = curl_slist_append(transfer->headers, unwanted);
    }

    const std::string url = transfer->call.url + request.path;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this libcurl would fold "/../" and "/./" in the path, and the path sent would differ
    // from the one signed.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    // The shorter limit wins: a timeout of 3 s also allows 3 s to connect, one of 30 s allows 10
    // s.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min<std::chrono::milliseconds>(timeout_, kConnectTimeout).count()));
    // Ends the transfer early when the announced length is too great; onBody catches a reply that
    // does not announce its length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->call.largestReply));
    if (transfer->call.loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // libcurl does not copy this body. Setting it also selects POST, so another method such as
        // PUT only has its name replaced below.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());

    curl_multi_add_handle(multi_, easy);
    transfers_.emplace(easy, std::move(transfer));
}

void AwsTransport::run() {
    for (;;) {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            // Tasks run from a local list with the mutex released, so a task may call Post without
            // a deadlock; what it adds runs on the next turn.
            tasks.swap(tasks_);
        }
        for (auto& task : tasks) task();

        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            // The arguments are copied out of the message, which becomes invalid once finish
            // removes the handle.
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
        curl_multi_poll(multi_, nullptr, 0, kIdlePoll, nullptr);
    }
}

void AwsTransport::finish(CURL* easy, CURLcode code) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    // Taken out of the map before the callback, which may call Send and so change the map. The
    // Transfer lives on to the end of this method because it holds the callback.
    const std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, easy);

    HttpExchange exchange = std::move(transfer->exchange);
    if (code == CURLE_OK) {
        // An HTTP error such as 404 or 500 is still CURLE_OK: it gets a status and no failure. A
        // failed transfer keeps status 0.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &exchange.status);
    } else {
        exchange.failure = failureOf(code, transfer->tooLarge);
    }
    curl_easy_cleanup(easy);
    transfer->call.answered(std::move(exchange));
}

}  // namespace velmora
