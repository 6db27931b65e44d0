#pragma once

#include "match/pieces/mixes/IChipMix.h"

#include <algorithm>

namespace lorimel {

/// A row of the tap rule's table of mixes: the templates of two bombs, and of the mix that they make.
struct BombMix {
    /// The names of the two bombs, the lesser first.
    std::pair<std::string, std::string> Pair() const
    {
        return std::minmax(firstBomb->Owner().Name(), secondBomb->Owner().Name());
    }

    /// Rows for the same two bombs are equal, in either order.
    bool operator==(const BombMix& other) const { return Pair() == other.Pair(); }

    Handle<IChip> firstBomb;
    Handle<IChip> secondBomb;
    Handle<IChipMix> mix;
};

} // namespace lorimel
