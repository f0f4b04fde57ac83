#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

// A layout that places its node's active children, whose anchors it takes over.
class LayoutGroup : public Layout, public Measurable {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    Vec4 padding{0};  // left, bottom, right, top
    Alignment align;

protected:
    // Of both sides together.
    Vec2 TotalPadding() const;
    Vec2 Room() const;
    // `corner` is the child's top left, rightward and downward from that of the room.
    void Place(Node& child, Vec2 corner, Vec2 size) const;
};
