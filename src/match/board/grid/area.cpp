/*
 * Tests and lists rectangles through their inclusive edges: position (2, 3) with size (2, 1) gives
 * the points (2, 3) and (3, 3).
 */
#include "match/board/grid/area.h"

namespace lorimel {

bool area::IsItInclude(const area& inner) const
{
    return Left() <= inner.Left() && inner.Right() <= Right() && Down() <= inner.Down() && inner.Up() <= Up();
}

bool area::IsItIntersect(const area& other) const
{
    // Sharing one edge cell is enough. An area of zero width or height intersects nothing, since
    // its far edge lies before its near one.
    return std::max(Left(), other.Left()) <= std::min(Right(), other.Right()) &&
           std::max(Down(), other.Down()) <= std::min(Up(), other.Up());
}

std::vector<int2> area::GetPoints() const
{
    std::vector<int2> points;
    for (int x = Left(); x <= Right(); ++x) {
        for (int y = Down(); y <= Up(); ++y)
            points.push_back({x, y});
    }
    return points;
}

std::string area::ToString() const
{
    return "position:" + position.ToString() + " size:" + size.ToString();
}

} // namespace lorimel
