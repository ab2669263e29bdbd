// What the tests stand the real cloud services in for with: small HTTP servers of our own on loopback, and the
// table and object stand-ins from npm in processes of their own.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/cloud/Cloud.h"
#include "support/Processes.h"
#include "support/TempFolder.h"

namespace velmora {

struct FixtureRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// Answers each request with the bytes that `answer` gives, as they are, then closes the connection. With nothing, it
// says nothing and holds the connection open until the server ends.
class FixtureServer {
public:
    using Answer = std::function<std::optional<std::string>(const FixtureRequest&)>;

    explicit FixtureServer(Answer answer);
    ~FixtureServer();

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<FixtureRequest> Requests() const;

private:
    void serve();

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<FixtureRequest> requests_;
    std::vector<int> held_;
    std::thread thread_;
};

// An HTTP/1.1 answer with its length.
std::string HttpAnswer(int status, const std::string& body, const std::string& headers = {});

// A port on loopback that nothing listens on, for now.
int FreePort();

// Sends one request to a port on loopback and gives back the whole answer.
std::string PostRaw(int port, const std::string& headers, const std::string& body);

// Sends these bytes to a port on loopback and gives back the whole answer.
std::string ExchangeRaw(int port, const std::string& request);

// Passes each request on to a server on loopback, after holding it back for a moment, and gives back its answer as it
// is: so that the answers come late, and in the order of their requests. While it is down, it closes each connection
// with no answer, as a service that has gone away does.
class HeldRelay {
public:
    HeldRelay(int port, std::chrono::milliseconds hold);

    std::string Url() const { return server_.Url(); }
    void SetDown(bool down) { down_ = down; }

private:
    std::atomic<bool> down_ = false;
    FixtureServer server_;
};

// The identity pool, which hands out credentials that last `lifetime`, and the functions, each of which answers as
// `function` says from its name; a function that it has no answer for is not found.
class IdentityAndFunctions {
public:
    using Function = std::function<std::optional<std::string>(const std::string& name)>;

    IdentityAndFunctions(Function function, std::chrono::seconds lifetime = std::chrono::hours(1));

    std::string Url() const { return server_.Url(); }
    int Count(const std::string& target) const;
    std::vector<FixtureRequest> Requests() const { return server_.Requests(); }

private:
    FixtureServer server_;
};

// The table and object stand-ins, started with these tables and buckets and stopped with this, and the identity pool
// and the functions beside them.
class AwsPeers {
public:
    AwsPeers(const std::vector<CloudTable>& tables, const std::vector<std::string>& buckets,
             IdentityAndFunctions::Function function);

    int TablesPort() const { return tablePort_; }
    int ObjectsPort() const { return objectPort_; }
    std::string TablesUrl() const { return "http://127.0.0.1:" + std::to_string(tablePort_); }
    std::string ObjectsUrl() const { return "http://127.0.0.1:" + std::to_string(objectPort_); }
    const IdentityAndFunctions& Identity() const { return identity_; }

    // The settings, in TOML, of a cloud that uses these.
    std::string Settings(int timeout = 20) const;

private:
    TempFolder objectFolder_;
    IdentityAndFunctions identity_;
    int tablePort_ = 0;
    int objectPort_ = 0;
    std::optional<PeerProcess> tables_;
    std::optional<PeerProcess> objects_;
};

// The settings of an aws cloud whose services answer at these addresses.
std::string AwsCloudSettings(int timeout, const std::string& tables, const std::string& objects,
                             const std::string& functions, const std::string& identities);

}  // namespace velmora
