#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

enum class Layer { Default, UI };

using LayerMask = std::int32_t;
inline constexpr LayerMask kEveryLayer = -1;
constexpr LayerMask MaskOf(Layer layer) {
    return 1 << static_cast<int>(layer);
}

// A named place in the scene's tree, with a transform, a rectangle and components. The scene owns it: keep a Ref.
class Node final : public Object {
public:
    static void Describe(TypeBuilder<Node>& type);
    ~Node() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer layer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    // The node's own switch; `active` also asks that of all above it.
    bool activeSelf() const { return _activeSelf; }
    bool active() const { return _active; }
    void SetActive(bool active);

    // At the end of the frame in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    void DestroyChildren();
    // For a root: it outlives the loading of another scene.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    // --- The tree

    enum class Keep { World, Local };

    Ref<Node> parent() const { return _parent; }
    // No parent makes it a root. It goes last among its new siblings.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    void DetachChildren();
    // The live list: copy it before a loop that adds, moves or reorders children.
    const std::vector<Node*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Node& child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLast();
    // True for the node itself too.
    bool IsAtOrBelow(const Node& ancestor) const;

    // Inactive nodes are found too, and the node itself never.
    Ref<Node> FindChild(std::string_view name) const;
    // The direct children first, then below each of them in turn.
    Ref<Node> FindBelow(std::string_view name) const;
    // Names joined by "/", each looked for with FindBelow; "#2" is child number 2, "." this node, ".." its parent.
    Ref<Node> FindPath(std::string_view path);
    // This node and all below it, parents first, inactive ones included. `visit` must not change the tree.
    void ForEachInTree(const std::function<void(Node&)>& visit);

    // --- Components

    // On an active node, the component wakes inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These three begin with the node itself, and look at inactive nodes too.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetAbove<T>();
    }
    template <class T>
    Ref<T> GetBelow() const {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetBelow<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow() {
        std::vector<Ref<T>> all;
        ForEachInTree([&](Node& node) {
            for (const auto& component : node._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    // Calls the receiver of that name on each component of an active node that has one; false when none has.
    bool Send(std::string_view message, const std::string& text = {});
    bool SendUpwards(std::string_view message, const std::string& text = {});

    // --- The transform

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat localRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 localEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 localScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    // Exact as long as no rotated node lies below an unevenly scaled one.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - position())); }

    const Mat4& worldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(worldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(InverseAffine(worldMatrix()), worldPoint); }

    // --- The rectangle. It is empty on nodes of the court, where the anchored position is the local one.

    // Shares of the parent's rectangle. Anchors that lie apart stretch the rectangle with the parent's.
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // The share of its own rectangle at which the node's origin lies.
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // Of the pivot, from the anchors.
    Vec3 anchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec3 position);
    void SetAnchoredPosition(Vec2 position) { SetAnchoredPosition(Vec3(position, _offset.z)); }
    // What the size has beyond the distance between the anchors.
    Vec2 extraSize() const { return _extraSize; }
    void SetExtraSize(Vec2 size);
    Vec2 size() const { return AnchorSpan() + _extraSize; }
    void SetSize(Vec2 size) { SetExtraSize(size - AnchorSpan()); }
    // In the node's own space.
    Rect rect() const;

private:
    friend class Scene;
    friend class Template;

    // A new node is outside the scene, and so inactive, until it is given a place there.
    explicit Node(std::string name);

    // No parent makes it a root.
    void Link(Node* parent);
    void Unlink();
    std::vector<Node*>& Siblings() const;
    // Works out anew what is active from here down, then runs the hooks that this calls for.
    void RefreshActive();
    void CollectActiveChanges(std::vector<Ref<Component>>& changed);
    void InvalidateMatrix();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string _name, _tag;
    Node* _parent = nullptr;
    std::vector<Node*> _children;  // owned
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _offset = kZero, _scale = kOne;
    Quat _rotation = kNoRotation;
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _extraSize{0};
    mutable Mat4 _worldMatrix{1};
    mutable bool _matrixIsStale = true;

    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _active = false;
    bool _isRoot = false;
    bool _keptAcrossScenes = false;
};
