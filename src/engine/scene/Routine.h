// Work that spans frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine Door::openSlowly() {
//         co_await WaitSeconds(0.5f);
//         co_await WaitUntil([this] { return isUnlocked; });
//         co_await swing();  // another routine
//     }
//
// A routine dies with its component. Take arguments by value: a reference may not last until the routine goes on.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace velmora {

// What a suspended routine is waiting for.
struct Wait {
    bool atEndOfFrame = false;
    std::function<bool()> isOver;  // asked once a frame; no test means "the next time round"
};

Wait NextFrame();
Wait WaitSeconds(float seconds);
// Does not suspend when the condition already holds.
Wait WaitUntil(std::function<bool()> condition);
// After this frame has been drawn: the moment to read the screen.
Wait EndOfFrame();

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool IsDone() const { return frame_.done(); }
    // The wait of the innermost routine. Only while suspended.
    const Wait& CurrentWait() const;
    // Runs to the next wait or to the end. An exception that escapes the routine comes out of this call.
    void Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    void advance();
    void rethrowFailure() const;

    std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
    struct Waiting {
        bool over;
        bool await_ready() const { return over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    struct Nested {
        promise_type& outer;
        Routine inner;

        bool await_ready() {
            inner.advance();
            return inner.IsDone();
        }
        void await_suspend(std::coroutine_handle<>) { outer.inner = &inner; }
        void await_resume() {
            outer.inner = nullptr;
            inner.rethrowFailure();
        }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Waiting await_transform(Wait next) {
        wait = std::move(next);
        return {wait.isOver && wait.isOver()};
    }
    Nested await_transform(Routine routine) { return {*this, std::move(routine)}; }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;
};

}  // namespace velmora
