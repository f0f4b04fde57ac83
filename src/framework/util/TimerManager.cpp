/*
 * Runs timers whose records move between two lists: Register takes one from _pool into _handlers,
 * and Release blanks it and puts it back. AdvanceTime walks the active records and Fire calls
 * those that are due. Each registration gets a new serial, by which Fire notices that a callback
 * has released or reused its record.
 */
#include "framework/util/TimerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000;

// The task is taken by value so that it lives in the coroutine until the delay is over.
Routine RunAfter(float delay, Action task) {
    co_await Seconds{delay};
    task();
}

}  // namespace

TimerManager::TimerManager() {
    timerList.push_back(this);
}

TimerManager::~TimerManager() {
    // The list holds plain pointers, so one left behind would be advanced after its object is
    // gone.
    RemoveTimerMgr(this);
}

void TimerManager::RemoveTimerMgr(IAnimatable* service) {
    std::erase(timerList, service);
}

void TimerManager::ClearAllTimer() {
    while (!_handlers.empty()) Release(*_handlers.back());
}

void TimerManager::Schedule(Component& component, float delay, Task task) {
    behaviour = component;
    component.StartRoutine(RunAfter(delay, std::move(task)));
}

void TimerManager::AdvanceTime() {
    ++_currFrame;
    // Callbacks add and remove timers. One that moves into a place already passed waits for the next advance.
    for (std::size_t i = 0; i < _handlers.size(); ++i) Fire(*_handlers[i]);
}

std::int64_t TimerManager::CurrentTime() const {
    return static_cast<std::int64_t>(Time::now() * kMillisecondsPerSecond);
}

void TimerManager::Register(TimerHandler timer) {
    if (_pool.empty()) _pool.push_back(std::make_unique<TimerHandler>());
    timer.serial = ++_lastSerial;
    *_pool.back() = std::move(timer);
    _handlers.push_back(std::move(_pool.back()));
    _pool.pop_back();
}

void TimerManager::Release(TimerHandler& timer) {
    const auto place = std::ranges::find(_handlers, &timer, &std::unique_ptr<TimerHandler>::get);
    // Drops the callback with its arguments and sets the serial to 0, which ends a running Fire
    // loop.
    timer = {};
    _pool.push_back(std::move(*place));
    _handlers.erase(place);
}

void TimerManager::Fire(TimerHandler& timer) {
    const std::int64_t now = Clock(timer.userFrame);
    const std::uint64_t serial = timer.serial;
    // Catches up on missed turns: due at 300 with a rate of 100, a loop timer at 520 runs for 300,
    // 400 and 500, and is next due at 600.
    while (timer.serial == serial && timer.exeTime <= now) {
        const auto call = timer.call;  // the callback may cancel its own timer
        timer.exeTime += timer.repeatRate;
        // Released before the call, so the callback can register the same method again.
        if (!timer.repeat) Release(timer);
        RunGuarded([&] {
            if (!call() && timer.serial == serial) Release(timer);
        });
    }
}
