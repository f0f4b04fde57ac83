#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Node.h"

[[noreturn]] void ThrowMissingChild(const Component& owner, const std::string& name, const std::type_info& type);

// A named node anywhere below a component's own, or a component on that node, as a member of the component:
//
//     Child<> ccContinue{this, "Continue"};
//     Child<Image> ccIcon_Image{this, "Icon"};
//
// It is found at its first use and kept while it exists. Following one that is missing throws, naming it.
template <class T = Node>
class Child {
public:
    Child(const Component* owner, std::string name) : _owner(owner), _name(std::move(name)) {}

    Ref<T> Get() const {
        if (!_found) _found = Find();
        return _found;
    }
    operator Ref<T>() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }

    T& operator*() const {
        if (!Get()) ThrowMissingChild(*_owner, _name, typeid(T));
        return *_found;
    }
    T* operator->() const { return &**this; }

private:
    Ref<T> Find() const {
        const Ref<Node> node = _owner->node().FindBelow(_name);
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->Get<T>() : nullptr;
        }
    }

    const Component* _owner;
    std::string _name;
    mutable Ref<T> _found;
};
