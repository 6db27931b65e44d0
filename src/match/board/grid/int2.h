#pragma once

#include "engine/core/Math.h"
#include "match/board/grid/Side.h"

#include <functional>
#include <string>
#include <string_view>

namespace lorimel {

/// The coordinate of a cell: x grows to the right, y upward. Where there may be none, use std::optional.
struct int2 {
    LORIMEL_DESCRIBE(int2, void, x, y)

    static const int2 zero, one, right, up, left, down, upRight, upLeft, downRight, downLeft;

    /// Reads the first "(x, y)" anywhere in the text. Throws FormatError when there is none.
    static int2 Parse(std::string_view text);
    std::string ToString() const;

    int FourSideDistanceTo(int2 to) const { return std::abs(x - to.x) + std::abs(y - to.y); }
    int EightSideDistanceTo(int2 to) const { return std::max(std::abs(x - to.x), std::abs(y - to.y)); }
    constexpr bool IsItHit(int minX, int minY, int maxX, int maxY) const
    {
        return minX <= x && x <= maxX && minY <= y && y <= maxY;
    }
    constexpr int2 XtoY() const { return {y, x}; }
    Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// Both coordinates in one number, for x and y from -500 to 499; FK is the way back.
    constexpr int Key() const { return KeyOffset(0, x + kKeySpan / 2, y + kKeySpan / 2); }
    static constexpr int2 FK(int key) { return {key % kKeySpan - kKeySpan / 2, key / kKeySpan - kKeySpan / 2}; }
    static constexpr int KeyOffset(int key, int byX, int byY) { return key + byX + byY * kKeySpan; }

    constexpr bool operator==(const int2&) const = default;
    constexpr int2 operator+(int2 other) const { return {x + other.x, y + other.y}; }
    constexpr int2 operator-(int2 other) const { return {x - other.x, y - other.y}; }
    constexpr int2 operator+(Side side) const { return {x + X(side), y + Y(side)}; }
    constexpr int2 operator-(Side side) const { return {x - X(side), y - Y(side)}; }
    constexpr int2 operator*(int factor) const { return {x * factor, y * factor}; }
    friend constexpr int2 operator*(int factor, int2 value) { return value * factor; }

    int x = 0;
    int y = 0;

private:
    static constexpr int kKeySpan = 1000;
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::one{1, 1};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::upRight{1, 1};
inline constexpr int2 int2::upLeft{-1, 1};
inline constexpr int2 int2::downRight{1, -1};
inline constexpr int2 int2::downLeft{-1, -1};

constexpr int2 ToInt2(Side side)
{
    return {X(side), Y(side)};
}

} // namespace lorimel

template <>
struct std::hash<lorimel::int2> {
    std::size_t operator()(lorimel::int2 cell) const noexcept
    {
        return static_cast<std::size_t>(cell.x) + static_cast<std::size_t>(cell.y) * 16;
    }
};
