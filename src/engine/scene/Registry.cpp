/*
 * Keeps a table of described classes and uses it to set properties of live objects from text.
 * Declare() makes the entry that a TypeBuilder then fills; Set() finds it by the object's dynamic
 * class, lets the property parse the text and applies the result at once. Fill() does so for each
 * attribute of an XML root. A class must therefore be added before its objects are set.
 */
#include "engine/scene/Registry.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Resources.h"

namespace {

// Entries stay where they are when the table grows, so the pointers from Find() remain valid as
// more classes are added.
std::unordered_map<std::type_index, TypeInfo> sTypes;

const TypeInfo& TypeOf(const Object& object) {
    if (const TypeInfo* type = Registry::Find(typeid(object))) return *type;
    throw std::logic_error(TypeName(typeid(object)) + " is not in the registry");
}

}  // namespace

const Property& TypeInfo::GetProperty(std::string_view property) const {
    const auto found = properties.find(property);
    if (found == properties.end()) throw std::runtime_error(name + " has no property \"" + std::string(property) + '"');
    return found->second;
}

Component* TypeInfo::FindOn(const Node& node) const {
    for (const auto& each : node.components()) {
        Component& component = *each;
        if (typeid(component) == *cppType) return &component;
    }
    return nullptr;
}

Node& ResolveNodePath(std::string_view path, Object& from, Node* scope) {
    Ref<Node> found;
    if (auto* component = dynamic_cast<Component*>(&from)) found = component->node().FindPath(path);
    // The scope can itself be the target: with a scope named "Menu", the path "Menu" yields that
    // node, unless the component's own search found one first.
    if (!found && scope) found = scope->name() == path ? scope : scope->FindPath(path);
    if (!found) throw std::runtime_error("there is no node \"" + std::string(path) + '"');
    return *found;
}

const TypeInfo* Registry::Find(std::string_view name) {
    // The table is keyed by C++ type, so a search by name walks all of it.
    const auto found = std::ranges::find_if(sTypes, [&](const auto& entry) { return entry.second.name == name; });
    return found == sTypes.end() ? nullptr : &found->second;
}

const TypeInfo* Registry::Find(const std::type_info& type) {
    const auto found = sTypes.find(type);
    return found == sTypes.end() ? nullptr : &found->second;
}

void Registry::Set(Object& target, std::string_view property, std::string_view text) {
    // Without a scope, node paths resolve only below a component's own node. Text that does not
    // parse throws before the target is touched.
    TypeOf(target).GetProperty(property).Prepare(text)(target, nullptr);
}

void Registry::Fill(Object& target, std::string_view path) {
    const Element root = Resources::ReadXml(path);
    for (const auto& attribute : root.attributes()) {
        root.Attempt(attribute.name, [&] { Set(target, attribute.name, attribute.value); });
    }
    root.RejectUnread();
}

TypeInfo& Registry::Declare(const std::type_info& type) {
    // Declaring a class again reuses its entry and keeps the properties already listed.
    TypeInfo& info = sTypes[type];
    info.name = TypeName(type);
    info.cppType = &type;
    return info;
}
