#pragma once

#include "match/board/content/ISlotContent.h"

namespace lorimel {

/// A piece that stays put, over a chip or in place of one, and takes the cell's hits before it.
class IBlock : public ISlotContent {
public:
    virtual bool CanItContainChip() const = 0;
};

} // namespace lorimel
