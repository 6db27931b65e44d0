/*
 * Sets equal cells in rows, with CellCounts as the one source of the grid's shape for both
 * measuring and arranging. Without a fixed count that shape follows from the current width, so the
 * width must be settled before the height is measured.
 */
#include "engine/ui/layout/GridLayout.h"

namespace lorimel {

namespace {

/// So that a row made to measure holds its last cell despite rounding.
constexpr float kSlack = 0.01f;

int DivideUp(int count, int divisor)
{
    return (count + divisor - 1) / divisor;
}

} // namespace

LayoutSize GridLayout::Measure(int axis) const
{
    const int cells = CellCounts(static_cast<int>(Members().size()))[axis];
    const float size = Extent(cells, axis) + Padding().Total()[axis];
    return {size, size};
}

void GridLayout::Arrange(int axis)
{
    const std::vector<RectTransform*> members = Members();
    const int cells = static_cast<int>(members.size());
    const glm::ivec2 counts = CellCounts(cells);
    const float start = StartOf(Extent(counts[axis], axis), axis);
    for (int i = 0; i < cells; ++i) {
        Vec2 cell(i % counts.x, i / counts.x);
        if (centerLastRow_ && i / counts.x == counts.y - 1)
            cell.x += (counts.x * counts.y - cells) / 2.0f;
        members[i]->PlaceOnAxis(axis, start + (cell * (cellSize_ + spacing_))[axis], cellSize_[axis]);
    }
}

glm::ivec2 GridLayout::CellCounts(int cells) const
{
    int columns = columns_;
    if (columns <= 0 && rows_ > 0)
        columns = DivideUp(cells, rows_);
    else if (columns <= 0)
        columns = FloorToInt((InnerSize(0) + spacing_.x + kSlack) / std::max(cellSize_.x + spacing_.x, 1.0f));
    // At least one column keeps the division below valid; an empty grid still comes out as 0 by 0.
    columns = std::max(std::min(columns, cells), 1);
    return {std::min(columns, cells), DivideUp(cells, columns)};
}

float GridLayout::Extent(int cells, int axis) const
{
    return cells == 0 ? 0 : cells * cellSize_[axis] + (cells - 1) * spacing_[axis];
}

} // namespace lorimel
