#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Node;
template <class T>
class TypeBuilder;

// A piece of behaviour or data on a node. A class that templates, clips or messages name has a
// `static void Describe(TypeBuilder<Class>&)` and a line in one of the Components.cpp files.
class Component : public Object {
public:
    // Not yet valid in the constructor.
    Node& node() const { return *_node; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node.
    bool running() const { return _running; }

    // Takes this component off its node at the end of the frame.
    void Remove();

    // Runs the routine up to its first wait. It ends when the node is deactivated or destroyed, and does not start
    // on an inactive one.
    void StartRoutine(Routine routine);
    void StopRoutines();

    // Delayed calls wait in game time, at least until the next frame. They go on while the node is inactive.
    void CallLater(std::string name, float delay, Action action);
    void CallRepeatedly(std::string name, float delay, float interval, Action action);
    bool HasCall(std::string_view name) const;
    void CancelCall(std::string_view name);
    void CancelCalls();

protected:
    // Once, when first on an active node, enabled or not.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only on a component that has woken. References to it, and to all that goes with it, still hold.
    virtual void OnDestroy() {}
    virtual void OnBackground(bool /*inBackground*/) {}
    // The node, or one above it, has a new parent.
    virtual void OnReparent() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scene;

    enum FrameHook : std::uint8_t { kFixedStep, kUpdate, kLateUpdate, kFrameHookCount };

    // A class that does not override one of these drops out of its list at the first call.
    virtual void OnFixedStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    // Wakes, enables or disables the component, as its node's state and its own ask.
    void Refresh();
    void Retire();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _retired = false;
    bool _usesHook[kFrameHookCount] = {true, true, true};
};
