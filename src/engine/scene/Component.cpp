/*
 * Carries a component through waking, enabling, disabling and destruction, and hands its routines
 * and delayed calls to the scene's scheduler. Refresh weighs the component's own switch, its
 * node's state and its retirement against what has already happened, and runs the hooks that are
 * due. SetEnabled and Retire each change one of these inputs and then call it.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

// May come before the component has a node; the flag then waits for the Refresh in Node::Attach.
void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) Refresh();
}

void Component::Remove() {
    Scene::Get()._doomedComponents.push_back(this);
}

void Component::StartRoutine(Routine routine) {
    if (_node->active() && !_retired) Scene::Get().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    Scene::Get().scheduler().StopRoutines(*this);
}

void Component::CallLater(std::string name, float delay, Action action) {
    Scene::Get().scheduler().AddCall(*this, std::move(name), delay, std::nullopt, std::move(action));
}

void Component::CallRepeatedly(std::string name, float delay, float interval, Action action) {
    Scene::Get().scheduler().AddCall(*this, std::move(name), delay, interval, std::move(action));
}

bool Component::HasCall(std::string_view name) const {
    return Scene::Get().scheduler().HasCall(*this, name);
}

void Component::CancelCall(std::string_view name) {
    Scene::Get().scheduler().CancelCalls(*this, name);
}

void Component::CancelCalls() {
    Scene::Get().scheduler().CancelCalls(*this, std::nullopt);
}

void Component::OnFixedStep() {
    Scene::Get().DropHook(*this, kFixedStep);
}

void Component::OnUpdate() {
    Scene::Get().DropHook(*this, kUpdate);
}

void Component::OnLateUpdate() {
    Scene::Get().DropHook(*this, kLateUpdate);
}

// Any hook may change the state again, so each step looks at it afresh.
void Component::Refresh() {
    if (!_awake && !_retired && _node->active()) {
        // Set before the hook, so that a SetEnabled inside OnWake cannot wake the component a
        // second time.
        _awake = true;
        RunGuarded([&] { OnWake(); });
    }
    if (!_awake) return;
    if (!_node->active()) StopRoutines();

    const bool shouldRun = _enabled && !_retired && _node->active();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (_running) {
        Scene::Get().Join(*this);
        RunGuarded([&] { OnEnable(); });
    } else {
        Scene::Get().Leave(*this);
        RunGuarded([&] { OnDisable(); });
    }
}

// With _retired set, Refresh switches a running component off, so OnDisable comes before
// OnDestroy. A second call does nothing.
void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    Refresh();
    if (_awake) RunGuarded([&] { OnDestroy(); });
}
