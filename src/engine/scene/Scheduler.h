#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// Runs the components' delayed calls and routines, each in the order started.
class Scheduler {
public:
    void AddCall(Component& owner, std::string name, float delay, std::optional<float> interval, Action action);
    // Without a name, these two mean any of the owner's calls.
    bool HasCall(const Component& owner, std::optional<std::string_view> name) const;
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);

    void Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    int routineCount() const;

    void Step();

private:
    // An entry that has ended loses its owner, and stays in its list until Step sweeps it: it may be running.
    struct Call {
        Ref<Component> owner;
        std::string name;
        Action action;
        double dueAt;
        std::optional<float> interval;
        std::int64_t madeInFrame;
    };
    struct Running {
        Ref<Component> owner;
        Routine routine;
    };

    static void Resume(Running& running);

    std::list<Call> _calls;
    std::list<Running> _routines;
};
