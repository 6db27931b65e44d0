/// One number for an element and its colour: 21000 is a red plain chip, 21005 an orange one. Numbers up to 1000 are
/// elements without a colour.
#pragma once

#include "match/board/ItemColor.h"

namespace lorimel {

inline constexpr int kSimpleChipId = 21;
inline constexpr int kColoredIdFactor = 1000;

constexpr int ColoredElementId(int elementId, ItemColor color)
{
    return elementId * kColoredIdFactor + static_cast<int>(color);
}

constexpr int ElementOf(int id)
{
    return id > kColoredIdFactor ? id / kColoredIdFactor : id;
}

constexpr ItemColor ColorOf(int id)
{
    return id > kColoredIdFactor ? static_cast<ItemColor>(id % kColoredIdFactor) : ItemColor::Unknown;
}

} // namespace lorimel
