#include "match/board/outline/BoardOutline.h"

#include <cmath>

namespace lorimel {

bool BoardOutline::Holds(Vec2 centre, const std::function<bool(int2)>& isCell)
{
    // Less than a cell across, the picture lies over the cells of its corners and no others.
    constexpr float kHalf = 0.5f - kFrameReach;
    const auto cellAt = [](float x, float y) {
        return int2{static_cast<int>(std::floor(x + 0.5f)), static_cast<int>(std::floor(y + 0.5f))};
    };
    for (const float dx : {-kHalf, kHalf})
        for (const float dy : {-kHalf, kHalf})
            if (!isCell(cellAt(centre.x + dx, centre.y + dy)))
                return false;
    return true;
}

} // namespace lorimel
