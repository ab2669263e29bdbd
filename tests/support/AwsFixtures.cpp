/*
 * Plays the cloud's side for tests, over loopback sockets. FixtureServer takes connections one by
 * one on its own thread, records each request and lets a callback decide the raw bytes of the
 * answer; HeldRelay and IdentityAndFunctions are such callbacks, one passing requests on after a
 * delay, the other answering for identities and functions. AwsPeers adds a table server and an
 * object server as node processes, creates the tables and writes settings that point a client at
 * all of them. The callbacks run on the server's thread, so a slow one delays every later
 * connection.
 */
#include "support/AwsFixtures.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/Loopback.h"

namespace velmora {

namespace {

// send may take only part of the bytes, so the rest is offered again. It gives up quietly when the
// other end has gone, and MSG_NOSIGNAL keeps that from killing the test process with SIGPIPE.
void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// Reads one request, however the bytes are split between packets. Gives nullopt when the
// connection ends or fails before the headers and the announced body are complete.
std::optional<FixtureRequest> readRequest(int socket) {
    std::string data;
    char buffer[65536];
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    for (;;) {
        // Searches all the data gathered so far, so a blank line split between two reads is still
        // found. Once found, neither it nor the length is worked out again.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const auto lengthAt = [&] {
                std::string lower = data.substr(0, headerEnd);
                std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
                // The leading newline ties the match to the start of a header line, so
                // x-amz-decoded-content-length does not match. Lowering the case moves no bytes,
                // so the position holds in data too.
                return lower.find("\ncontent-length:");
            }();
            // The searched text is 16 characters long with its newline, and stoul skips the space
            // after the colon. Without this header the length stays 0 and the body is empty.
            if (lengthAt != std::string::npos) length = std::stoul(data.substr(lengthAt + 16));
        }
        // The 4 is the blank line's "\r\n\r\n": headers that end at 100 with a length of 20 need
        // 124 bytes. Checking before recv matters, as a client awaiting its answer sends nothing
        // more and recv would block.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return std::nullopt;
        data.append(buffer, static_cast<std::size_t>(got));
    }

    FixtureRequest request;
    // A view into data, which must not change while the headers are being taken apart.
    std::string_view head(data.data(), headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view first = head.substr(0, lineEnd);
    request.method = first.substr(0, first.find(' '));
    // The path lies between the first and the last space: in "POST /a HTTP/1.1" these are at 4 and
    // 7, which leaves the two characters "/a".
    request.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);
    while (!head.empty()) {
        const auto end = head.find("\r\n");
        const std::string_view line = head.substr(0, end);
        const auto colon = line.find(':');
        std::string name(line.substr(0, colon));
        // Names are kept in lower case, so whoever looks a header up must use lower case too. A
        // repeated header keeps its last value.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
        while (value.starts_with(' ')) value.remove_prefix(1);
        request.headers[name] = value;
        // The last line has no "\r\n" after it, since head stops before the blank line; there the
        // whole rest is removed and the loop ends.
        head.remove_prefix(end == std::string_view::npos ? head.size() : end + 2);
    }
    request.body = data.substr(headerEnd + 4, length);
    return request;
}

}  // namespace

FixtureServer::FixtureServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which getsockname then reads back, so servers in
    // parallel tests do not collide.
    sockaddr_in address = Loopback(0);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 64) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, because serve() uses the listener at once.
    thread_ = std::thread(&FixtureServer::serve, this);
}

// The thread is joined before any socket is closed: serve() may still be using the listener or
// adding to held_, which has no lock. The join waits for an answer in progress.
FixtureServer::~FixtureServer() {
    stopping_ = true;
    thread_.join();
    for (const int socket : held_) close(socket);
    close(listener_);
}

std::vector<FixtureRequest> FixtureServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FixtureServer::serve() {
    constexpr int kStopCheck = 20;  // ms
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The timeout lets the loop notice stopping_ within about 20 ms when nobody connects; a
        // bare accept would block the destructor's join.
        if (poll(&waiting, 1, kStopCheck) <= 0) continue;
        const int socket = accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        const std::optional<FixtureRequest> request = readRequest(socket);
        if (!request) {
            close(socket);
            continue;
        }
        {
            // Recorded before the answer is sent, so a client that has its answer finds its
            // request in Requests(). The lock is released before answer_ runs, so a slow answer
            // does not block Requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(*request);
        }
        // There are two ways to fail a client. An empty string closes the connection without a
        // byte, while nullopt leaves it open and silent until the destructor, so the client has to
        // time out.
        if (const std::optional<std::string> bytes = answer_(*request)) {
            sendAll(socket, *bytes);
            shutdown(socket, SHUT_WR);
            close(socket);
        } else {
            held_.push_back(socket);
        }
    }
}

// Each line in headers must bring its own "\r\n", since the blank line that ends the headers
// follows directly.
std::string HttpAnswer(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // The port is released before it is returned, so that the program it is meant for can bind it.
    close(probe);
    if (!found) throw std::runtime_error("no free port on loopback");
    return ntohs(address.sin_port);
}

// Returns the whole answer, status line and headers included. It reads until the other end closes,
// so the request should carry "Connection: close"; a connection kept alive would hold it here.
std::string ExchangeRaw(int port, const std::string& request) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    sendAll(connection, request);
    std::string answer;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = recv(connection, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<std::size_t>(got));
    close(connection);
    return answer;
}

std::string PostRaw(int port, const std::string& headers, const std::string& body) {
    return ExchangeRaw(port, "POST / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                 "\r\nConnection: close\r\n" + headers +
                                 "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

HeldRelay::HeldRelay(int port, std::chrono::milliseconds hold)
    : server_([this, port, hold](const FixtureRequest& request) -> std::optional<std::string> {
          std::this_thread::sleep_for(hold);
          // Looked at after the wait, so a relay taken down while it holds a request drops that
          // request as well. The empty answer closes the connection.
          if (down_) return "";
          std::string bytes = request.method + " " + request.path + " HTTP/1.1\r\n";
          for (const auto& [name, value] : request.headers) {
              // These two are written anew below: ExchangeRaw needs the connection closed to see
              // the end of the answer, and the length must appear just once. The names compare in
              // lower case because readRequest lowered them.
              if (name != "connection" && name != "content-length") bytes += name + ": " + value + "\r\n";
          }
          bytes += "Connection: close\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n\r\n";
          return ExchangeRaw(port, bytes + request.body);
      }) {}

// One server stands for two services: the x-amz-target header picks the identity calls, and the
// path picks the function calls. Anything else gets the 404 at the end.
IdentityAndFunctions::IdentityAndFunctions(Function function, std::chrono::seconds lifetime)
    : server_([function = std::move(function), lifetime](const FixtureRequest& request) -> std::optional<std::string> {
          const std::string target = request.headers.contains("x-amz-target") ? request.headers.at("x-amz-target") : "";
          if (target == "AWSCognitoIdentityService.GetId") {
              if (request.body.find("us-east-2:") == std::string::npos) return HttpAnswer(400, "{}");
              return HttpAnswer(200, R"({"IdentityId":"us-east-2:device-1"})");
          }
          if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity") {
              // The expiry goes out in whole seconds since the epoch, so a short lifetime gives a
              // test credentials that soon run out.
              const auto expires = std::chrono::system_clock::now() + lifetime;
              return HttpAnswer(200, fmt::format(R"({{"IdentityId":"us-east-2:device-1","Credentials":{{
                  "AccessKeyId":"S3RVER","SecretKey":"S3RVER","SessionToken":"session-1","Expiration":{}}}}})",
                                                 std::chrono::system_clock::to_time_t(expires)));
          }
          constexpr std::string_view kFunctions = "/2015-03-31/functions/";
          constexpr std::string_view kInvocations = "/invocations";
          if (request.path.starts_with(kFunctions) && request.path.ends_with(kInvocations)) {
              // Cuts the name out from between the two fixed parts:
              // "/2015-03-31/functions/Login/invocations" has 39 characters, less 22 and 12 leaves
              // the 5 of "Login".
              const std::string name =
                  request.path.substr(kFunctions.size(), request.path.size() - kFunctions.size() - kInvocations.size());
              // A function that gives nullopt falls through to the 404, so here it means an
              // unknown function and not a connection held open.
              if (std::optional<std::string> answer = function(name)) return answer;
          }
          return HttpAnswer(404, R"({"Type":"User","message":"none"})",
                            "x-amzn-ErrorType: ResourceNotFoundException:http://internal/\r\n");
      }) {}

// Counts the requests received, whatever they were answered, so a GetId refused with 400 counts
// too.
int IdentityAndFunctions::Count(const std::string& target) const {
    return static_cast<int>(std::ranges::count_if(server_.Requests(), [&](const FixtureRequest& request) {
        return request.headers.contains("x-amz-target") && request.headers.at("x-amz-target") == target;
    }));
}

namespace {

// Where node is on the PATH at the start, before a test narrows the PATH; "node" when it is nowhere.
const std::string kNode = [] {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::string_view folder = rest.substr(0, rest.find(':'));
        // Drops the folder and its colon. The last folder has no colon, so min keeps the cut
        // within what is left: for "b" it removes 1, not 2.
        rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
        const std::filesystem::path program = std::filesystem::path(folder) / "node";
        if (!folder.empty() && access(program.c_str(), X_OK) == 0) return program.string();
    }
    return std::string("node");
}();

// The interface has no call that makes a table: the real ones are made when a deployment is set up.
void createTable(int port, const CloudTable& table) {
    // The keys are listed twice because DynamoDB wants the role of each key in KeySchema and its
    // type in AttributeDefinitions. The hash key is always a string here; only the range key may
    // be a number.
    std::string keys = fmt::format(R"({{"AttributeName":"{}","KeyType":"HASH"}})", table.hashKey);
    std::string attributes = fmt::format(R"({{"AttributeName":"{}","AttributeType":"S"}})", table.hashKey);
    if (!table.rangeKey.empty()) {
        keys += fmt::format(R"(,{{"AttributeName":"{}","KeyType":"RANGE"}})", table.rangeKey);
        attributes += fmt::format(R"(,{{"AttributeName":"{}","AttributeType":"{}"}})", table.rangeKey,
                                  table.rangeKind == CloudValue::Kind::Number ? "N" : "S");
    }
    const std::string answer =
        PostRaw(port,
                "Content-Type: application/x-amz-json-1.0\r\nX-Amz-Target: DynamoDB_20120810.CreateTable\r\n"
                "X-Amz-Date: 20261229T000000Z\r\nAuthorization: AWS4-HMAC-SHA256 "
                "Credential=S3RVER/20261229/us-east-2/dynamodb/aws4_request, SignedHeaders=host, Signature=00\r\n",
                fmt::format(R"({{"TableName":"{}","KeySchema":[{}],"AttributeDefinitions":[{}],)"
                            R"("ProvisionedThroughput":{{"ReadCapacityUnits":5,"WriteCapacityUnits":5}}}})",
                            table.name, keys, attributes));
    // The raw answer goes into the error, so the table server's own reason shows in the test's
    // output.
    if (!answer.starts_with("HTTP/1.1 200")) throw std::runtime_error("cannot make " + table.name + ": " + answer);
}

}  // namespace

AwsPeers::AwsPeers(const std::vector<CloudTable>& tables, const std::vector<std::string>& buckets,
                   IdentityAndFunctions::Function function)
    : identity_(std::move(function)) {
    const std::string peers = VELMORA_TEST_PEERS;
    // Checked before anything is launched, so a missing install is reported with its remedy and
    // not as a process that failed to start.
    if (!std::filesystem::exists(peers + "/dynalite") || !std::filesystem::exists(peers + "/s3rver")) {
        throw std::runtime_error("./test installs the table and object stand-ins into " + peers);
    }

    // The table server is given a port found beforehand, while the object server below is started
    // on port 0 and its port read from what it prints.
    tablePort_ = FreePort();
    tables_.emplace(std::vector<std::string>{kNode, peers + "/dynalite/cli.js", "--host", "127.0.0.1", "--port",
                                             std::to_string(tablePort_), "--createTableMs", "0"},
                    "listening");
    std::vector<std::string> objects = {kNode,
                                        peers + "/s3rver/bin/s3rver.js",
                                        "-d",
                                        (objectFolder_.Get() / "").string(),
                                        "-a",
                                        "127.0.0.1",
                                        "-p",
                                        "0",
                                        "--no-vhost-buckets"};
    for (const std::string& bucket : buckets) objects.insert(objects.end(), {"--configure-bucket", bucket});
    objects_.emplace(objects, "listening on");
    const std::string& line = objects_->ReadyLine();
    objectPort_ = std::stoi(line.substr(line.rfind(':') + 1));

    // Has to come after the table server is started, as each table is made by a request to it; the
    // first failure throws out of the constructor.
    for (const CloudTable& table : tables) createTable(tablePort_, table);
}

std::string AwsCloudSettings(int timeout, const std::string& tables, const std::string& objects,
                             const std::string& functions, const std::string& identities) {
    return fmt::format(R"([cloud]
backend = "aws"
identity_pool = "us-east-2:00000000-0000-0000-0000-000000000000"
region = "us-east-2"
timeout = {}
[cloud.endpoints]
dynamodb = "{}"
s3 = "{}"
lambda = "{}"
cognito = "{}"
)",
                       timeout, tables, objects, functions, identities);
}

std::string AwsPeers::Settings(int timeout) const {
    // The identity server's address is given twice, since it answers for both functions and
    // identities.
    return AwsCloudSettings(timeout, TablesUrl(), ObjectsUrl(), identity_.Url(), identity_.Url());
}

}  // namespace velmora
