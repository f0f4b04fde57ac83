/*
 * Compiles XML into a tree of plans and builds nodes from it. Compile walks the elements in order,
 * copies in the plans of the templates they use, and turns properties into prepared assignments
 * that remember how far above them their file's root lies. Build makes all nodes and components
 * before it runs the component assignments, and Instantiate hands the finished tree to the scene.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace {

struct Value {
    Assignment assign;
    std::string origin;  // for errors: the place and the name
    int scopeDistance;   // how far above the node the root of the file that gave the value lies
};

struct ComponentPlan {
    const TypeInfo* type;
    std::vector<Value> values;
};

}  // namespace

// A template that is used inside another is copied into its plan, so later values simply come later.
struct Template::NodePlan {
    std::string name;
    std::vector<Value> values;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
};

namespace {

using NodePlan = Template::NodePlan;

// Prepare runs here, once per template; the assignment it returns runs for each copy, when the
// target and the scope node are known.
Value PrepareValue(const TypeInfo& type, const Element& element, const Element::Attribute& attribute, int depth) {
    return {element.Attempt(attribute.name, [&] { return type.GetProperty(attribute.name).Prepare(attribute.value); }),
            fmt::format("{}: {}", element.place(), attribute.name), depth};
}

void CompileComponent(NodePlan& node, const Element& element, int depth) {
    const TypeInfo* type = Registry::Find(element.name());
    if (!type || !type->Create) element.Fail(fmt::format("there is no component \"{}\"", element.name()));
    // A node has one plan per component type: a second element of the same type adds its values to
    // the first plan, where they are assigned after the earlier ones.
    auto plan = std::ranges::find(node.components, type, &ComponentPlan::type);
    const bool isNew = plan == node.components.end();
    if (isNew) plan = node.components.insert(plan, {type, {}});

    for (const auto& attribute : element.attributes()) {
        plan->values.push_back(PrepareValue(*type, element, attribute, depth));
    }
    // An override without content of its own leaves the content as it is.
    if (type->PrepareContent && (isNew || !element.children().empty() || !element.text().empty())) {
        const auto prepare = [&] { return type->PrepareContent(element); };
        plan->values.push_back({element.Attempt(element.name(), prepare), element.place(), depth});
    }
}

// The search of Node::FindBelow; adds to `depth` the levels that it went down.
NodePlan* FindBelow(NodePlan& plan, std::string_view name, int& depth) {
    // Direct children are tried before anything deeper. From a depth of 0, a match among the
    // children leaves 1 and one among the grandchildren 2; a failed branch takes its step back.
    ++depth;
    const auto direct = std::ranges::find(plan.children, name, &NodePlan::name);
    if (direct != plan.children.end()) return &*direct;
    for (NodePlan& child : plan.children) {
        if (NodePlan* found = FindBelow(child, name, depth)) return found;
    }
    --depth;
    return nullptr;
}

void Apply(const std::vector<Value>& values, Object& target, Node& node) {
    for (const Value& value : values) {
        Node* scope = &node;
        // Climbs to the root of the file that gave the value. If an inner template is used one
        // level below the outer root, a value its own file gives to its child climbs 1, to the
        // inner root, while an Edit of that child in the outer file climbs 2, to the outer root.
        for (int i = 0; i < value.scopeDistance; ++i) scope = scope->parent().Get();
        try {
            value.assign(target, scope);
        } catch (const std::exception& error) {
            throw AssetError(fmt::format("{}: {}", value.origin, error.what()));
        }
    }
}

void ApplyComponentValues(const NodePlan& plan, Node& node) {
    // Plans and parts are matched by index, so the node must still hold its components and
    // children in the order in which CreateParts made them.
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        Apply(plan.components[i].values, *node.components()[i], node);
    }
    for (std::size_t i = 0; i < plan.children.size(); ++i) ApplyComponentValues(plan.children[i], *node.children()[i]);
}

}  // namespace

std::shared_ptr<Template> Template::Load(const std::string& path) {
    return Compile(Resources::ReadXml(path), path);
}

std::shared_ptr<Template> Template::Parse(std::string_view xml, const std::string& name) {
    return Compile(Element::Parse(xml, name), name);
}

std::shared_ptr<Template> Template::Compile(const Element& root, const std::string& path) {
    if (root.name() != "Node" && root.name() != "Scene") root.Fail("a template begins with <Node> or <Scene>");
    auto plan = std::make_shared<NodePlan>();
    CompileInto(*plan, root, 0);
    root.RejectUnread();
    // Replaces any name the root element gave. "props/Door" gives "Door", and a path without a
    // slash is taken whole, since npos + 1 is 0.
    plan->name = path.substr(path.rfind('/') + 1);

    auto compiled = std::make_shared<Template>();
    compiled->_root = std::move(plan);
    return compiled;
}

// `element` is a <Node>, a <Scene> or an <Edit>, and `depth` is how far its node lies below the file's root.
void Template::CompileInto(NodePlan& plan, const Element& element, int depth) {
    const bool isEdit = element.name() == "Edit";
    // This replaces the whole plan, so it must come before the attributes and children that
    // override parts of it.
    if (!isEdit && element.Has("from")) plan = *element.Get<std::shared_ptr<Template>>("from")->_root;
    for (const auto& attribute : element.attributes()) {
        if (attribute.name == "name") {
            plan.name = attribute.value;
        } else if (attribute.name != (isEdit ? "node" : "from")) {
            plan.values.push_back(PrepareValue(*Registry::Find(typeid(Node)), element, attribute, depth));
        }
    }

    for (const Element& child : element.children()) {
        if (child.name() == "Node") {
            CompileInto(plan.children.emplace_back(), child, depth + 1);
        } else if (child.name() == "Edit") {
            // Elements are taken in order, so an Edit finds only nodes that came with the used
            // template or were added before it. Each step of the path searches below the node
            // found by the last.
            NodePlan* edited = &plan;
            int editedDepth = depth;
            for (const std::string& step : Split(child.Get("node"), "/")) {
                edited = FindBelow(*edited, step, editedDepth);
                if (!edited) child.Fail(fmt::format("there is no node \"{}\"", child.Get("node")));
            }
            CompileInto(*edited, child, editedDepth);
        } else {
            CompileComponent(plan, child, depth);
        }
    }
}

// Build finishes before Adopt is entered, so an exception from it never reaches the scene's own
// tree.
Node& Template::Instantiate(Ref<Node> parent) const {
    return Scene::Get().Adopt(Build(), parent.Get());
}

// Values come last, since they may refer to any node or component.
std::unique_ptr<Node> Template::Build() const {
    std::unique_ptr<Node> root(new Node(_root->name));
    CreateParts(*_root, *root);
    ApplyComponentValues(*_root, *root);
    return root;
}

void Template::CreateParts(const NodePlan& plan, Node& node) {
    Apply(plan.values, node, node);
    for (const ComponentPlan& component : plan.components) node.Attach(component.type->Create());
    for (const NodePlan& childPlan : plan.children) {
        Node* child = new Node(childPlan.name);
        // Linked before its parts are made, because Apply climbs through parent() to find the
        // scope.
        child->Link(&node);
        CreateParts(childPlan, *child);
    }
}

Node& Instantiate(std::string_view path, Ref<Node> parent) {
    return Resources::Load<Template>(path)->Instantiate(parent);
}
