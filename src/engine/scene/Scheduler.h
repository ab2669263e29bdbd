// A scene's delayed calls and routines. Components reach it through their own CallLater and StartRoutine.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"

namespace velmora {

class Component;
struct FrameTiming;

class Scheduler {
public:
    explicit Scheduler(const FrameTiming& timing) : timing_(timing) {}

    void CallLater(Component& owner, std::string_view name, float seconds, Action call);
    bool IsPending(const Component& owner, std::string_view name) const;
    void Cancel(const Component& owner, std::string_view name);

    void Start(Component& owner, Routine routine);

    void RunDueCalls();
    void ResumeRoutines(bool atEndOfFrame);

    // Drops the work of destroyed components. Not to be called from inside a call or a routine.
    void ForgetDestroyed();

private:
    struct DelayedCall {
        Component* owner;
        std::string name;
        double due;
        std::uint64_t serial;
        Action call;
    };

    struct RunningRoutine {
        Component* owner;
        Routine routine;
        std::uint64_t lastFrame;  // in which it ran
        bool ended = false;
    };

    void resume(RunningRoutine& running);

    const FrameTiming& timing_;
    std::vector<DelayedCall> calls_;  // earliest first
    std::uint64_t nextSerial_ = 0;
    std::list<RunningRoutine> routines_;
};

}  // namespace velmora
