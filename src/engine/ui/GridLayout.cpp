/*
 * Places equal cells in rows, with a column count that is either set or derived from the room's
 * width. The block of cells is aligned as a whole, so an unfinished last row still starts at the
 * left.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Registry.h"

namespace {

// Of a cell, so that rounding does not cost a column that fits exactly.
constexpr float kFitTolerance = 0.001f;

}  // namespace

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

float GridLayout::PreferredSize(LayoutAxis axis) const {
    return (BlockSize(static_cast<int>(ActiveChildren().size())) + TotalPadding())[axis];
}

void GridLayout::Arrange() {
    const std::vector<Node*> children = ActiveChildren();
    const Vec2 origin = (Room() - BlockSize(static_cast<int>(children.size()))) * align.share;
    const int across = ColumnCount();
    int cell = 0;
    for (Node* child : children) {
        Place(*child, origin + Vec2(cell % across, cell / across) * (cellSize + spacing), cellSize);
        ++cell;
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The last column needs no spacing after it, hence the one added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(1, TruncateToInt((Room().x + spacing.x) / (cellSize.x + spacing.x) + kFitTolerance));
}

Vec2 GridLayout::BlockSize(int childCount) const {
    // Also keeps the division below from a zero `across`.
    if (childCount == 0) return Vec2(0);
    const int across = std::min(ColumnCount(), childCount);
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3.
    return Vec2(across, (childCount + across - 1) / across) * (cellSize + spacing) - spacing;
}
