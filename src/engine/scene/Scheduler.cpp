/*
 * Holds delayed calls and routines in two lists and moves both on in Step, calls before routines.
 * Cancelling, stopping and finishing only clear an entry's owner, and the end of Step erases what
 * has none. An action may therefore cancel or add entries while Step walks the lists, as the
 * entries of a std::list stay where they are.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void Scheduler::AddCall(Component& owner, std::string name, float delay, std::optional<float> interval, Action action) {
    _calls.push_back({owner, std::move(name), std::move(action), Time::now() + delay, interval, Time::frame()});
}

bool Scheduler::HasCall(const Component& owner, std::optional<std::string_view> name) const {
    return std::ranges::any_of(
        _calls, [&](const Call& call) { return call.owner.Get() == &owner && (!name || call.name == *name); });
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : _calls) {
        if (call.owner.Get() == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

void Scheduler::Start(Component& owner, Routine routine) {
    _routines.push_back({owner, std::move(routine)});
    // The routine runs at once, inside Start, up to its first wait.
    Resume(_routines.back());
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Running& running : _routines) {
        if (running.owner.Get() == &owner) running.owner = nullptr;
    }
}

int Scheduler::routineCount() const {
    return static_cast<int>(std::ranges::count_if(_routines, [](const Running& each) { return !!each.owner; }));
}

void Scheduler::Step() {
    for (Call& call : _calls) {
        // A call added by an action in this loop is reached in the same pass; the frame check
        // holds it back, even with a delay of 0.
        if (!call.owner || call.madeInFrame == Time::frame() || !Time::HasReached(Time::now(), call.dueAt)) continue;
        // With an interval of 1, a call due at 5 that runs at 5.2 is next due at 6; one that runs
        // at 7.5 is due again at 7.5, so in the next frame.
        if (call.interval) {
            // At most once a frame, and a long frame is not made up for afterwards.
            call.dueAt = std::max(call.dueAt + *call.interval, Time::now());
        } else {
            // Ended before its action runs, so HasCall inside the action no longer finds it.
            call.owner = nullptr;
        }
        RunGuarded(call.action);
    }
    for (Running& running : _routines) {
        if (!running.owner) continue;
        const auto& wait = running.routine._handle.promise();
        if (wait.waitedInFrame != Time::frame() && Time::HasReached(Time::now(), wait.resumeAt)) Resume(running);
    }
    _calls.remove_if([](const Call& call) { return !call.owner; });
    _routines.remove_if([](const Running& running) { return !running.owner; });
}

void Scheduler::Resume(Running& running) {
    running.routine._handle.resume();
    if (running.routine._handle.done()) running.owner = nullptr;
}
