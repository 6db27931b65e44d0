#pragma once

#include "match/board/grid/int2.h"

#include <functional>

namespace lorimel {

/// Where a chip may be seen. A chip is drawn only while its picture, less the reach of the board's frame, lies over
/// cells of the board: not above the top row, not over a notch of the outline, not across a gap. It shows whole or
/// not at all, so the frame around the cells is where it comes into view.
class BoardOutline {
public:
    /// How far a chip's picture may run past the cells onto the frame, in cells: never beyond the frame's outer edge.
    static constexpr float kFrameReach = 0.2f;

    /// `centre` counts in cells from the place of a piece in cell (0, 0), as a chip's offset from its cell does.
    static bool Holds(Vec2 centre, const std::function<bool(int2)>& isCell);
};

} // namespace lorimel
