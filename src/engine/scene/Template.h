#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

class Node;

// A tree of nodes described in an XML asset (docs/templates.md), parsed once and copied any number of times.
class Template {
public:
    static std::shared_ptr<Template> Load(const std::string& path);
    // From XML that is in no file; `name` names the copies.
    static std::shared_ptr<Template> Parse(std::string_view xml, const std::string& name);

    // Builds a copy whole, puts it below `parent` (or among the roots) with the template's own local transform, and
    // wakes it. When it throws, the scene is as it was.
    Node& Instantiate(Ref<Node> parent = nullptr) const;
    // A copy outside the scene, of which nothing has woken.
    std::unique_ptr<Node> Build() const;

    struct NodePlan;

private:
    static std::shared_ptr<Template> Compile(const Element& root, const std::string& path);
    static void CompileInto(NodePlan& plan, const Element& element, int depth);
    static void CreateParts(const NodePlan& plan, Node& node);

    std::shared_ptr<const NodePlan> _root;
};

// A copy of the template at a resource path.
Node& Instantiate(std::string_view path, Ref<Node> parent = nullptr);
