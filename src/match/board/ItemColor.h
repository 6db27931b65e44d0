#pragma once

#include "engine/reflect/Describe.h"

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

} // namespace lorimel
