// The cloud on this machine, for play without an account: tables and objects in one SQLite file ("cloud.sqlite" in its
// folder), which the launches of several players may share at once, the operators' objects that ship with the game
// or are made on request (OperatorObjects), and the one server function that the game calls.
//
// A request waits in a queue and is carried out in the next frame's poll, so that a run repeats exactly. Without a
// network every request fails with "Network", as the real one would.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/cloud/Cloud.h"

namespace velmora {

class EmbeddedStore;

class EmbeddedCloud final : public Cloud {
public:
    // `operators` holds the operators' objects, as <bucket>/<key>. The file is made on the first request.
    EmbeddedCloud(Path folder, Path operators, std::vector<CloudTable> tables);
    ~EmbeddedCloud() override;

    void PutItem(std::string table, CloudItem item, Done done) override;
    void UpdateItem(std::string table, CloudItem key, CloudItem set, Done done) override;
    void Query(CloudQuery query, ItemsDone done) override;
    void Scan(std::string table, ItemsDone done) override;

    void GetObject(std::string bucket, std::string key, BytesDone done) override;
    void PutObject(std::string bucket, std::string key, std::string bytes, std::string contentType, Done done) override;

    // Serves "getUtcTime" from the launch's clock.
    void Invoke(std::string function, std::string payload, BytesDone done) override;

    bool IsBusy() const override { return !requests_.empty(); }

private:
    struct Request {
        std::uint64_t frame;  // in which it was made
        std::function<void(bool isReachable)> answer;
    };
    template <class T>
    using Work = std::function<T()>;

    void queue(Done done, Work<void> work);
    template <class T>
    void queue(std::function<void(CloudResult<T>)> done, Work<T> work);
    void answerRequests();
    // The object of an operators' bucket whose objects are made on request.
    std::optional<std::string> made(const std::string& bucket, const std::string& key);
    EmbeddedStore& store();

    const Path folder_;
    const Path operators_;
    const std::vector<CloudTable> tables_;
    std::unique_ptr<EmbeddedStore> store_;                             // made on first use
    std::deque<Request> requests_;                                     // oldest first
    std::map<std::pair<std::string, std::string>, std::string> made_;  // by bucket and key
};

}  // namespace velmora
