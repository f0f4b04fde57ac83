#pragma once

#include "engine/ui/LayoutGroup.h"

// Lines the children up in their order.
class LinearLayout : public LayoutGroup {
public:
    // What becomes of a child's width or height: it stays, is what the child's text or layout asks for, or fills the
    // room (shared equally, along the line).
    enum class Sizing { Keep, Preferred, Fill };

    static void Describe(TypeBuilder<LinearLayout>& type);

    float spacing = 0;
    Sizing childWidth = Sizing::Keep;
    Sizing childHeight = Sizing::Keep;

    float PreferredSize(LayoutAxis axis) const override;

protected:
    explicit LinearLayout(LayoutAxis along) : _along(along) {}

private:
    void Arrange() override;

    Sizing SizingOf(LayoutAxis axis) const { return axis == kHorizontal ? childWidth : childHeight; }
    float Gaps(std::size_t childCount) const;

    LayoutAxis _along;
};

// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}
};

// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}
};
