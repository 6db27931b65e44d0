#pragma once

#include "match/board/content/IBlock.h"

namespace lorimel {

/// A block that lies over a chip, and is drawn in front of it.
class ChipCover : public IBlock, public IDestroyable, public ISortingLayer {
public:
    bool CanItContainChip() const override { return true; }
    int DestroyReward() const override { return 1; }
    void sortingLayer(int row) override;
};

} // namespace lorimel
