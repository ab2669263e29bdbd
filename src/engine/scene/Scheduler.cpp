/*
 * Keeps delayed calls sorted by due time and routines in the order they were started, and runs
 * both under a guard in their owner's name. The caller drives it with RunDueCalls and
 * ResumeRoutines. Work of destroyed owners is skipped until ForgetDestroyed removes it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace velmora {

void Scheduler::CallLater(Component& owner, std::string_view name, float seconds, Action call) {
    const double due = timing_.now + std::max(0.f, seconds);
    // Goes in behind calls with the same due time, so those run in the order they were made. A
    // negative delay counts as 0.
    const auto place = std::ranges::upper_bound(calls_, due, {}, &DelayedCall::due);
    calls_.insert(place, {&owner, std::string(name), due, nextSerial_++, std::move(call)});
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const DelayedCall& c) { return c.owner == &owner && c.name == name; });
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    std::erase_if(calls_, [&](const DelayedCall& c) { return c.owner == &owner && c.name == name; });
}

void Scheduler::RunDueCalls() {
    // What these calls schedule waits for the next frame, so a call that renews itself can't hold this one up.
    const std::uint64_t firstNew = nextSerial_;
    for (;;) {
        const auto next = std::ranges::find_if(calls_, [&](const DelayedCall& c) { return c.serial < firstNew; });
        // The list is sorted, so if the earliest of the old calls isn't due, none of them is.
        if (next == calls_.end() || !timing_.HasReached(next->due)) return;

        // Taken out before it runs, because the call may itself schedule or cancel and so shift
        // the vector's elements.
        const DelayedCall due = std::move(*next);
        calls_.erase(next);
        Component& owner = *due.owner;
        if (!owner.IsDestroyed()) RunGuarded(typeid(owner), due.name, due.call);
    }
}

void Scheduler::Start(Component& owner, Routine routine) {
    routines_.push_back({&owner, std::move(routine), timing_.frameCount});
    // Runs to its first wait at once; lastFrame then keeps ResumeRoutines from resuming it again
    // this frame, except at the end of the frame.
    resume(routines_.back());
}

void Scheduler::resume(RunningRoutine& running) {
    Component& owner = *running.owner;
    running.lastFrame = timing_.frameCount;
    RunGuarded(typeid(owner), "routine", [&] { running.routine.Resume(); });
    running.ended = running.routine.IsDone();
}

void Scheduler::ResumeRoutines(bool atEndOfFrame) {
    auto running = routines_.begin();
    // The count is fixed first, so routines started during the pass aren't visited. They may be
    // appended meanwhile, since a std::list keeps its iterators valid.
    for (std::size_t count = routines_.size(); count > 0; --count, ++running) {
        Component& owner = *running->owner;
        if (running->ended || owner.IsDestroyed()) continue;

        const Wait& wait = running->routine.CurrentWait();
        if (wait.atEndOfFrame != atEndOfFrame) continue;
        if (!atEndOfFrame && running->lastFrame == timing_.frameCount) continue;

        try {
            if (!wait.isOver || wait.isOver()) resume(*running);
        } catch (...) {
            LogCurrentException(typeid(owner), "routine's wait");
            running->ended = true;
        }
    }
    routines_.remove_if([](const RunningRoutine& r) { return r.ended; });
}

void Scheduler::ForgetDestroyed() {
    std::erase_if(calls_, [](const DelayedCall& c) { return c.owner->IsDestroyed(); });
    routines_.remove_if([](const RunningRoutine& r) { return r.owner->IsDestroyed(); });
}

}  // namespace velmora
