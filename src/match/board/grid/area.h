#pragma once

#include "match/board/grid/int2.h"

#include <vector>

namespace lorimel {

/// A rectangle of cells, from its lower left one. All four edges belong to it.
struct area {
    constexpr int Left() const { return position.x; }
    constexpr int Down() const { return position.y; }
    constexpr int Right() const { return position.x + size.x - 1; }
    constexpr int Up() const { return position.y + size.y - 1; }
    constexpr int Width() const { return size.x; }
    constexpr int Height() const { return size.y; }

    constexpr bool IsItInclude(int2 point) const { return point.IsItHit(Left(), Down(), Right(), Up()); }
    bool IsItInclude(const area& inner) const;
    bool IsItIntersect(const area& other) const;

    /// Column by column from the left, each from the bottom.
    std::vector<int2> GetPoints() const;
    std::string ToString() const;

    constexpr bool operator==(const area&) const = default;

    int2 position;
    int2 size{1, 1};
};

} // namespace lorimel
