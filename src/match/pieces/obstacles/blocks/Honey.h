#pragma once

#include "match/board/content/IBlock.h"

namespace lorimel {

/// A sticky puddle that fills its cell until the first hit.
class Honey final : public IBlock, public IDestroyable {
public:
    void Initialize() override;
    bool CanItContainChip() const override { return false; }
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }
};

} // namespace lorimel
