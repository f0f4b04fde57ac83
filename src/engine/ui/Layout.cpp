/*
 * Settles the enabled layouts, which share one roster, in repeated passes until a pass finds
 * nothing to do. A layout works when it was marked stale or when its node or active children
 * differ from what it remembered. Working marks the layouts above it stale in turn, so a change
 * deep down climbs outward. What is still stale after the last pass waits for the next call.
 */
#include "engine/ui/Layout.h"

#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Roster.h"

namespace {

// Each pass carries a change across at least one level of nesting. Layouts that contradict each other stop here.
constexpr int kMaxPasses = 8;

Roster<Layout> sLayouts;

}  // namespace

void Layout::SettleAll() {
    bool worked = true;
    for (int pass = 0; worked && pass < kMaxPasses; ++pass) {
        worked = false;
        sLayouts.ForEach([&](Layout& layout) {
            if (!layout._isStale && !layout.LooksChanged()) return;
            worked = true;
            // What this one asks for may have changed, and those above measure it.
            if (const Ref<Node> parent = layout.node().parent()) Invalidate(*parent);
            // Cleared before Arrange, so that an Invalidate during it counts for the next pass.
            // Remember comes last, or the sizes that Arrange has just set would look like a
            // change.
            layout._isStale = false;
            layout.Arrange();
            layout.Remember();
        });
    }
}

void Layout::Invalidate(const Node& node) {
    for (const Node* each = &node; each; each = each->parent().Get()) {
        for (const auto& component : each->components()) {
            if (auto* layout = dynamic_cast<Layout*>(component.get())) layout->_isStale = true;
        }
    }
}

float Layout::PreferredSizeOf(const Node& node, LayoutAxis axis) {
    std::optional<float> size;
    for (const auto& component : node.components()) {
        const auto* measurable = dynamic_cast<const Measurable*>(component.get());
        // The largest wish wins, and none counts as less than 0. Components that are not running
        // have no say.
        if (measurable && component->running()) size = std::max(size.value_or(0), measurable->PreferredSize(axis));
    }
    return size ? *size : node.size()[axis];
}

std::vector<Node*> Layout::ActiveChildren() const {
    std::vector<Node*> children = node().children();
    std::erase_if(children, [](const Node* child) { return !child->activeSelf(); });
    return children;
}

void Layout::OnEnable() {
    sLayouts.Add(this);
    Invalidate(node());
}

void Layout::OnDisable() {
    sLayouts.Remove(this);
    Invalidate(node());
}

bool Layout::LooksChanged() const {
    auto seen = _seen.begin();
    for (const Node* child : node().children()) {
        if (!child->activeSelf()) continue;
        // Compared in order, so children that swap places count as a change too.
        if (seen == _seen.end() || seen->child != child->id() || seen->size != child->extraSize()) return true;
        ++seen;
    }
    // Entries left over mean that a child at the end has gone.
    return seen != _seen.end() || _seenSize != node().size();
}

void Layout::Remember() {
    _seen.clear();
    for (const Node* child : ActiveChildren()) _seen.push_back({child->id(), child->extraSize()});
    _seenSize = node().size();
}
