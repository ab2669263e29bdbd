// Programs that run beside a test in processes of their own: servers, and whole games played through the driver.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace velmora {

// One of our programs, where the build put it.
Path ProgramPath(std::string_view name);

// A program that runs beside the test, stopped with it.
class PeerProcess {
public:
    // Starts it and waits, at most a few seconds, for a line of its output that contains `ready`, which it keeps.
    // Its standard error goes to `log` if one is given.
    PeerProcess(const std::vector<std::string>& arguments, const std::string& ready, const Path& log = {});
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    const std::string& ReadyLine() const { return readyLine_; }
    // Ends it at once, as a crash would.
    void Kill();

private:
    void stop(int signal);

    int pid_ = -1;
    int output_ = -1;
    std::string readyLine_;
    std::thread drain_;  // so that a peer that talks a lot never blocks on a full pipe
};

// A game in a process of its own, played through velmora-drive on the wall clock: it runs on between commands, as a
// game does between a player's touches. Its log goes to `log.txt` in its data folder.
class GameProcess {
public:
    // With a `fileSizeLimit`, no file of the game's may grow past that many bytes, as on a full disk: a write beyond
    // it fails, and the game goes on. Its log then comes through a pipe, so that it is kept whole.
    GameProcess(const Path& data, const std::vector<std::string>& options,
                std::optional<std::size_t> fileSizeLimit = std::nullopt);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Runs each line, and gives back the first answer that holds an "error", or else the last answer. A game that has
    // gone answers with an "error".
    nlohmann::json Play(std::string_view commands);
    nlohmann::json State() { return Play("state"); }
    // Its state, a tenth of a second apart, until one is `wanted` (which it gives back) or `seconds` have passed.
    std::optional<nlohmann::json> Until(const std::function<bool(const nlohmann::json&)>& wanted, double seconds);

    // Ends it at once, as a crash or the system would.
    void Kill();
    // The same once `delay` has passed, whatever it is doing then: a command under way is answered with an "error".
    void KillAfter(std::chrono::microseconds delay);
    // Ends its commands, so that it closes as it does at the end of a script; its exit status, or -1 if it was killed.
    int Quit();
    std::string Log() const;

private:
    nlohmann::json answer();

    Path data_;
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string read_;
    std::thread logDrain_;  // with a file size limit
    std::thread killer_;
    std::atomic<bool> isKillCalledOff_ = false;
};

}  // namespace velmora
