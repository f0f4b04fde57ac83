#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Measurable.h"

// A component that sizes or places rectangles. It works at the end of a frame in which it was enabled, or its node's
// size, the active children, their sizes or a text below have changed. Whoever changes the settings of one that has
// already worked calls Invalidate.
class Layout : public Component {
public:
    // The frame's layout step.
    static void SettleAll();
    // Has the layouts on this node and above it work again.
    static void Invalidate(const Node& node);

protected:
    // What the node's components ask for; without any that do, its present size.
    static float PreferredSizeOf(const Node& node, LayoutAxis axis);
    std::vector<Node*> ActiveChildren() const;

private:
    struct Seen {
        ObjectId child;
        Vec2 size;
    };

    virtual void Arrange() = 0;

    void OnEnable() final;
    void OnDisable() final;

    bool LooksChanged() const;
    void Remember();

    std::vector<Seen> _seen;
    Vec2 _seenSize{0};
    bool _isStale = true;
};
