/*
 * Makes the waits that a routine suspends on and resumes a chain of nested routines from its
 * outermost frame.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace velmora {

Wait NextFrame() {
    return {};
}

Wait WaitSeconds(float seconds) {
    const FrameTiming& timing = FrameTiming::Current();
    return WaitUntil([&timing, due = timing.now + seconds] { return timing.HasReached(due); });
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.isOver = std::move(condition)};
}

Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = frame_.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

void Routine::Resume() {
    advance();
    rethrowFailure();
}

void Routine::advance() {
    if (Routine* inner = frame_.promise().inner) {
        inner->advance();
        // An unfinished inner routine keeps the outer one suspended. Once it is done, the outer
        // frame goes on in the same call, where await_resume clears the link and rethrows any
        // inner failure.
        if (!inner->IsDone()) return;
    }
    frame_.resume();
}

void Routine::rethrowFailure() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

}  // namespace velmora
