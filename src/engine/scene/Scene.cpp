/*
 * Owns the node tree under an unnamed top node and drives the components in it. Load() and the
 * doomed lists only record requests; RunPendingLoad() and RunDestruction() carry them out. Join()
 * queues a component for its start and enters it in the roster of each frame hook it uses;
 * RunStarts() must reach it before RunHook() will call it. One scene at a time is reachable
 * through Get().
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace {

Scene* sScene = nullptr;

// Direct children come before anything deeper, but then each branch is searched to its end: with
// A/B/X and C/X, where A precedes C, the first is found although it lies deeper. An inactive node
// hides all below it.
Ref<Node> FindActiveBelow(const Node& parent, std::string_view name) {
    for (Node* child : parent.children()) {
        if (child->active() && child->name() == name) return child;
    }
    for (Node* child : parent.children()) {
        if (const Ref<Node> found = child->active() ? FindActiveBelow(*child, name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

Scene& Scene::Get() {
    if (!sScene) throw std::logic_error("there is no scene, because no engine is running");
    return *sScene;
}

Scene::Scene() : _top(new Node("")) {
    sScene = this;
}

Scene::~Scene() {
    // Comes before the pointer is reset, so destroy hooks can still call Get().
    Clear();
    sScene = nullptr;
}

Node& Scene::Create(std::string name, Ref<Node> parent) {
    return Adopt(std::unique_ptr<Node>(new Node(std::move(name))), parent.Get());
}

Node& Scene::Adopt(std::unique_ptr<Node> node, Node* parent) {
    // From here the tree owns the node, until DestroyNow() deletes it. A null parent makes it a
    // root.
    Node& adopted = *node.release();
    adopted.Link(parent);
    adopted.RefreshActive();
    return adopted;
}

int Scene::nodeCount() const {
    int count = 0;
    for (Node* root : roots()) root->ForEachInTree([&](Node&) { ++count; });
    return count;
}

void Scene::Load(std::string name) {
    // A second call before the load runs replaces the first.
    _pendingLoad = std::move(name);
}

bool Scene::RunPendingLoad() {
    // Loops because a component that wakes may itself ask for another scene.
    while (!_pendingLoad.empty()) {
        std::unique_ptr<Node> next;
        // Taken out before building, so a scene that fails is not tried again.
        const std::string name = std::exchange(_pendingLoad, {});
        RunGuarded([&] { next = Template::Load("Scenes/" + name)->Build(); });
        // Nothing has been destroyed yet, so after a failed build the current scene and its name
        // stay.
        if (!next) return false;
        _name = name;

        std::vector<Ref<Node>> leaving;
        for (Node* root : roots()) {
            if (!root->_keptAcrossScenes) leaving.push_back(root);
        }
        DestroyNow(leaving);

        // Every root is active and can be found before the first of them wakes.
        std::vector<Ref<Component>> waking;
        // Walks a copy, since Unlink() changes the list of children.
        for (Node* root : std::vector(next->children())) {
            root->Unlink();
            root->Link(nullptr);
            root->CollectActiveChanges(waking);
        }
        for (const auto& component : waking) component->Refresh();
    }
    return true;
}

Ref<Node> Scene::Find(std::string_view name) const {
    return FindActiveBelow(*_top, name);
}

void Scene::Join(Component& component) {
    // A component that was disabled and enabled again after its start is not queued twice for
    // OnStart().
    if (!component._started) _unstarted.push_back(component);
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (component._usesHook[hook]) _hookUsers[hook].Add(&component);
    }
}

void Scene::Leave(Component& component) {
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (component._usesHook[hook]) _hookUsers[hook].Remove(&component);
    }
}

void Scene::DropHook(Component& component, Component::FrameHook hook) {
    // Cleared so that a later Join() does not enter the component again.
    component._usesHook[hook] = false;
    _hookUsers[hook].Remove(&component);
}

void Scene::RunStarts() {
    while (!_unstarted.empty()) {
        // The queue is swapped out first; what joins during OnStart() lands in the new one and is
        // started in the next round.
        for (const auto& component : std::exchange(_unstarted, {})) {
            // The flag is set last: a component that is not running keeps it false and is queued
            // again by its next Join(). One queued twice starts once.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            RunGuarded([&] { component->OnStart(); });
        }
    }
}

void Scene::RunHook(Component::FrameHook hook) {
    // Indexed by FrameHook, so the order has to match that enumeration.
    static constexpr void (Component::*kHooks[])() = {&Component::OnFixedStep, &Component::OnUpdate,
                                                      &Component::OnLateUpdate};
    _hookUsers[hook].ForEach([&](Component& component) {
        // Passes over one that joined after the latest RunStarts().
        if (component._started) (component.*kHooks[hook])();
    });
}

void Scene::TellBackground(bool inBackground) {
    for (const auto& component : FindAll<Component>()) {
        // Checked at its turn, as an earlier component's handler may have stopped this one.
        if (component->running()) RunGuarded([&] { component->OnBackground(inBackground); });
    }
}

// Goes round again for whatever the destroy hooks destroyed in their turn.
void Scene::RunDestruction() {
    for (;;) {
        std::vector<Ref<Node>> due;
        std::erase_if(_doomed, [&](const Doomed& doomed) {
            // Forgets nodes that are already gone; those not yet due stay in the list.
            if (!doomed.node) return true;
            if (!Time::HasReached(Time::now(), doomed.at)) return false;
            due.push_back(doomed.node);
            return true;
        });
        if (due.empty() && _doomedComponents.empty()) return;

        // Nodes go first, so a doomed component that went with its node is skipped below.
        DestroyNow(due);
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            // Has to precede the erasure, which frees the component.
            component->Retire();
            std::erase_if(component->node()._components,
                          [doomed = component.Get()](const auto& each) { return each.get() == doomed; });
        }
    }
}

// In three passes, so that every hook still finds all that is going with it.
void Scene::DestroyNow(const std::vector<Ref<Node>>& nodes) {
    // Deactivates every node before any component is retired, and retires all of them before the
    // first deletion.
    for (const auto& node : nodes) node->SetActive(false);
    for (const auto& node : nodes) {
        for (const auto& component : node->GetAllBelow<Component>()) component->Retire();
    }
    for (const auto& node : nodes) {
        // Deleting an earlier node in the list may already have taken this one along.
        if (!node) continue;
        node->Unlink();
        delete node.Get();
    }
}

// Also removes roots kept across scenes, and repeats in case destroy hooks create new ones. The
// roots are copied because unlinking changes their list.
void Scene::Clear() {
    while (!roots().empty()) DestroyNow({roots().begin(), roots().end()});
}
