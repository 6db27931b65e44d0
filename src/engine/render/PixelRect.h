/*
 * Half-open pixel rectangles with the arithmetic to move, clip and join them. Results are not
 * normalised, so callers test `IsEmpty` before trusting a width or height.
 */
#pragma once

#include <algorithm>

namespace lorimel {

/// Whole pixels of a target, from (left, bottom) up to but not including (right, top).
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
    bool IsEmpty() const { return right <= left || top <= bottom; }

    PixelRect Moved(int x, int y) const { return {left + x, bottom + y, right + x, top + y}; }

    PixelRect Intersection(const PixelRect& other) const
    {
        // Rectangles that do not meet give crossed edges: 0 to 4 against 6 to 8 yields left 6,
        // right 4, which `IsEmpty` reports as empty.
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }

    PixelRect Union(const PixelRect& other) const
    {
        // Otherwise a default rectangle would drag the union to (0, 0).
        if (IsEmpty())
            return other;
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace lorimel
