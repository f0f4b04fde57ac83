/*
 * Sizes the active children, then sets them one after another along one axis. The two steps are
 * separate because the start of the line depends on the total length, which is known only once
 * each child has its size.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/scene/Registry.h"

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    const std::vector<std::string_view> sizings{"keep", "preferred", "fill"};
    type.Extends<LayoutGroup>();
    type.Field("spacing", &LinearLayout::spacing);
    type.Choice("childWidth", &LinearLayout::childWidth, sizings);
    type.Choice("childHeight", &LinearLayout::childHeight, sizings);
}

float LinearLayout::PreferredSize(LayoutAxis axis) const {
    const std::vector<Node*> children = ActiveChildren();
    float total = axis == _along ? Gaps(children.size()) : 0;
    for (const Node* child : children) {
        const float size = SizingOf(axis) == Sizing::Keep ? child->size()[axis] : PreferredSizeOf(*child, axis);
        // Sizes add up along the line, while across it the largest child decides.
        total = axis == _along ? total + size : std::max(total, size);
    }
    return total + TotalPadding()[axis];
}

void LinearLayout::Arrange() {
    const std::vector<Node*> children = ActiveChildren();
    if (children.empty()) return;
    const Vec2 room = Room();
    Vec2 share = room;
    // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    share[_along] = (room[_along] - Gaps(children.size())) / static_cast<float>(children.size());

    float length = Gaps(children.size());
    for (Node* child : children) {
        // The width first, since the height of a text depends on it.
        for (const LayoutAxis axis : {kHorizontal, kVertical}) {
            if (SizingOf(axis) == Sizing::Keep) continue;
            Vec2 size = child->size();
            // Gaps wider than the room would make the share negative.
            size[axis] = SizingOf(axis) == Sizing::Fill ? std::max(share[axis], 0.0f) : PreferredSizeOf(*child, axis);
            child->SetSize(size);
        }
        length += child->size()[_along];
    }

    // Room left over goes before the line by the alignment's share: 100 left at 0.5 starts it at
    // 50.
    float next = (room[_along] - length) * align.share[_along];
    for (Node* child : children) {
        const Vec2 size = child->size();
        Vec2 corner = (room - size) * align.share;
        corner[_along] = next;
        Place(*child, corner, size);
        next += size[_along] + spacing;
    }
}

float LinearLayout::Gaps(std::size_t childCount) const {
    // The count is unsigned, so 0 must not reach the subtraction.
    return childCount == 0 ? 0 : spacing * static_cast<float>(childCount - 1);
}
