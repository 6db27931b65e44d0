#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace lorimel {

/// Gives every child the same size, and sets them in rows from the top left.
class GridLayout final : public LayoutGroup {
    LORIMEL_DESCRIBE(GridLayout, LayoutGroup, cellSize_, spacing_, columns_, rows_, centerLastRow_)

public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { Change(cellSize_, size); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }

    /// A fixed count, or 0. With neither fixed, a row holds as many cells as fit.
    int Columns() const { return columns_; }
    void SetColumns(int columns) { Change(columns_, columns); }
    int Rows() const { return rows_; }
    void SetRows(int rows) { Change(rows_, rows); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    glm::ivec2 CellCounts(int cells) const;
    float Extent(int cells, int axis) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    int columns_ = 0;
    int rows_ = 0;
    bool centerLastRow_ = false;
};

} // namespace lorimel
