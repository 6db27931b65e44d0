/*
 * Gives a chip colour its tint, using the enum's value as the index into a table in the same
 * order.
 */
#include "match/board/ItemColor.h"

namespace lorimel {

Color RealColors::Get(ItemColor color)
{
    static constexpr std::array<Color, kPhysicalColors.size()> kTints{{
        {0.85f, 0.11f, 0},
        {0.59f, 0.9f, 0.09f},
        {0.04f, 0.41f, 0.99f},
        {1, 0.84f, 0},
        {0.95f, 0.09f, 0.98f},
        {1, 0.39f, 0},
    }};
    // Unknown is 100 and the two after it are higher, so they fall past the six tints and give
    // white.
    const auto index = static_cast<std::size_t>(color);
    return index < kTints.size() ? kTints[index] : Color::White();
}

} // namespace lorimel
