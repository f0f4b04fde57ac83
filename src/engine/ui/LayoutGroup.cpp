/*
 * Turns positions counted rightward and downward inside the padding into anchored positions, for
 * the layouts built on it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Registry.h"

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
}

Vec2 LayoutGroup::TotalPadding() const {
    return {padding.x + padding.z, padding.y + padding.w};
}

Vec2 LayoutGroup::Room() const {
    return node().size() - TotalPadding();
}

void LayoutGroup::Place(Node& child, Vec2 corner, Vec2 size) const {
    constexpr Vec2 kTopLeft{0, 1};
    child.SetAnchors(kTopLeft, kTopLeft);
    child.SetSize(size);
    // Anchored positions run upward and refer to the pivot: a centred pivot on 100 by 40 adds (50,
    // -20).
    child.SetAnchoredPosition(Vec2(padding.x + corner.x, -padding.w - corner.y) + (child.pivot() - kTopLeft) * size);
}
