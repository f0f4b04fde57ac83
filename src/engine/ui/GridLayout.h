#pragma once

#include "engine/ui/LayoutGroup.h"

// Gives the children cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  // 0: as many as fit

    float PreferredSize(LayoutAxis axis) const override;

private:
    void Arrange() override;

    int ColumnCount() const;
    Vec2 BlockSize(int childCount) const;
};
