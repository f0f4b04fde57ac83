/*
 * Searches for nodes by name below a parent. Both FindObject overloads end in
 * FindObjectByNameInAllChildren, so its null check also covers a parent that the scene lookup did
 * not find.
 */
#include "framework/util/NodeSearch.h"

#include "engine/scene/Scene.h"

Ref<Node> NodeSearch::FindObjectByName(Ref<Node> parent, std::string_view name) {
    return parent ? parent->FindChild(name) : nullptr;
}

Ref<Node> NodeSearch::FindObjectByNameInAllChildren(Ref<Node> parent, std::string_view name) {
    return parent ? parent->FindBelow(name) : nullptr;
}

Ref<Node> NodeSearch::FindObject(Ref<Node> parent, std::string_view name) {
    return FindObjectByNameInAllChildren(parent, name);
}

Ref<Node> NodeSearch::FindObject(std::string_view parentName, std::string_view name) {
    return FindObjectByNameInAllChildren(Scene::Get().Find(parentName), name);
}
