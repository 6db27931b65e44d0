#pragma once

#include "match/board/content/IBlock.h"

namespace lorimel {

/// A mooring post. It holds no chip, and nothing removes it.
class UndeadBlocker final : public IBlock {
public:
    bool CanItContainChip() const override { return false; }
};

} // namespace lorimel
