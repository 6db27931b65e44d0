#pragma once

#include "match/board/content/ISlotContent.h"

namespace lorimel {

/// The top layer of a cell. Nothing beneath it is hit, or falls.
class ICage : public ISlotContent {
public:
    /// Whether the cell may keep a chip and a block under it.
    virtual bool CanItContainChip() const = 0;
};

} // namespace lorimel
