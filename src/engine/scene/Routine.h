#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

// A coroutine that a component runs over several frames: see Component::StartRoutine. Its parameters outlive the
// call that made it, so they are taken by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double resumeAt = 0;  // game time
        std::int64_t waitedInFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// `co_await Seconds{2}` waits that long in game time. A wait, even of zero, ends in a later frame.
struct Seconds {
    float length = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame : Seconds {};
