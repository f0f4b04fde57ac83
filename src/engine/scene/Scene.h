#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scheduler.h"

// Owns every node, and runs their components through the frame. There is one, and it belongs to the engine.
class Scene {
public:
    static Scene& Get();

    Scene();
    ~Scene();

    // An empty, active node, below `parent` or among the roots.
    Node& Create(std::string name, Ref<Node> parent = nullptr);
    const std::vector<Node*>& roots() const { return _top->children(); }
    int nodeCount() const;

    // Replaces all that is not kept across scenes with the asset "Scenes/<name>", at the end of this frame. A scene
    // that does not load is an engine error, and leaves the present one standing.
    void Load(std::string name);
    // Of the scene loaded last.
    const std::string& name() const { return _name; }

    // The first active node of that name: the roots first, then below each.
    Ref<Node> Find(std::string_view name) const;
    // The components of that type on active nodes.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        auto all = _top->GetAllBelow<T>();
        std::erase_if(all, [](const Ref<T>& each) { return !each->node().active(); });
        return all;
    }

    Scheduler& scheduler() { return _scheduler; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class Template;

    struct Doomed {
        Ref<Node> node;
        double at;
    };

    // The steps of the frame.
    void RunStarts();
    void RunHook(Component::FrameHook hook);
    void RunDestruction();
    bool RunPendingLoad();  // false when a scene did not load
    void TellBackground(bool inBackground);
    void Clear();

    Node& Adopt(std::unique_ptr<Node> node, Node* parent);
    void Join(Component& component);
    void Leave(Component& component);
    void DropHook(Component& component, Component::FrameHook hook);
    void DestroyNow(const std::vector<Ref<Node>>& nodes);

    std::unique_ptr<Node> _top;  // the parent of the roots, which they do not know of
    Scheduler _scheduler;
    Roster<Component> _hookUsers[Component::kFrameHookCount];
    std::vector<Ref<Component>> _unstarted, _doomedComponents;
    std::vector<Doomed> _doomed;
    std::string _name, _pendingLoad;
};
