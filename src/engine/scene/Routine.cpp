/*
 * Destroys a coroutine's frame with its owner, hands its exceptions to RunGuarded, and notes in
 * its promise when a wait ends.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void Routine::promise_type::unhandled_exception() {
    RunGuarded([] { throw; });
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Seconds::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().resumeAt = Time::now() + length;
    routine.promise().waitedInFrame = Time::frame();
}
