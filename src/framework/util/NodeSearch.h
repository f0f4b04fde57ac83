#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// The searches by name that both utility classes offer. All give nothing for a missing parent, and find inactive
// nodes too.
class NodeSearch {
public:
    // Among the direct children only.
    static Ref<Node> FindObjectByName(Ref<Node> parent, std::string_view name);
    // The direct children first, then below each of them in turn; never the parent itself.
    static Ref<Node> FindObjectByNameInAllChildren(Ref<Node> parent, std::string_view name);
    static Ref<Node> FindObject(Ref<Node> parent, std::string_view name);
    // Below the active node named `parentName`.
    static Ref<Node> FindObject(std::string_view parentName, std::string_view name);

    template <class T>
    static Ref<T> FindComponent(Ref<Node> parent, std::string_view name) {
        const Ref<Node> found = FindObject(parent, name);
        return found ? found->Get<T>() : nullptr;
    }
};
