#pragma once

#include "match/board/content/IBlock.h"

namespace lorimel {

/// A strongbox that no match troubles. One blast on its cell breaks it.
class IronBox final : public IBlock, public IDestroyable {
public:
    bool CanItContainChip() const override { return false; }
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }
};

} // namespace lorimel
