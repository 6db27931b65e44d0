#pragma once

#include "match/board/content/ILiveContent.h"
#include "match/board/grid/int2.h"
#include "match/board/kit/SortingLayerAndOrder.h"

namespace lorimel {

/// The board's floor and rim as one mesh, for any set of cells: a quad under each cell, a strip along each side
/// without a neighbour, and a piece at each corner of the outline.
///
/// The material is that of the object's MeshRenderer. Its shader gets the position in cells as `uv`, and as `uv2`
/// the place in the piece's texture rectangle, or (-1, 0) on the floor. A piece whose rectangle is unset is left out.
class SlotRenderer final : public ILiveContent {
    LORIMEL_DESCRIBE(SlotRenderer, ILiveContent, sorting, cornerRadius, offsetLeft, offsetRight, offsetTop,
                     offsetBottom, topFix, sizeLeft, sizeRight, sizeTop, sizeBottom, oTL, oTR, oBL, oBR, iTL, iTR, iBL,
                     iBR, BL, BR, BB, BT)

public:
    /// Throws when a position is listed twice.
    void Rebuild(std::vector<int2> cells);
    void Clear() { Rebuild({}); }

    /// These throw for a side of the wrong kind.
    Rect BorderRect(Side side) const;
    Rect OuterCornerUVRect(Side side) const;
    Rect InnerCornerUVRect(Side side) const;

    /// The thickness of the strip on a straight side.
    float BorderSize(Side side) const;
    /// How far outside the cell's edge the middle of that strip lies.
    float BorderOffset(Side side) const;

    SortingLayerAndOrder sorting;
    /// Half the side of a corner piece.
    float cornerRadius = 0;
    float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;
    /// Extra height, in cells, for a row in which another cell has an outer top corner.
    float topFix = 0;

    /// Texture rectangles of the outer corners, the inner corners and the strips.
    Rect oTL, oTR, oBL, oBR;
    Rect iTL, iTR, iBL, iBR;
    Rect BL, BR, BB, BT;
};

} // namespace lorimel
