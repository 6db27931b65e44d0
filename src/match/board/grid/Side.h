/// The directions between neighbouring cells, counter-clockwise from the right in steps of 45 degrees.
#pragma once

#include "engine/reflect/Describe.h"

#include <array>

namespace lorimel {

// Numbers the eight directions so that geometry becomes arithmetic: real sides run from 0 to 7,
// even ones are straight, and turning is addition modulo 8. X and Y give the grid step, and the
// functions after them build on those or on the number itself. The order of the values must
// therefore stay as it is, with Null outside the circle at -1.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };
LORIMEL_ENUM(Side, Null, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight)

inline constexpr int kSideCount = 8;
inline constexpr std::array kAllSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                      Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array kStraightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array kSlantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};
inline constexpr float kSin45 = 0.7071f;

constexpr bool IsNotNull(Side side)
{
    return side != Side::Null;
}

constexpr bool IsStraight(Side side)
{
    // Null is not straight: -1 % 2 is -1 in C++.
    return static_cast<int>(side) % 2 == 0;
}

/// Negative steps turn clockwise.
constexpr Side RotateSide(Side side, int steps)
{
    // The remainder keeps its sign, so 8 is added before the second one: Right turned by -1 gives
    // -1, then 7, BottomRight. Null is not preserved, so pass a real side.
    return static_cast<Side>(((static_cast<int>(side) + steps) % kSideCount + kSideCount) % kSideCount);
}

constexpr Side MirrorSide(Side side)
{
    return RotateSide(side, kSideCount / 2);
}

/// The step along x: -1, 0 or 1.
constexpr int X(Side side)
{
    // The sides to the right are 7, 0 and 1, which wrap past the end and can't be tested as one
    // range as the left ones can.
    if (side == Side::Right || side == Side::TopRight || side == Side::BottomRight)
        return 1;
    return side >= Side::TopLeft && side <= Side::BottomLeft ? -1 : 0;
}

/// The step along y, which grows upward.
constexpr int Y(Side side)
{
    if (side >= Side::TopRight && side <= Side::TopLeft)
        return 1;
    return side >= Side::BottomLeft && side <= Side::BottomRight ? -1 : 0;
}

constexpr Side Horizontal(Side side)
{
    // TopLeft gives Left, while Top and Bottom give Null.
    return X(side) == 0 ? Side::Null : X(side) > 0 ? Side::Right : Side::Left;
}

constexpr Side Vertical(Side side)
{
    return Y(side) == 0 ? Side::Null : Y(side) > 0 ? Side::Top : Side::Bottom;
}

constexpr float ToAngle(Side side)
{
    // BottomLeft is 5, so 5 * 360 / 8 gives 225 degrees. Null gives 0, the same as Right.
    return IsNotNull(side) ? static_cast<float>(side) * 360 / kSideCount : 0;
}

constexpr float Cos(Side side)
{
    // TopLeft gives -0.7071 and Left gives -1; Null has no step, so it gives 0.
    return static_cast<float>(X(side)) * (IsStraight(side) ? 1 : kSin45);
}

constexpr float Sin(Side side)
{
    return static_cast<float>(Y(side)) * (IsStraight(side) ? 1 : kSin45);
}

} // namespace lorimel
