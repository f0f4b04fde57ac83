/*
 * Keeps the tree of nodes: who is whose child, what is active, how nodes are found, and how
 * messages reach components. A change of parent goes through Unlink and Link, which keep the
 * sibling lists, and then RefreshActive, which brings the active flags up to date and lets
 * components react. Destruction is only queued here, for the scene to carry out.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace {

// In the order of the names in ValueFormat<Stretch>::Parse, which casts the index to this type.
enum class Stretch { Horizontal, Vertical, Both };

// Changes just the stretched axes: Horizontal turns anchors (0.5, 0.5) and (0.5, 0.5) into (0,
// 0.5) and (1, 0.5).
void StretchAnchors(Node& node, const Stretch& stretch) {
    Vec2 min = node.anchorMin(), max = node.anchorMax();
    if (stretch != Stretch::Vertical) min.x = 0, max.x = 1;
    if (stretch != Stretch::Horizontal) min.y = 0, max.y = 1;
    node.SetAnchors(min, max);
}

}  // namespace

template <>
struct ValueFormat<Stretch> {
    static Stretch Parse(std::string_view text) {
        return static_cast<Stretch>(ParseChoice(text, {"horizontal", "vertical", "both"}));
    }
};

void Node::Describe(TypeBuilder<Node>& type) {
    type.Setter("active", &Node::SetActive);
    type.Setter("tag", &Node::SetTag);
    type.Choice("layer", &Node::SetLayer, {"Default", "UI"});
    type.Setter<Vec3>("position", [](Node& node, Vec3 position) { node.SetAnchoredPosition(position); });
    type.Setter("rotation", &Node::SetLocalEuler);
    type.Setter("scale", &Node::SetLocalScale);
    type.Setter("size", &Node::SetExtraSize);
    type.Setter("pivot", &Node::SetPivot);
    // Puts both anchors on one point, whereas the two setters below leave the opposite corner as
    // it is.
    type.Setter<Vec2>("anchor", [](Node& node, Vec2 anchor) { node.SetAnchors(anchor, anchor); });
    type.Setter<Vec2>("anchorMin", [](Node& node, Vec2 min) { node.SetAnchors(min, node.anchorMax()); });
    type.Setter<Vec2>("anchorMax", [](Node& node, Vec2 max) { node.SetAnchors(node.anchorMin(), max); });
    type.Setter<Stretch>("stretch", StretchAnchors);
}

Node::Node(std::string name) : _name(std::move(name)) {}

// Takes the whole subtree along, but does not remove this node from its parent's list.
Node::~Node() {
    for (Node* child : _children) delete child;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

// The flags of the whole subtree are settled before the first hook runs, so no hook sees them half
// changed. The separate list also lets hooks alter the tree during the loop.
void Node::RefreshActive() {
    std::vector<Ref<Component>> changed;
    CollectActiveChanges(changed);
    for (const auto& component : changed) component->Refresh();
}

void Node::CollectActiveChanges(std::vector<Ref<Component>>& changed) {
    const bool active = _activeSelf && (_parent ? _parent->_active : _isRoot);
    // A child's state depends on its own switch and this flag, so if this one stays, nothing below
    // needs a look.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) changed.push_back(component.get());
    for (Node* child : _children) child->CollectActiveChanges(changed);
}

void Node::Destroy(float delay) {
    Scene::Get()._doomed.push_back({this, Time::now() + delay});
}

void Node::DestroyChildren() {
    for (Node* child : _children) child->Destroy();
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (parent && parent->IsAtOrBelow(*this)) throw std::logic_error("\"" + _name + "\" cannot go below itself");
    // The old place must be read before Unlink, since a new parent changes what these return.
    const Vec3 oldPosition = keep == Keep::World ? position() : localPosition();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();

    Unlink();
    Link(parent.Get());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->worldScale() : kOne;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 below a parent of scale 4 becomes a local 0.5. Where the parent's
            // scale is 0 no local value can restore it, and the old one stays.
            if (parentScale[axis] != 0) _scale[axis] = scale[axis] / parentScale[axis];
        }
        SetRotation(worldRotation);
        SetPosition(oldPosition);
    } else {
        // Set again because the stored offset counts from the anchors, which may lie elsewhere in
        // the new parent's rectangle.
        SetLocalPosition(oldPosition);
    }

    RefreshActive();
    for (const auto& component : GetAllBelow<Component>()) {
        if (component->_awake) RunGuarded([&] { component->OnReparent(); });
    }
}

void Node::DetachChildren() {
    // Loops over a copy, as SetParent takes the child out of _children.
    for (Node* child : std::vector(_children)) child->SetParent(nullptr);
}

void Node::Link(Node* parent) {
    _parent = parent;
    _isRoot = !parent;
    // Siblings goes by _parent, so that has to be set first.
    Siblings().push_back(this);
    InvalidateMatrix();
}

void Node::Unlink() {
    // The list must be found while _parent still holds. A node with no place in the scene is in no
    // list.
    if (_parent || _isRoot) std::erase(Siblings(), this);
    _parent = nullptr;
    _isRoot = false;
}

// Roots lie in the child list of the scene's _top node, though their own _parent is null.
std::vector<Node*>& Node::Siblings() const {
    return (_parent ? _parent : Scene::Get()._top.get())->_children;
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts without this node: in A B C D, moving A to 2 gives B C A D. Values out of range
// go to the nearest end.
void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::MoveToLast() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

Ref<Node> Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : *found;
}

Ref<Node> Node::FindBelow(std::string_view name) const {
    Ref<Node> found = FindChild(name);
    for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindBelow(name);
    return found;
}

// A null step ends the search, as with ".." on a root or a number out of range. A "#" that no
// integer follows is looked up as a name.
Ref<Node> Node::FindPath(std::string_view path) {
    Ref<Node> node = this;
    for (const std::string& step : Split(path, "/")) {
        if (step == "..") {
            node = node->parent();
        } else if (const auto index = step.starts_with('#') ? ParseInt(step.substr(1)) : std::nullopt) {
            node = *index >= 0 && *index < node->childCount() ? &node->child(*index) : nullptr;
        } else if (step != ".") {
            node = node->FindBelow(step);
        }
        if (!node) break;
    }
    return node;
}

void Node::ForEachInTree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (Node* child : _children) child->ForEachInTree(visit);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Refresh reads the node, so it must be set by then.
    attached._node = this;
    attached.Refresh();
    return attached;
}

bool Node::Send(std::string_view message, const std::string& text) {
    bool received = false;
    // Receivers may attach components: the index survives a growing list, and the fixed count
    // keeps newcomers from getting this message. One that deactivates the node ends the loop.
    for (std::size_t i = 0, count = _components.size(); i < count && _active; ++i) {
        Component& component = *_components[i];
        const TypeInfo* type = Registry::Find(typeid(component));
        if (!type) continue;
        const auto receiver = type->receivers.find(message);
        if (receiver == type->receivers.end()) continue;
        received = true;
        RunGuarded([&] { receiver->second(component, text); });
    }
    return received;
}

bool Node::SendUpwards(std::string_view message, const std::string& text) {
    bool received = false;
    // Goes on to the root even after a receiver was found, and past inactive nodes, which receive
    // nothing themselves.
    for (Node* node = this; node; node = node->_parent) received |= node->Send(message, text);
    return received;
}
