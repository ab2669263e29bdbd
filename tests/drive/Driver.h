// The real game, without a window, played through its real input path by one-line commands. docs/driver.md lists them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/input/Input.h"

namespace velmora {

struct DriverOptions {
    Locations locations;
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    SystemLanguage language = SystemLanguage::English;
    bool realtime = false;  // on the wall clock, rather than one that moves only with the frames
    // The clock that moves only with the frames; none: one of its own, from the wall clock's time.
    std::shared_ptr<SteppedClock> clock;
};

class Driver : public Tracked {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();
    // As a player would. No command may follow.
    void Close();

    // Holds "ok", and "error" when that is false.
    nlohmann::json Run(const std::string& command);
    void RunFrame();

    // No command has failed, and no exception has escaped a handler.
    bool IsClean() const { return isClean_; }

private:
    class Words;

    void wait(Words& words);
    void until(Words& words);
    void tap(Words& words);
    void press(Words& words);
    void release(Words& words);
    void stick(Words& words);
    void touch(Words& words);
    void type(Words& words);
    void back(Words& words);
    void pause(Words& words);
    void resume(Words& words);
    void network(Words& words);
    void shot(Words& words);
    void state(Words& words);

    Touch fingerOn(const std::string& widget);
    void feed(InputEvent event);
    void awaitCloud();

    std::shared_ptr<SteppedClock> steppedClock_;  // null in real time
    FramePacer pacer_;
    bool isClean_ = true;
    std::optional<Game> game_;

    nlohmann::json answer_;
    std::map<std::string, Touch> pressed_;  // by widget
    int nextFinger_ = 1000;                 // well clear of those that `touch` names
};

// What the `state` command adds to its answer.
nlohmann::json DescribeGame();

}  // namespace velmora
