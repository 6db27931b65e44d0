#pragma once

#include "match/board/grid/int2.h"
#include "match/board/kit/SortingLayerAndOrder.h"

namespace lorimel {

/// Walls on the lines between cells, with a cap at each free end, as one mesh in the material of the object's
/// MeshRenderer. Offsets and scales are in cells; texture rectangles count from the top.
class BorderRenderer final : public Component {
    LORIMEL_DESCRIBE(BorderRenderer, Component, sorting, vBorderOffset, vBorderScale, hBorderOffset, hBorderScale,
                     corners, cornerOffset, cornerScale, vB, hB, cR)

public:
    /// A vertical wall runs along the left of the cell that names it, a horizontal one along its bottom.
    void Rebuild(const std::vector<int2>& verticalBorders, const std::vector<int2>& horizontalBorders);
    void Clear() { Rebuild({}, {}); }

    SortingLayerAndOrder sorting;
    Vec2 vBorderOffset{0, 0};
    Vec2 vBorderScale{0.2f, 1};
    Vec2 hBorderOffset{0, 0};
    Vec2 hBorderScale{1, 0.2f};
    bool corners = true;
    Vec2 cornerOffset{0, 0};
    Vec2 cornerScale{0.2f, 0.2f};
    Rect vB, hB, cR;
};

} // namespace lorimel
