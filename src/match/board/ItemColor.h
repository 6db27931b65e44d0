#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/Describe.h"

#include <array>

namespace lorimel {

/// The colour of a chip or of any coloured piece. Level files and the names of art spell these.
enum class ItemColor {
    Red,
    Green,
    Blue,
    Yellow,
    Purple,
    Orange,
    Unknown = 100, ///< Still to be drawn from the level's colours.
    Uncolored,
    Universal, ///< Matches every real colour.
};

LORIMEL_ENUM(ItemColor, Red, Green, Blue, Yellow, Purple, Orange, Unknown, Uncolored, Universal)

/// A level of n colours plays with the first n of these.
inline constexpr std::array kPhysicalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
inline constexpr std::array kAllColors{ItemColor::Red,     ItemColor::Green,     ItemColor::Blue,
                                       ItemColor::Yellow,  ItemColor::Purple,    ItemColor::Orange,
                                       ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};

constexpr bool IsPhysicalColor(ItemColor color)
{
    return color >= ItemColor::Red && color < ItemColor::Unknown;
}

constexpr bool IsUnknown(ItemColor color)
{
    return color == ItemColor::Unknown;
}

constexpr bool IsUniversalColor(ItemColor color)
{
    return color == ItemColor::Universal;
}

/// Has a real colour, or will get one.
constexpr bool IsColored(ItemColor color)
{
    return IsPhysicalColor(color) || IsUnknown(color);
}

constexpr bool IsMatchableColor(ItemColor color)
{
    return IsPhysicalColor(color) || IsUniversalColor(color);
}

constexpr bool IsMatchWith(ItemColor a, ItemColor b)
{
    return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || IsUniversalColor(a) || IsUniversalColor(b));
}

struct RealColors {
    /// The tint for a chip colour; white for anything else.
    static Color Get(ItemColor color);
};

} // namespace lorimel
